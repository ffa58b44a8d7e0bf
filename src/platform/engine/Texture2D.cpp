/*
 * Decodes PNG and JPEG bytes into an RGBA buffer, encodes that buffer back to either format, and
 * gives bounds-checked access to its pixels. LoadImage picks the decoder from the leading bytes,
 * and the decoders fill local buffers that replace the texture's own only on success. The JPEG
 * paths go through raw helpers that hold the setjmp, while their callers own the vectors and the
 * error record, and convert between RGB and RGBA. Loading and SetPixel leave the version alone, so
 * a painter sees the change only after the caller's Apply.
 */
#include "platform/engine/Texture2D.h"

#include <png.h>
// jpeglib.h needs the size types declared first.
#include <jpeglib.h>
#include <cstdio>

#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace Engine
{

namespace
{
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view magic)
{
    // The size test comes first, so empty or short input answers false without memcmp reading past
    // its end.
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

void Fail(std::string* error, std::string text)
{
    if (error != nullptr)
        *error = std::move(text);
}

bool DecodePng(std::span<const std::uint8_t> bytes, int& width, int& height,
               std::vector<std::uint8_t>& pixels, std::string* error)
{
    // libpng's simplified API checks the version field, so it has to be set on the zeroed struct
    // before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0)
    {
        Fail(error, std::string("the PNG cannot be read: ") + image.message);
        return false;
    }
    // The header alone has been read here, so the size is refused before any pixel buffer is
    // allocated. At the limit, 4096 x 4096 x 4 bytes makes 64 MiB.
    if (image.width == 0 || image.height == 0 || image.width > Texture2D::kMaxSide ||
        image.height > Texture2D::kMaxSide)
    {
        // A successful begin leaves read state attached to the image, which has to be released
        // when finish_read will not run.
        png_image_free(&image);
        Fail(error, "the PNG is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                        " pixels; at most " + std::to_string(Texture2D::kMaxSide) + " a side are read");
        return false;
    }
    // Choosing the format before PNG_IMAGE_SIZE matters, since the macro derives the byte count
    // from it. libpng then converts palette, grey or 16-bit sources to four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> out(PNG_IMAGE_SIZE(image));
    // The row stride of 0 means tightly packed rows from the top, which is the layout GetPixel
    // indexes.
    if (png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) == 0)
    {
        Fail(error, std::string("the PNG cannot be decoded: ") + image.message);
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels = std::move(out);
    return true;
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// decode below. Nothing with a destructor lives between the setjmp and the jumps.
struct JpegError
{
    // Has to stay the first member: JpegErrorExit casts libjpeg's pointer to this manager back to
    // the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info)
{
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Drops warnings and trace output. Damage that libjpeg reports only as a warning therefore does
// not fail the decode.
void JpegSilence(j_common_ptr, int) {}

jpeg_error_mgr* JpegErrors(JpegError& error)
{
    // The defaults are filled in first and then two handlers are replaced; the other way round,
    // jpeg_std_error would overwrite them.
    jpeg_error_mgr* manager = jpeg_std_error(&error.manager);
    manager->error_exit = JpegErrorExit;
    manager->emit_message = JpegSilence;
    return manager;
}

// Decodes into `out` (RGB rows); answers an empty text on success, else the reason.
const char* DecodeJpegRaw(const std::uint8_t* data, unsigned long size, std::vector<std::uint8_t>& out,
                          unsigned& width, unsigned& height, JpegError& error)
{
    jpeg_decompress_struct info;
    info.err = JpegErrors(error);
    // setjmp answers 0 when first called and 1 when JpegErrorExit jumps back. The message returned
    // lies in the caller's JpegError, so it outlives this frame.
    if (setjmp(error.jump) != 0)
    {
        jpeg_destroy_decompress(&info);
        return error.message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > Texture2D::kMaxSide ||
        info.image_height > Texture2D::kMaxSide)
    {
        jpeg_destroy_decompress(&info);
        return "the JPEG is larger than the codec reads";
    }
    // Must come after jpeg_read_header, which sets a default output space, and before
    // jpeg_start_decompress, which fixes the conversion. Greyscale sources are expanded to three
    // channels too.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    out.resize(static_cast<std::size_t>(width) * height * 3);
    while (info.output_scanline < info.output_height)
    {
        // jpeg_read_scanlines advances output_scanline, so each row lands straight after the one
        // before it. For a width of 100, row 2 starts at byte 600.
        JSAMPROW row = out.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return "";
}

// Encodes RGB rows into `out`; answers an empty text on success, else the reason.
const char* EncodeJpegRaw(const std::uint8_t* rgb, unsigned width, unsigned height, int quality,
                          unsigned char*& out, unsigned long& size, JpegError& error)
{
    jpeg_compress_struct info;
    info.err = JpegErrors(error);
    if (setjmp(error.jump) != 0)
    {
        jpeg_destroy_compress(&info);
        return error.message;
    }
    jpeg_create_compress(&info);
    // With `out` null and `size` 0, libjpeg allocates the buffer itself and grows it as needed;
    // the caller frees it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so the input description above has to be set
    // first, and the quality after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the remaining data and stores the final buffer and length in `out` and `size`; they
    // are not valid as a file before this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return "";
}

bool DecodeJpeg(std::span<const std::uint8_t> bytes, int& width, int& height,
                std::vector<std::uint8_t>& pixels, std::string* error)
{
    std::vector<std::uint8_t> rgb;
    unsigned w = 0, h = 0;
    JpegError jpegError{};
    const char* reason =
        DecodeJpegRaw(bytes.data(), static_cast<unsigned long>(bytes.size()), rgb, w, h, jpegError);
    if (reason[0] != '\0')
    {
        Fail(error, std::string("the JPEG cannot be decoded: ") + reason);
        return false;
    }
    // JPEG has no alpha, so each 3-byte pixel widens to 4 bytes with an opaque 255.
    pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i)
    {
        pixels[i * 4 + 0] = rgb[i * 3 + 0];
        pixels[i * 4 + 1] = rgb[i * 3 + 1];
        pixels[i * 4 + 2] = rgb[i * 3 + 2];
        pixels[i * 4 + 3] = 255;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

// Negative sides count as 0. The pixel count is computed from the clamped members, which relies on
// both being declared before m_Pixels.
Texture2D::Texture2D(int width, int height)
    : m_Width(width < 0 ? 0 : width),
      m_Height(height < 0 ? 0 : height),
      m_Pixels(static_cast<std::size_t>(m_Width) * m_Height * 4, 0)
{
}

Texture2D::UniqueId::UniqueId()
{
    // The atomic counter lets textures be created on several threads without sharing an id. The
    // first id is 1.
    static std::atomic<std::uint64_t> last{0};
    value = ++last;
}

void Texture2D::Reinitialize(int width, int height)
{
    // One side that is not positive empties both, so Reinitialize(640, 0) gives a 0 x 0 texture.
    m_Width = width > 0 && height > 0 ? width : 0;
    m_Height = width > 0 && height > 0 ? height : 0;
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * m_Height * 4, 0);
    // assign keeps the old capacity, so an emptied texture also asks for its memory to be given
    // back.
    if (m_Pixels.empty())
        m_Pixels.shrink_to_fit();
    Apply();
}

std::uint32_t Texture2D::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return 0;
    const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    // Packs red into the top byte and alpha into the lowest: bytes 255, 0, 0, 128 give 0xFF000080.
    // Outside the picture the answer is 0, the same as a transparent black pixel.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture2D::SetPixel(int x, int y, std::uint32_t rgba)
{
    // Writes outside the picture are ignored, so a caller may draw shapes that overlap the edges.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

bool Texture2D::LoadImage(std::string_view bytes, std::string* error)
{
    return LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* error)
{
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    bool decoded = false;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n"))
        decoded = DecodePng(bytes, width, height, pixels, error);
    else if (StartsWith(bytes, "\xff\xd8\xff"))
        decoded = DecodeJpeg(bytes, width, height, pixels, error);
    else
        Fail(error,
             StartsWith(bytes, "GIF") ? "GIF pictures are not read" : "the bytes are neither PNG nor JPEG");
    if (!decoded)
        return false;
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(pixels);
    return true;
}

std::optional<std::string> Texture2D::EncodeToPNG() const
{
    if (m_Width == 0 || m_Height == 0)
        return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_Width);
    image.height = static_cast<png_uint_32>(m_Height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output memory this call only reports the bytes needed; the second call writes the
    // file, and `size` then holds the length used.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, m_Pixels.data(), 0, nullptr) == 0)
        return std::nullopt;
    std::string out(size, '\0');
    if (png_image_write_to_memory(&image, out.data(), &size, 0, m_Pixels.data(), 0, nullptr) == 0)
        return std::nullopt;
    out.resize(size);
    return out;
}

std::optional<std::string> Texture2D::EncodeToJPG(int quality) const
{
    if (m_Width == 0 || m_Height == 0)
        return std::nullopt;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(m_Width) * m_Height * 3);
    // Alpha is dropped without blending, so a fully transparent pixel shows whatever RGB it
    // stores.
    for (std::size_t i = 0, n = static_cast<std::size_t>(m_Width) * m_Height; i < n; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            rgb[i * 3 + c] = m_Pixels[i * 4 + c];
    unsigned char* out = nullptr;
    unsigned long size = 0;
    JpegError jpegError{};
    const char* reason =
        EncodeJpegRaw(rgb.data(), static_cast<unsigned>(m_Width), static_cast<unsigned>(m_Height),
                      quality < 1     ? 1
                      : quality > 100 ? 100
                                      : quality,
                      out, size, jpegError);
    std::optional<std::string> file;
    if (reason[0] == '\0' && out != nullptr)
        file.emplace(reinterpret_cast<const char*>(out), size);
    std::free(out);  // jpeg_mem_dest's buffer is malloc'ed
    return file;
}

}  // namespace Engine
