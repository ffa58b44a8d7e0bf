// Small test videos made by the ffmpeg command from its generated sources (a test pattern and a
// tone), in a folder of the test's own. Tests skip themselves where the command is missing.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestVideo
{

inline bool HaveFfmpeg()
{
    static const bool have = std::system("ffmpeg -hide_banner -version >/dev/null 2>&1") == 0;
    return have;
}

struct Clip
{
    double seconds = 3;
    int width = 64;
    int height = 64;
    bool sound = true;
    bool indexFirst = false;  // the index before the pictures, so a cut file still opens
};

// Writes an mp4 (MPEG-4 pictures, AAC sound) at `file`; false when ffmpeg fails. The paths are
// the test's own temporary ones, quoted for the shell.
inline bool Make(const std::filesystem::path& file, const Clip& clip)
{
    const std::string seconds = std::to_string(clip.seconds);
    std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc=size=" +
                          std::to_string(clip.width) + "x" + std::to_string(clip.height) +
                          ":rate=25:duration=" + seconds;
    if (clip.sound)
        command += " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + seconds + " -c:a aac";
    if (clip.indexFirst)
        command += " -movflags +faststart";
    command += " -c:v mpeg4 -pix_fmt yuv420p '" + file.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && std::filesystem::exists(file);
}

}  // namespace TestVideo
