// mirova-sounds over a small content folder: each sound row gets a 22050 Hz mono 16-bit WAV of a
// length that fits its kind, at the path of its asset-table row; the same input gives the same
// bytes; an authored sound is kept, and rows it cannot place are skipped with a warning.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/engine/TempFolder.h"

namespace fs = std::filesystem;

namespace
{
// The AssetId column ties these rows to the asset table written in SetUp(). Rows 1001, 1108, 2002
// and 3007 should give a file; 2003 has an authored sound, 3008 a folder outside the tree, and
// 3009 names asset 39999, which has no asset-table row.
const char* kSoundTable =
    "#|Id|AssetId|SoundGroup|SpatialBlend|Time|Volume|Priority|MaxDistance|DopplerLevel|Pitch|Loop\n"
    "#|int|int|string|float|float|float|int|float|float|float|bool\n"
    "|1001|31001|Music|0|0|0.6|64|100|0|1|True\n"
    "|1108|31108|Sound|0|0|0.35|50|100|0|1|True\n"
    "|2002|32002|Sound|0|0|0.9|20|100|0|1|False\n"
    "|2003|32003|Sound|0|0|1.0|40|100|0|1|False\n"
    "|3007|33007|UISound|0|0|0.7|5|100|0|1|False\n"
    "|3008|33008|UISound|0|0|0.7|5|100|0|1|False\n"
    "|3009|39999|UISound|0|0|0.7|5|100|0|1|False\n";

// The id goes into the name after a '#', so Row(31001, "music_beach") stands for the output file
// "music_beach#31001.wav".
std::string Row(int id, const std::string& name,
                const std::string& folder = "Assets/GameMain/Resources/Sounds")
{
    return "<AssetInfo AID=\"" + std::to_string(id) + "\" NWE=\"" + name + "#" + std::to_string(id) +
           "\" GID=\"0\" BDN=\"Sounds\" RPA=\"" + folder + "\" EXT=\"wav\"/>\n";
}

// Reads four bytes, lowest first: 22 56 00 00 in hex gives 0x5622, or 22050. The casts to uint8_t
// stop a byte of 0x80 or more from turning negative, and the top byte is widened before its shift
// so it cannot run into the sign bit. The caller makes sure that at + 3 is inside the string.
std::uint32_t U32(const std::string& b, std::size_t at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1])
                                                                             << 8);
}

class DataSoundGenerator : public ::testing::Test
{
protected:
    // The streams are temporaries, so each file is closed and complete before the generator can be
    // started on it.
    void SetUp() override
    {
        fs::create_directories(m_Content / "DataTables");
        fs::create_directories(m_Content / "Configs");
        fs::create_directories(m_Content / "Sounds");
        std::ofstream(m_Content / "DataTables/Sound.txt") << kSoundTable;
        std::ofstream(m_Content / "Configs/AssetTable.xml")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AssetTable>\n<AssetInfos>\n"
            << Row(31001, "music_beach") << Row(31108, "amb_winter") << Row(32002, "sfx_camera_shutter")
            << Row(32003, "sfx_win_fanfare") << Row(33007, "ui_choice_tap")
            << Row(33008, "ui_escape", "Assets/GameMain/Resources/../../outside")
            << "</AssetInfos>\n</AssetTable>\n";
        // An authored sound wins over a generated one.
        std::ofstream(m_Content / "Sounds/sfx_win_fanfare#32003.wav") << "authored";
    }

    // Runs the tool as a separate process and leaves its error output in m_Stderr, replacing that
    // of the run before. Returns the exit code, or -1 when the process did not exit normally.
    int Run(const fs::path& out)
    {
        const auto errors = m_Work / "stderr.txt";
        const std::string command = "'" + std::string(MIROVA_BIN_DIR) + "/mirova-sounds' '" +
                                    m_Content.string() + "' '" + out.string() + "' >/dev/null 2>'" +
                                    errors.string() + "'";
        const int status = std::system(command.c_str());
        m_Stderr = FileText(errors);
        // std::system returns a wait status, which has to be unpacked before it can be compared
        // with an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Must stay above m_Content, whose initialiser uses it; members are initialised in the order
    // of declaration.
    TempFolder m_Work;
    fs::path m_Content = m_Work / "content";
    std::string m_Stderr;
};
}  // namespace

TEST_F(DataSoundGenerator, EveryRowGetsAPcmWaveOfItsKindsLength)
{
    const fs::path out = m_Work / "out";
    ASSERT_EQ(Run(out), 0) << m_Stderr;
    struct Expected
    {
        const char* file;
        double minSeconds, maxSeconds;
    };
    for (const Expected& e :
         {Expected{"Sounds/music_beach#31001.wav", 8, 12}, Expected{"Sounds/amb_winter#31108.wav", 2, 6},
          Expected{"Sounds/sfx_camera_shutter#32002.wav", 0.05, 1},
          Expected{"Sounds/ui_choice_tap#33007.wav", 0.03, 0.5}})
    {
        SCOPED_TRACE(e.file);
        const std::string wav = FileText(out / e.file);
        // A fatal check, because the header reads below reach up to offset 43.
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
        EXPECT_EQ(U32(wav, 4), wav.size() - 8);
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(U32(wav, 16), 16u);     // plain PCM format chunk
        EXPECT_EQ(U16(wav, 20), 1);       // PCM
        EXPECT_EQ(U16(wav, 22), 1);       // mono
        EXPECT_EQ(U32(wav, 24), 22050u);  // sample rate
        EXPECT_EQ(U32(wav, 28), 44100u);  // bytes per second
        EXPECT_EQ(U16(wav, 32), 2);       // block align
        EXPECT_EQ(U16(wav, 34), 16);      // bits per sample
        EXPECT_EQ(wav.substr(36, 4), "data");
        const std::uint32_t data = U32(wav, 40);
        EXPECT_EQ(data, wav.size() - 44);
        // Two bytes make one mono sample, so 88200 bytes are 44100 samples, or 2 seconds.
        const double seconds = data / 2 / 22050.0;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        int peak = 0;
        // The samples are signed 16-bit values, widened to int before abs() so that -32768 has a
        // positive counterpart.
        for (std::size_t at = 44; at + 1 < wav.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(U16(wav, at)))));
        EXPECT_GT(peak, 8000) << "no audible sound";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST_F(DataSoundGenerator, TheSameInputGivesTheSameBytes)
{
    ASSERT_EQ(Run(m_Work / "a"), 0) << m_Stderr;
    ASSERT_EQ(Run(m_Work / "b"), 0) << m_Stderr;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(m_Work / "a"))
        if (entry.is_regular_file())
        {
            ++files;
            const fs::path relative = fs::relative(entry.path(), m_Work / "a");
            EXPECT_EQ(FileText(entry.path()), FileText(m_Work / "b" / relative)) << relative;
        }
    // Seven sound rows less the authored one, the one leading outside and the one without an asset
    // row.
    EXPECT_EQ(files, 4);
}

TEST_F(DataSoundGenerator, AnAuthoredSoundIsKeptAndUnplaceableRowsAreSkipped)
{
    const fs::path out = m_Work / "out";
    // Skipped rows give warnings but the run still ends with 0.
    ASSERT_EQ(Run(out), 0) << m_Stderr;
    // The authored file reaches the tree by the assembly step, never by the generator.
    EXPECT_FALSE(fs::exists(out / "Sounds/sfx_win_fanfare#32003.wav"));
    // A row whose folder leads out of the tree writes nothing anywhere.
    EXPECT_FALSE(fs::exists((out / "../../outside").lexically_normal()));
    EXPECT_NE(m_Stderr.find("Sound 3008"), std::string::npos) << m_Stderr;
    // A row whose asset has no asset-table row is named too.
    EXPECT_NE(m_Stderr.find("Sound 3009: asset 39999 has no asset-table row"), std::string::npos) << m_Stderr;
}

TEST_F(DataSoundGenerator, AnUnreadableTableFailsTheRun)
{
    // Opening the file again truncates it, so the table is written whole with one more row. That
    // row has "x" in the float column SpatialBlend and also repeats id 1001.
    std::ofstream(m_Content / "DataTables/Sound.txt") << kSoundTable << "|1001|1|Music|x|0|0|0|0|0|0|True\n";
    EXPECT_EQ(Run(m_Work / "out"), 1);
    EXPECT_NE(m_Stderr.find("Sound.txt"), std::string::npos) << m_Stderr;
}
