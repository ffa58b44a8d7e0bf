/*
 * Decodes one local media file through FFmpeg into RGBA pictures, taken one at a time, and a
 * single block of stereo samples. Open builds a fresh Impl and stores it in `m` after all its
 * checks pass, so a failed Open leaves the decoder closed. A picture travels through two frames:
 * DecodeFrame fills `decoded`, PresentFrame moves it to `shown`, and CopyShownFrame converts
 * `shown` into a texture. Rewind seeks that same reader, while DecodeAudio opens a second one on
 * the stored path and leaves the picture state alone.
 */
#include "platform/engine/VideoDecoder.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/engine/Texture2D.h"

namespace Engine
{
namespace
{
// Demuxers allowed to open a file: the mov/mp4 family and matroska/webm. Anything that reads a
// list of other inputs (hls, concat, image sequences) is left out.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
// Wall-clock limits, counted from Deadline::Start. Opening and stream probing share the first, one
// DecodeFrame or Rewind call gets the second, and decoding the whole sound track gets the third.
constexpr std::chrono::seconds kOpenBudget{10};
constexpr std::chrono::seconds kStepBudget{5};
constexpr std::chrono::seconds kAudioBudget{30};
// Packets read in search of one picture, and broken packets tolerated in a row, before the
// stream counts as damaged.
constexpr int kMaxPacketsPerPicture = 1024;
constexpr int kMaxBadPackets = 64;

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// "scheme:" at the start: a URL or an FFmpeg protocol ("http:", "concat:", "pipe:").
bool HasScheme(const std::string& path)
{
    // The cast matters: isalpha is undefined for negative char values, which UTF-8 bytes can be. A
    // path starting with "/" or "." stops here, so a colon further on does no harm.
    if (path.empty() || !std::isalpha(static_cast<unsigned char>(path[0])))
        return false;
    for (char c : path)
    {
        if (c == ':')
            return true;
        // A slash ends the search, so "clips/a:b.mp4" has no scheme.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

// Start has to run before the first read: a default time point is the clock's epoch, which
// Interrupt would take as already past.
struct Deadline
{
    std::chrono::steady_clock::time_point at;
    void Start(std::chrono::seconds budget) { at = std::chrono::steady_clock::now() + budget; }
};

// FFmpeg polls this while it reads. A nonzero result makes the read give up with AVERROR_EXIT,
// which the decode loops report as taking too long.
int Interrupt(void* opaque)
{
    return std::chrono::steady_clock::now() > static_cast<Deadline*>(opaque)->at ? 1 : 0;
}

// A demuxer over one local file, with its reads under a deadline. Not movable: the format
// context points at the deadline.
struct Input
{
    AVFormatContext* format = nullptr;
    Deadline deadline;

    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() { avformat_close_input(&format); }

    bool Open(const std::string& path, std::string& error)
    {
        format = avformat_alloc_context();
        if (!format)
        {
            error = "out of memory";
            return false;
        }
        deadline.Start(kOpenBudget);
        format->interrupt_callback.callback = Interrupt;
        format->interrupt_callback.opaque = &deadline;
        // Bounds the probing by bytes and by media time. The second value is in microseconds,
        // AV_TIME_BASE being one second, so it stands for five seconds.
        format->probesize = 5'000'000;
        format->max_analyze_duration = 5 * static_cast<int64_t>(AV_TIME_BASE);
        AVDictionary* options = nullptr;
        // The whitelists also bind whatever a demuxer tries to open by itself, which the "file:"
        // prefix on the URL cannot do.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", kFormats, 0);
        // "file:" in front: the text can name no other protocol, whatever it holds.
        const std::string url = "file:" + path;
        int rc = avformat_open_input(&format, url.c_str(), nullptr, &options);
        // The open takes the options it knows out of the dictionary and leaves the rest, so it is
        // freed on success and failure alike.
        av_dict_free(&options);
        if (rc < 0)
        {
            format = nullptr;  // freed by the failed open
            error = "not a video file it reads (" + AvError(rc) + ")";
            return false;
        }
        // Reads some packets to fill in what the header may omit, such as the frame rate. If it
        // fails, `format` stays set and the destructor closes it.
        rc = avformat_find_stream_info(format, nullptr);
        if (rc < 0)
        {
            error = "its streams cannot be read (" + AvError(rc) + ")";
            return false;
        }
        return true;
    }

    // The decoder of the best stream of `type`, opened; -1 when there is none (`error` empty) or
    // it cannot be opened (`error` set). Every other stream is skipped by the reads.
    int OpenStream(AVMediaType type, AVCodecContext*& codec, std::string& error)
    {
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(format, type, -1, -1, &decoder, 0);
        if (index < 0)
        {
            // With a decoder requested, a stream that exists but has no decoder gives a different
            // code from a missing stream. The empty `error` is how callers tell "no sound track"
            // from a failure.
            if (index != AVERROR_STREAM_NOT_FOUND)
                error = "no decoder for its " + std::string(av_get_media_type_string(type)) + " stream";
            return -1;
        }
        for (unsigned i = 0; i < format->nb_streams; ++i)
            format->streams[i]->discard = static_cast<int>(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        // From here `codec` belongs to the caller, also when a later step returns -1, so the
        // caller must free it on both paths.
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[index]->codecpar) < 0)
        {
            error = "out of memory";
            return -1;
        }
        // One thread: decoding stays on the caller's thread, as everything else in the game.
        codec->thread_count = 1;
        const int rc = avcodec_open2(codec, decoder, nullptr);
        if (rc < 0)
        {
            error = "its " + std::string(av_get_media_type_string(type)) + " stream cannot be decoded (" +
                    AvError(rc) + ")";
            return -1;
        }
        return index;
    }
};

std::string SizeError(int width, int height)
{
    return "its picture is " + std::to_string(width) + " x " + std::to_string(height) + " (at most " +
           std::to_string(VideoDecoder::kMaxSide) + " a side and " +
           std::to_string(VideoDecoder::kMaxPixels) + " pixels)";
}

bool SizeAllowed(int width, int height)
{
    // The product is widened before multiplying. Both limits are needed: 4096 x 4096 passes the
    // side check but has 16777216 pixels against the 8294400 allowed, which 3840 x 2160 meets
    // exactly.
    return width > 0 && height > 0 && width <= VideoDecoder::kMaxSide && height <= VideoDecoder::kMaxSide &&
           static_cast<long long>(width) * height <= VideoDecoder::kMaxPixels;
}
}  // namespace

struct VideoDecoder::Impl
{
    Input input;
    AVCodecContext* codec = nullptr;
    int stream = -1;
    AVPacket* packet = nullptr;
    // `decoded` receives the codec's output and `shown` keeps the picture on display, so decoding
    // ahead does not disturb what CopyShownFrame reads.
    AVFrame* decoded = nullptr;
    AVFrame* shown = nullptr;
    SwsContext* scaler = nullptr;
    VideoStreamInfo info;
    std::string path;
    double timeBase = 0;
    int64_t startPts = 0;
    double frameDuration = 0;
    // Time of the last decoded picture, in seconds; -1 before the first. A first picture without a
    // time stamp at 25 a second gets -1 + 0.04, which DecodeFrame raises to 0.
    double lastTime = -1;
    bool draining = false;
    int badPackets = 0;

    // These calls all accept null, so Open can drop a half-built Impl at any point. The body runs
    // before `input` is destroyed, so the codec goes before the format context.
    ~Impl()
    {
        sws_freeContext(scaler);
        av_frame_free(&shown);
        av_frame_free(&decoded);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
    }
};

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header merely
// declares it.
VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

std::string VideoDecoder::CheckLocalPath(const std::string& path)
{
    if (path.empty())
        return "no path";
    if (HasScheme(path))
        return "only local files are played, not URLs or protocols";
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file passes. The error_code overloads
    // report failures without throwing.
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
        return "no such file";
    // A fifo or a device would block the read, or never end.
    if (!std::filesystem::is_regular_file(status))
        return "not a regular file";
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return "its size cannot be read";
    // Exactly 1 GiB still passes; the shift turns the limit into 1024 for the message.
    if (size > kMaxFileBytes)
        return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return {};
}

bool VideoDecoder::Open(const std::string& path, std::string& error)
{
    // FFmpeg's own lines would go to stderr, one or more per damaged packet; the reasons that
    // matter come back as errors and are logged by the caller.
    static std::once_flag quiet;
    // The log level is global to the process, so it is set once and not per decoder.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    Close();
    auto impl = std::make_unique<Impl>();
    if (std::string why = CheckLocalPath(path); !why.empty())
    {
        error = why;
        return false;
    }
    if (!impl->input.Open(path, error))
        return false;
    AVFormatContext* format = impl->input.format;
    impl->stream = impl->input.OpenStream(AVMEDIA_TYPE_VIDEO, impl->codec, error);
    if (impl->stream < 0)
    {
        // OpenStream leaves `error` untouched when no such stream exists, so the caller must pass
        // in an empty string to get this message.
        if (error.empty())
            error = "it has no video stream";
        return false;
    }
    AVStream* stream = format->streams[impl->stream];
    if (!SizeAllowed(impl->codec->width, impl->codec->height))
    {
        error = SizeError(impl->codec->width, impl->codec->height);
        return false;
    }
    impl->packet = av_packet_alloc();
    impl->decoded = av_frame_alloc();
    impl->shown = av_frame_alloc();
    if (!impl->packet || !impl->decoded || !impl->shown)
    {
        error = "out of memory";
        return false;
    }
    impl->timeBase = av_q2d(stream->time_base);
    impl->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    const double rate = av_q2d(av_guess_frame_rate(format, stream, nullptr));
    // An unknown rate comes back as 0 and falls to 25, like a rate above 1000. This keeps the
    // division below finite: 25 gives 0.04 s a picture.
    impl->info.frameRate = std::isfinite(rate) && rate > 0 && rate <= 1000 ? rate : 25;
    impl->frameDuration = 1.0 / impl->info.frameRate;
    impl->info.width = impl->codec->width;
    impl->info.height = impl->codec->height;
    // The stream's own duration is preferred, in its time base: 450000 units of 1/90000 s make 5
    // s. The container's duration, in microseconds, comes second. An unknown duration is a
    // negative marker and fails both tests.
    if (stream->duration > 0 && impl->timeBase > 0)
        impl->info.length = static_cast<double>(stream->duration) * impl->timeBase;
    else if (format->duration > 0)
        impl->info.length = static_cast<double>(format->duration) / AV_TIME_BASE;
    if (!std::isfinite(impl->info.length) || impl->info.length < 0)
        impl->info.length = 0;
    // No decoder is asked for, so this says that a sound stream exists, not that it can be
    // decoded. DecodeAudio finds that out.
    impl->info.hasAudio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    impl->path = path;
    // Moving the pointer leaves the Impl at its address, so the format context's pointer to the
    // deadline stays valid.
    m = std::move(impl);
    return true;
}

void VideoDecoder::Close()
{
    m.reset();
}

bool VideoDecoder::IsOpen() const
{
    return m != nullptr;
}

const VideoStreamInfo& VideoDecoder::GetInfo() const
{
    // Lets a closed decoder return a reference too, with all values zero. A reference to an open
    // file's info ends with Close or the next Open.
    static const VideoStreamInfo none;
    return m ? m->info : none;
}

// Asks the codec for a picture first and feeds it a packet when it wants more input, since one
// packet may yield no picture or several. The previous content of `decoded` is lost, so
// PresentFrame has to come before the next call if that picture is wanted.
VideoDecoder::Step VideoDecoder::DecodeFrame(double& time, double& duration, std::string& error)
{
    if (!m)
    {
        error = "no file is open";
        return Step::Error;
    }
    m->input.deadline.Start(kStepBudget);
    for (int packets = 0;;)
    {
        int rc = avcodec_receive_frame(m->codec, m->decoded);
        if (rc == 0)
        {
            // Checked again for each picture because the size can change in mid-stream.
            if (!SizeAllowed(m->decoded->width, m->decoded->height))
            {
                error = SizeError(m->decoded->width, m->decoded->height);
                return Step::Error;
            }
            const int64_t pts = m->decoded->best_effort_timestamp;
            // Stream units become seconds from the start: stamp 93600 with start 90000 and a time
            // base of 1/90000 gives 0.04. Without a stamp, the picture follows the last one by one
            // frame duration.
            double t = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - m->startPts) * m->timeBase
                                             : m->lastTime + m->frameDuration;
            // A time stamp far past the stated length (or no time at all) is taken as the next
            // picture's, so a hostile stamp cannot hold one picture for hours.
            const double limit = m->info.length > 0 ? m->info.length + 1 : 1e6;
            if (!std::isfinite(t) || t > limit)
                t = m->lastTime + m->frameDuration;
            time = std::max(t, 0.0);
            duration = m->frameDuration;
            m->lastTime = time;
            return Step::Frame;
        }
        if (rc == AVERROR_EOF)
            return Step::End;
        if (rc != AVERROR(EAGAIN))
        {
            error = "its pictures cannot be decoded (" + AvError(rc) + ")";
            return Step::Error;
        }
        // The codec asks for input although the end was already signalled, so nothing more will
        // come.
        if (m->draining)
            return Step::End;
        if (++packets > kMaxPacketsPerPicture)
        {
            error = "no picture in " + std::to_string(kMaxPacketsPerPicture) + " packets";
            return Step::Error;
        }
        rc = av_read_frame(m->input.format, m->packet);
        if (rc == AVERROR_EOF)
        {
            // A null packet tells the codec that the input has ended. It then hands out the
            // pictures it held back for reordering, and the loop goes on collecting them until it
            // reports EOF.
            avcodec_send_packet(m->codec, nullptr);
            m->draining = true;
            continue;
        }
        if (rc < 0)
        {
            error = rc == AVERROR_EXIT ? "reading it took too long"
                                       : "it cannot be read on (" + AvError(rc) + ")";
            return Step::Error;
        }
        // Packets of other streams may still arrive, as the discard setting is a request to the
        // demuxer. They count towards the packet limit and must be released before the next read.
        if (m->packet->stream_index != m->stream)
        {
            av_packet_unref(m->packet);
            continue;
        }
        rc = avcodec_send_packet(m->codec, m->packet);
        // Released before the result is looked at, so each path below is covered; the codec holds
        // its own reference to the data it needs.
        av_packet_unref(m->packet);
        if (rc < 0 && rc != AVERROR(EAGAIN))
        {
            // Decoders get over a broken packet at the next key picture; many in a row is a
            // damaged file.
            if (++m->badPackets > kMaxBadPackets)
            {
                error = "its pictures are damaged (" + AvError(rc) + ")";
                return Step::Error;
            }
            continue;
        }
        m->badPackets = 0;
    }
}

void VideoDecoder::PresentFrame()
{
    // An empty `decoded` leaves the shown picture in place, so a second call without a new picture
    // changes nothing.
    if (!m || !m->decoded->data[0])
        return;
    // av_frame_move_ref overwrites its target without releasing it, so the old picture would leak
    // without this. The move leaves `decoded` empty.
    av_frame_unref(m->shown);
    av_frame_move_ref(m->shown, m->decoded);
}

bool VideoDecoder::CopyShownFrame(Texture2D& target, std::string& error)
{
    if (!m || !m->shown->data[0])
    {
        error = "no picture to show";
        return false;
    }
    const AVFrame& frame = *m->shown;
    // Reuses the scaler while size and pixel format stay the same; otherwise it frees the old one
    // and makes another, so the result must replace the stored pointer. Source and target sizes
    // match: only the pixel format changes.
    m->scaler = sws_getCachedContext(m->scaler, frame.width, frame.height,
                                     static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m->scaler)
    {
        error = "its pictures cannot be converted to RGBA";
        return false;
    }
    if (target.GetWidth() != frame.width || target.GetHeight() != frame.height || target.IsEmpty())
        target.Reinitialize(frame.width, frame.height);
    uint8_t* planes[4] = {target.GetRawPixels(), nullptr, nullptr, nullptr};
    // Four bytes a pixel and no padding between rows: a 1920-wide picture has 7680-byte rows. The
    // texture's pixel buffer must have this layout.
    int strides[4] = {frame.width * 4, 0, 0, 0};
    sws_scale(m->scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    target.Apply();
    return true;
}

bool VideoDecoder::Rewind(std::string& error)
{
    if (!m)
    {
        error = "no file is open";
        return false;
    }
    m->input.deadline.Start(kStepBudget);
    // The backward flag lands on a key picture at or before the start, from which decoding can
    // begin.
    const int rc = av_seek_frame(m->input.format, m->stream, m->startPts, AVSEEK_FLAG_BACKWARD);
    if (rc < 0)
    {
        error = "it cannot go back to its start (" + AvError(rc) + ")";
        return false;
    }
    // Has to follow the seek: it drops pictures buffered from the old position and takes the codec
    // out of its drained state, in which it would go on reporting EOF.
    avcodec_flush_buffers(m->codec);
    m->draining = false;
    m->badPackets = 0;
    m->lastTime = -1;
    return true;
}

// Runs the whole decode on the calling thread. When it fails midway, `samples` may still hold what
// was converted up to then.
bool VideoDecoder::DecodeAudio(int sampleRate, double speed, std::vector<std::int16_t>& samples, bool& cut,
                               std::string& error)
{
    samples.clear();
    cut = false;
    if (!m)
    {
        error = "no file is open";
        return false;
    }
    if (!m->info.hasAudio)
        return true;
    if (!(speed > 0) || !std::isfinite(speed) || sampleRate <= 0)
    {
        error = "bad playback speed or sample rate";
        return false;
    }
    // A second reader of its own: the pictures' reader keeps its place.
    Input input;
    if (!input.Open(m->path, error))
        return false;
    AVCodecContext* codec = nullptr;
    const int stream = input.OpenStream(AVMEDIA_TYPE_AUDIO, codec, error);
    // Set up before `stream` is checked, because OpenStream can fail after allocating the codec.
    // Being declared after `input`, it is destroyed first.
    struct CodecFree
    {
        AVCodecContext*& codec;
        ~CodecFree() { avcodec_free_context(&codec); }
    } codecFree{codec};
    if (stream < 0)
    {
        if (error.empty())
            return true;
        return false;
    }
    if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0)
    {
        error = "its sound track has no sample rate or channels";
        return false;
    }
    // Played back at `sampleRate`, samples made at sampleRate / speed run `speed` times faster.
    const int outRate = static_cast<int>(std::clamp(std::lround(sampleRate / speed), 1000L, 768000L));
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout inLayout;
    // Such a stream states how many channels it has but not which ones, so the usual layout for
    // that count is assumed for the mix to stereo.
    if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, codec->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&inLayout, &codec->ch_layout) < 0)
    {
        error = "out of memory";
        return false;
    }
    SwrContext* resampler = nullptr;
    int rc = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, outRate, &inLayout,
                                 codec->sample_fmt, codec->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    struct ResamplerFree
    {
        SwrContext*& swr;
        ~ResamplerFree() { swr_free(&swr); }
    } resamplerFree{resampler};
    if (rc < 0 || swr_init(resampler) < 0)
    {
        error = "its sound cannot be converted";
        return false;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    struct FramesFree
    {
        AVPacket*& packet;
        AVFrame*& frame;
        ~FramesFree()
        {
            av_frame_free(&frame);
            av_packet_free(&packet);
        }
    } framesFree{packet, frame};
    if (!packet || !frame)
    {
        error = "out of memory";
        return false;
    }
    // A frame here is one left and one right sample. The limit is in track time: 48000 Hz at speed
    // 2 gives an outRate of 24000 and 4320000 frames, which is 180 s of the track but 90 s of
    // playing.
    const auto maxFrames = static_cast<std::size_t>(kMaxAudioSeconds * outRate);
    std::vector<std::int16_t> chunk;
    // Appends what the resampler gives for `in` (null: what it still holds); false once full.
    auto convert = [&](const AVFrame* in) -> bool
    {
        const int inCount = in ? in->nb_samples : 0;
        // An upper bound in samples per channel that includes what the resampler still holds,
        // hence the factor of two for the interleaved buffer.
        const int room = swr_get_out_samples(resampler, inCount);
        if (room <= 0)
            return true;
        chunk.resize(static_cast<std::size_t>(room) * 2);
        auto* out = reinterpret_cast<uint8_t*>(chunk.data());
        const int made = swr_convert(resampler, &out, room,
                                     in ? const_cast<const uint8_t**>(in->extended_data) : nullptr, inCount);
        if (made <= 0)
            return true;
        const std::size_t have = samples.size() / 2;
        // The subtraction cannot wrap: once the limit is reached the lambda returns false and the
        // decode loop ends.
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(made), maxFrames - have);
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take * 2));
        if (have + take >= maxFrames)
        {
            cut = true;
            return false;
        }
        return true;
    };
    // Replaces the deadline set by Input::Open, which was meant for opening alone.
    input.deadline.Start(kAudioBudget);
    int badPackets = 0;
    bool draining = false;
    for (;;)
    {
        rc = avcodec_receive_frame(codec, frame);
        if (rc == 0)
        {
            const bool more = convert(frame);
            av_frame_unref(frame);
            if (!more)
                return true;
            continue;
        }
        if (rc == AVERROR_EOF || (rc == AVERROR(EAGAIN) && draining))
            break;
        if (rc != AVERROR(EAGAIN))
        {
            error = "its sound cannot be decoded (" + AvError(rc) + ")";
            return false;
        }
        rc = av_read_frame(input.format, packet);
        if (rc == AVERROR_EOF)
        {
            avcodec_send_packet(codec, nullptr);
            draining = true;
            continue;
        }
        if (rc < 0)
        {
            error = rc == AVERROR_EXIT ? "reading its sound took too long"
                                       : "its sound cannot be read on (" + AvError(rc) + ")";
            return false;
        }
        if (packet->stream_index == stream)
        {
            rc = avcodec_send_packet(codec, packet);
            if (rc < 0 && rc != AVERROR(EAGAIN) && ++badPackets > kMaxBadPackets)
            {
                av_packet_unref(packet);
                error = "its sound is damaged (" + AvError(rc) + ")";
                return false;
            }
        }
        av_packet_unref(packet);
    }
    // The resampler may still hold the last samples of the track; passing no input brings them
    // out.
    convert(nullptr);
    return true;
}

}  // namespace Engine
