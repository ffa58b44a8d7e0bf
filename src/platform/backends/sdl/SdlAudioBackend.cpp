/*
 * Plays clips through SDL_mixer and maps voice ids to mixer channels. Open starts the audio
 * subsystem, opens the mixer and sizes the channel table; the destructor takes these down in
 * reverse. Loaded samples are held in the device's format, so the frequency and frame size read at
 * opening turn byte counts into seconds and start times into byte offsets. A channel's table entry
 * outlives the sound until Update, Stop or UnloadClip retires it. A channel must be silent before
 * its entry is retired or its samples are freed.
 */
#include "platform/backends/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"

namespace Engine
{
namespace
{
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;

// Scales 0..1 to the mixer's integer range of 0 to 128, rounding to nearest: 0.5 gives 64, and
// values outside the range are clamped first.
int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Whether the kernel lists a sound card (no /proc/asound: no sound driver, so no card).
bool KernelHasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    if (!cards)
        return false;
    std::string first;
    std::getline(cards, first);
    // The file can exist with no card in it; the kernel then says so on its first line.
    return first.find("no soundcards") == std::string::npos;
}

// Starts SDL's audio. Without a sound card ALSA's library prints a page of errors on stderr
// before SDL gives up on it, so then (unless SDL_AUDIODRIVER says otherwise) only the sound
// servers are tried.
bool StartAudio()
{
    // A driver chosen by the environment variable is respected even without a card, and SDL makes
    // its own choice in the other case.
    if (std::getenv("SDL_AUDIODRIVER") || KernelHasSoundCard())
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    for (const char* driver : {"pipewire", "pulseaudio"})
    {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // The hint is cleared after each attempt, so a later audio start is not tied to the driver
        // tried here.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        if (started)
            return true;
    }
    // Replaces the last driver's message, so the line Open logs names the overall reason.
    SDL_SetError("no sound card and no sound server");
    return false;
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open()
{
    if (!StartAudio())
    {
        Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silently.");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0)
    {
        Log::Info(std::string("Audio: the mixer cannot open a sound device (") + Mix_GetError() +
                  "); the game runs silently.");
        // Undoes the two earlier steps in reverse order, leaving no audio subsystem running when
        // null is returned.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may have been opened with another rate, format or channel count than requested,
    // so the real values are read back. 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, bytesPerFrame));
    // The table takes the number of channels the mixer reports, so an index into it is also a
    // valid channel number.
    backend->m_Channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(kVoiceCount)));
    return backend;
}

// A rate of 0 would make the length calculations divide by zero, so the requested rate stands in
// for it.
SdlAudioBackend::SdlAudioBackend(int frequency, int bytesPerFrame)
    : m_Frequency(frequency > 0 ? frequency : kFrequency), m_BytesPerFrame(bytesPerFrame)
{
}

SdlAudioBackend::~SdlAudioBackend()
{
    // The order matters: silence every channel, free the offset chunks that borrow clip samples,
    // free the clips, and only then close the mixer.
    Mix_HaltChannel(-1);
    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
        Retire(static_cast<int>(channel));
    for (auto& [id, clip] : m_Clips)
        Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId SdlAudioBackend::LoadClip(const std::string& path)
{
    // A path is decoded once; loading it again returns the same id, so one UnloadClip removes it
    // for all who loaded it.
    for (const auto& [id, clip] : m_Clips)
        if (clip.path == path)
            return id;
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk)
    {
        Log::Error("Audio: cannot decode clip '" + path +
                   "': " + (path.empty() ? "no path" : Mix_GetError()));
        return 0;
    }
    // The chunk's length is in bytes of the device format: 176400 bytes at 4 bytes per frame and
    // 44100 Hz last 1 second.
    const float length = static_cast<float>(chunk->alen) / static_cast<float>(m_BytesPerFrame) /
                         static_cast<float>(m_Frequency);
    m_Clips[++m_LastClipId] = {path, chunk, length};
    return m_LastClipId;
}

AudioClipId SdlAudioBackend::LoadClipFromSamples(const std::string& name,
                                                 const std::vector<std::int16_t>& samples, int channels,
                                                 int sampleRate)
{
    if (!Audio::CheckSamples(name, samples.size(), channels, sampleRate))
        return 0;
    for (const auto& [id, clip] : m_Clips)
        if (clip.path == name)
        {
            // A reused name replaces the old clip, which also stops its voices and makes its id
            // invalid. The erase invalidates the loop's position, so the loop must end here.
            UnloadClip(id);
            break;
        }
    // A WAV file in memory: the mixer converts it to the device's format as it loads it.
    const auto dataBytes = static_cast<Uint32>(samples.size() * sizeof(std::int16_t));
    // The header takes 44 bytes and the samples follow it.
    std::vector<Uint8> wav(44 + dataBytes);
    auto put32 = [&](std::size_t at, Uint32 v)
    {
        // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int i = 0; i < 4; ++i)
            wav[at + i] = static_cast<Uint8>(v >> (8 * i));
    };
    auto put16 = [&](std::size_t at, Uint16 v)
    {
        wav[at] = static_cast<Uint8>(v);
        wav[at + 1] = static_cast<Uint8>(v >> 8);
    };
    std::memcpy(wav.data(), "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes, hence 44 - 8 = 36 plus the samples.
    put32(4, 36 + dataBytes);
    std::memcpy(wav.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, static_cast<Uint16>(channels));
    put32(24, static_cast<Uint32>(sampleRate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(28, static_cast<Uint32>(sampleRate * channels * 2));
    put16(32, static_cast<Uint16>(channels * 2));
    put16(34, 16);
    std::memcpy(wav.data() + 36, "data", 4);
    put32(40, dataBytes);
    for (std::size_t i = 0; i < samples.size(); ++i)
        put16(44 + i * 2, static_cast<Uint16>(samples[i]));
    // The final 1 makes the mixer close the stream, also on failure. The buffer is only read
    // during this call, so it may go out of scope afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk)
    {
        Log::Error("Audio: cannot make clip '" + name + "': " + Mix_GetError());
        return 0;
    }
    const float length = static_cast<float>(chunk->alen) / static_cast<float>(m_BytesPerFrame) /
                         static_cast<float>(m_Frequency);
    m_Clips[++m_LastClipId] = {name, chunk, length};
    return m_LastClipId;
}

void SdlAudioBackend::UnloadClip(AudioClipId clip)
{
    auto it = m_Clips.find(clip);
    if (it == m_Clips.end())
        return;
    // Offset voices read this clip's samples through a chunk of their own, so each voice of the
    // clip is halted and retired before the samples are freed.
    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
        if (m_Channels[channel].id != 0 && m_Channels[channel].clip == clip)
        {
            Mix_HaltChannel(static_cast<int>(channel));
            Retire(static_cast<int>(channel));
        }
    Mix_FreeChunk(it->second.chunk);
    m_Clips.erase(it);
}

float SdlAudioBackend::GetClipLength(AudioClipId clip) const
{
    auto it = m_Clips.find(clip);
    return it == m_Clips.end() ? 0 : it->second.length;
}

AudioVoiceId SdlAudioBackend::Play(AudioClipId clip, const AudioVoiceParams& params)
{
    auto it = m_Clips.find(clip);
    if (it == m_Clips.end())
        return 0;
    Update(0);  // frees the channels whose voices ended since the last frame
    auto freeChannel =
        std::find_if(m_Channels.begin(), m_Channels.end(), [](const Voice& v) { return v.id == 0; });
    if (freeChannel == m_Channels.end())
        return 0;
    const int channel = static_cast<int>(freeChannel - m_Channels.begin());

    Mix_Chunk* chunk = it->second.chunk;
    Mix_Chunk* offsetChunk = nullptr;
    // The mixer has no start offset for chunks, so a second chunk is laid over the rest of the
    // samples.
    if (params.startTime > 0)
    {
        // Whole frames into the samples; at or past the end there is nothing to hear.
        const auto frames = static_cast<Uint32>(params.startTime * static_cast<float>(m_Frequency));
        // Counting in whole frames keeps the channels aligned: 0.5 s at 44100 Hz is 22050 frames,
        // or 88200 bytes at 4 bytes each.
        const Uint32 offset = std::min(frames * static_cast<Uint32>(m_BytesPerFrame), chunk->alen);
        if (offset >= chunk->alen)
            return 0;
        offsetChunk = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!offsetChunk)
            return 0;
        chunk = offsetChunk;
    }
    // A channel keeps the volume of its previous voice, so the new one is set before playback
    // starts.
    Mix_Volume(channel, MixVolume(params.volume));
    // The mixer takes the number of repeats: -1 loops without end and 0 plays once.
    if (Mix_PlayChannel(channel, chunk, params.loop ? -1 : 0) < 0)
    {
        Log::Warning("Audio: cannot play clip '" + it->second.path + "': " + Mix_GetError());
        // No table entry holds the offset chunk yet, so Retire would not free it.
        if (offsetChunk)
            Mix_FreeChunk(offsetChunk);
        return 0;
    }
    *freeChannel = {++m_LastVoiceId, clip, offsetChunk};
    return m_LastVoiceId;
}

int SdlAudioBackend::ChannelOf(AudioVoiceId voice) const
{
    // Free channels carry id 0, so without this test voice 0 would match the first free one.
    if (voice == 0)
        return -1;
    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
        if (m_Channels[channel].id == voice)
            return static_cast<int>(channel);
    return -1;
}

// Empties a channel's entry so Play can reuse it. The channel must already be halted or finished,
// because the mixer could otherwise still be reading the offset chunk.
void SdlAudioBackend::Retire(int channel)
{
    Voice& voice = m_Channels[static_cast<std::size_t>(channel)];
    if (voice.offsetChunk)
        Mix_FreeChunk(voice.offsetChunk);  // a chunk from Mix_QuickLoad_RAW does not own its samples
    voice = Voice();
}

void SdlAudioBackend::SetVolume(AudioVoiceId voice, float volume)
{
    // A voice that has been retired or never existed has no channel, and the call does nothing.
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::Pause(AudioVoiceId voice)
{
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Pause(channel);
}

void SdlAudioBackend::Resume(AudioVoiceId voice)
{
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Resume(channel);
}

void SdlAudioBackend::Stop(AudioVoiceId voice)
{
    if (const int channel = ChannelOf(voice); channel >= 0)
    {
        Mix_HaltChannel(channel);
        Retire(channel);
    }
}

bool SdlAudioBackend::IsPlaying(AudioVoiceId voice) const
{
    // Mix_Playing counts a paused channel as playing.
    const int channel = ChannelOf(voice);
    // A finished voice keeps its channel entry until the next Update, so the mixer has to be asked
    // as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// The elapsed time is not needed, as the mixer advances the sound itself. Paused channels still
// count as playing and are kept.
void SdlAudioBackend::Update(double)
{
    for (std::size_t channel = 0; channel < m_Channels.size(); ++channel)
        if (m_Channels[channel].id != 0 && Mix_Playing(static_cast<int>(channel)) == 0)
            Retire(static_cast<int>(channel));
}

}  // namespace Engine
