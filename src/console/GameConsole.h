// The headless game console: one command line in, one answer line out ("ok", "ok <json>" or
// "error <message>"). Drives a World frame by frame and reads the framework's services through
// GameEntry; scripts and test scenarios use it to play and inspect the game without a window.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class World;
}

namespace Mirova
{

class GameConsole
{
public:
    static constexpr double kFrameSeconds = 1.0 / 45.0;
    static constexpr std::size_t kKeptLogLines = 200;

    // `stepFrame` runs one frame of kFrameSeconds; by default the world is ticked by it.
    explicit GameConsole(Engine::World& world, std::function<void()> stepFrame = {});
    ~GameConsole();
    GameConsole(const GameConsole&) = delete;
    GameConsole& operator=(const GameConsole&) = delete;

    // Runs one command line and answers its reply; blank and '#' lines answer "" (no reply).
    std::string Execute(const std::string& line);
    // An `expect` did not match since the console was made.
    bool Failed() const { return m_Failed; }
    bool QuitRequested() const { return m_Quit; }
    // Ends the run as `quit` does (a front end whose window was closed); a running command
    // stops stepping frames.
    void RequestQuit() { m_Quit = true; }

    using Args = std::vector<std::string>;
    // A command's handler answers its whole reply line ("ok", "ok <json>" or "error <message>").
    using Handler = std::function<std::string(const Args&)>;
    // A command of the front end's own (the window's screenshot); replaces one of that name.
    void AddCommand(const std::string& name, Handler handler) { m_Commands[name] = std::move(handler); }
    // Runs `frames` frames through the front end's step (stops early on a quit request).
    void RunFrames(long frames);

private:
    std::string Frames(const Args& args);
    std::string Seconds(const Args& args);
    std::string Until(const Args& args);
    std::string Procedure(const Args& args);
    std::string Forms(const Args& args);
    std::string Ui(const Args& args);
    std::string Click(const Args& args);
    std::string Rect(const Args& args);
    std::string Type(const Args& args);
    std::string Open(const Args& args);
    std::string Close(const Args& args);
    std::string Setting(const Args& args);
    std::string Pref(const Args& args);
    std::string LogLines(const Args& args);
    std::string State(const Args& args);
    std::string Call(const Args& args);
    std::string Events(const Args& args);
    std::string Ab(const Args& args);
    std::string Quit(const Args& args);

    // The text of the line being run after its first `words` words (JSON arguments keep their spaces).
    std::string Tail(std::size_t words) const;

    Engine::World& m_World;
    std::string m_Line;
    std::function<void()> m_StepFrame;
    std::map<std::string, Handler> m_Commands;
    std::deque<std::string> m_Log;
    int m_LogSubscription = -1;
    bool m_Failed = false;
    bool m_Quit = false;
};

// The class name of the current procedure without its namespaces; empty when there is none.
std::string CurrentProcedureName();

}  // namespace Mirova
