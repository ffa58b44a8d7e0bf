// VideoDecoder: reads a local video file with FFmpeg's libraries (libavformat, libavcodec,
// libswscale, libswresample): its pictures one at a time, in RGBA, and its whole sound track at
// once. Only local files are read: a URL or another protocol is refused, the demuxers are limited
// to the mp4/mov and matroska/webm families (so a playlist or concat file cannot reach the network
// or other files), pictures larger than kMaxSide / kMaxPixels are refused, and every read runs
// under a wall-clock budget, so a damaged or hostile file ends in an error, never a hang.
// Not thread-safe; the video surface calls it from the main loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Texture2D;

struct VideoStreamInfo
{
    int width = 0;
    int height = 0;
    double length = 0;     // seconds as the file states it; 0 when it does not
    double frameRate = 0;  // pictures a second as the file states it (a guess when it does not)
    bool hasAudio = false;
};

class VideoDecoder
{
public:
    static constexpr int kMaxSide = 4096;
    static constexpr long long kMaxPixels = 3840LL * 2160;
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;
    // Longer sound tracks are cut there (a clip of 16-bit stereo at 44.1 kHz is ~31 MiB).
    static constexpr double kMaxAudioSeconds = 180;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Why `path` cannot be read as a local video file (a URL or protocol, not a regular file,
    // too large); empty when it can be tried.
    static std::string CheckLocalPath(const std::string& path);

    // Opens the file and its video stream; false with `error` (a short reason) when it is not a
    // video this decoder reads. An open decoder is closed first.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool IsOpen() const;
    const VideoStreamInfo& GetInfo() const;

    enum class Step
    {
        Frame,  // a picture was decoded: `time` (seconds from the start) and `duration` are set
        End,    // no picture is left
        Error,  // the file is damaged past the last picture: `error` says how
    };
    Step DecodeFrame(double& time, double& duration, std::string& error);
    // The picture last decoded becomes the one shown (CopyShownFrame).
    void PresentFrame();
    // Converts the shown picture into `target` (resized to the picture); false without one.
    bool CopyShownFrame(Texture2D& target, std::string& error);
    // Back to the first picture.
    bool Rewind(std::string& error);

    // The whole sound track of the open file as interleaved 16-bit stereo samples for playing at
    // `sampleRate`; `speed` > 0 plays it that much faster (resampled: the pitch moves with it).
    // True with no samples when there is no sound track; false with `error` when it cannot be
    // decoded. A track longer than kMaxAudioSeconds is cut (`cut` set).
    bool DecodeAudio(int sampleRate, double speed, std::vector<std::int16_t>& samples, bool& cut,
                     std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace Engine
