// The window's script reader on a real pipe and a real file: lines come as they complete,
// nothing blocks while the writer is quiet, and the end hands over a last unterminated line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "app/ScriptInput.h"

using MirovaApp::ScriptInput;

namespace
{
// Standard input replaced by a pipe's read end for the life of the fixture.
class AppScriptInputOnAPipe : public ::testing::Test
{
protected:
    // The real standard input is duplicated before `dup2` overwrites it, or TearDown would have
    // nothing to restore. Afterwards descriptor 0 refers to the pipe, so the first read descriptor
    // is a spare and can be closed.
    void SetUp() override
    {
        ASSERT_EQ(::pipe(m_Pipe), 0);
        m_SavedStdin = ::dup(STDIN_FILENO);
        ASSERT_GE(m_SavedStdin, 0);
        ASSERT_GE(::dup2(m_Pipe[0], STDIN_FILENO), 0);
        ::close(m_Pipe[0]);
    }
    void TearDown() override
    {
        CloseWriter();
        ::dup2(m_SavedStdin, STDIN_FILENO);
        ::close(m_SavedStdin);
    }
    // A short write counts as a failure, since the tests depend on the whole text being in the
    // pipe.
    void Write(const std::string& text) { ASSERT_EQ(::write(m_Pipe[1], text.data(), text.size()), ssize_t(text.size())); }
    void CloseWriter()
    {
        // Runs from a test and again from TearDown. The -1 keeps the second call from closing a
        // descriptor number that may since belong to something else.
        if (m_Pipe[1] >= 0)
            ::close(m_Pipe[1]);
        m_Pipe[1] = -1;
    }

private:
    int m_Pipe[2] = {-1, -1};
    int m_SavedStdin = -1;
};

// Starts with an empty vector, so the result holds the lines of this one call.
std::vector<std::string> Poll(ScriptInput& input)
{
    std::vector<std::string> lines;
    input.Poll(lines);
    return lines;
}
}  // namespace

TEST_F(AppScriptInputOnAPipe, LinesArriveAsTheyCompleteWithoutWaitingForMore)
{
    ScriptInput input;
    std::string error;
    ASSERT_TRUE(input.Open("-", error)) << error;
    EXPECT_TRUE(Poll(input).empty()) << "a quiet writer must not block the reader";
    Write("frames 3\nproced");
    EXPECT_EQ(Poll(input), (std::vector<std::string>{"frames 3"}));
    EXPECT_TRUE(Poll(input).empty());
    // Completes the held 'proced' and ends it with CR LF, where the CR must go too. The next LF
    // gives an empty line, which is kept, and 'quit' waits for its end.
    Write("ure\r\n\nquit");
    EXPECT_EQ(Poll(input), (std::vector<std::string>{"procedure", ""}));
    EXPECT_FALSE(input.AtEnd());
    CloseWriter();
    EXPECT_EQ(Poll(input), (std::vector<std::string>{"quit"})) << "the end hands over the unterminated line";
    EXPECT_TRUE(input.AtEnd());
    EXPECT_TRUE(Poll(input).empty());
}

TEST(AppScriptInput, AFileIsReadWholeOnTheFirstPoll)
{
    TempFolder folder;
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 2000; ++i)  // longer than one read
    {
        expected.push_back("frames " + std::to_string(i));
        text += expected.back() + "\n";
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(folder / "run.txt") << text;
    ScriptInput input;
    std::string error;
    ASSERT_TRUE(input.Open((folder / "run.txt").string(), error)) << error;
    EXPECT_EQ(Poll(input), expected);
    EXPECT_TRUE(input.AtEnd());
}

TEST(AppScriptInput, AMissingFileIsAnErrorNamingIt)
{
    TempFolder folder;
    ScriptInput input;
    std::string error;
    EXPECT_FALSE(input.Open((folder / "none.txt").string(), error));
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
    // A reader that failed to open counts as finished, so a loop that polls until the end would
    // stop.
    EXPECT_TRUE(input.AtEnd());
    EXPECT_TRUE(Poll(input).empty());
}
