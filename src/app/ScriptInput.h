// Console commands read without blocking, for a front end that must keep painting while it
// waits for them (the window reading a script from a pipe or a terminal): Poll hands over the
// lines that are complete now. A file is read whole on the first Poll, so a script's commands
// run back to back as they do headless.
#pragma once

#include <string>
#include <vector>

namespace MirovaApp
{

class ScriptInput
{
public:
    ScriptInput() = default;
    ~ScriptInput();
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    // A file, or "-" for standard input. False, with `error` set, when the file cannot be opened.
    bool Open(const std::string& script, std::string& error);
    // Appends the complete lines that can be read now (without their line ends); at the end of
    // the input, the last line even without its line end.
    void Poll(std::vector<std::string>& lines);
    // The input has ended (or failed); nothing more will come.
    bool AtEnd() const { return m_End; }

private:
    int m_Fd = -1;
    bool m_OwnFd = false;
    bool m_End = false;
    std::string m_Pending;  // read, not yet a complete line
};

}  // namespace MirovaApp
