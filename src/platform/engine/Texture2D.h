// Texture2D: a picture in memory, 8-bit RGBA rows from the top, and the engine's picture codec:
// LoadImage decodes PNG or JPEG bytes into it (taking the picture's size), EncodeToPNG writes it
// back. Decoding refuses anything else (GIF among them) with a reason and leaves the texture as
// it was. Depends on libpng and libjpeg.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Texture2D
{
public:
    // A width × height texture, every pixel transparent black.
    Texture2D(int width, int height);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    // width × height × 4 bytes, R G B A.
    const std::vector<std::uint8_t>& GetPixels() const { return m_Pixels; }
    // The RGBA of one pixel, (0, 0) at the top left.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgba);

    // Replaces size and pixels by the decoded picture; false (with `error` when given) when the
    // bytes are not a PNG or JPEG picture the codec reads.
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool LoadImage(std::string_view bytes, std::string* error = nullptr);
    // The PNG file of the texture; none when the encoder fails.
    std::optional<std::string> EncodeToPNG() const;
    // The JPEG file of the texture (alpha dropped), quality 1..100; none when the encoder fails.
    std::optional<std::string> EncodeToJPG(int quality = 75) const;

    // Pictures larger than this on either side are refused (a hostile header cannot make us
    // allocate more than 64 MiB).
    static constexpr int kMaxSide = 4096;

    // Drawing into it frame after frame (a video surface's target) and showing it (RawImage):
    // Reinitialize sizes it (every pixel transparent black; a side of 0 leaves no pixels: a
    // released target), GetRawPixels is the bytes to write into, and Apply tells a painter that
    // shows the texture to copy the pixels again. Call Apply after any change of the pixels
    // (SetPixel, LoadImage, a write through GetRawPixels); Reinitialize applies by itself.
    void Reinitialize(int width, int height);
    std::uint8_t* GetRawPixels() { return m_Pixels.data(); }
    void Apply() { ++m_Version; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    // Rises with every Apply.
    std::uint64_t GetVersion() const { return m_Version; }
    // Unique in the process, never reused (a copy gets its own): a painter's cache cannot take a
    // new texture for a freed one at the same address.
    std::uint64_t GetId() const { return m_Id.value; }

private:
    struct UniqueId
    {
        UniqueId();
        UniqueId(const UniqueId&) : UniqueId() {}
        UniqueId& operator=(const UniqueId&) { return *this; }
        std::uint64_t value;
    };

    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
    std::uint64_t m_Version = 0;
    UniqueId m_Id;
};

}  // namespace Engine
