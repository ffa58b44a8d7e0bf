// ConsoleSound: the sound groups and a played row.
#include "console/ConsoleSound.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/framework/SoundAgent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "resources/SoundExtension.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova::ConsoleSound
{

namespace
{
// Two seconds at the 45 frames a second that GameConsole.cpp also uses for its frame limit: 90 /
// 45 = 2.
constexpr int kLoadFrames = 90;
}

bool Run(const std::vector<std::string>& args, const std::function<void()>& stepFrame, nlohmann::json& result,
         std::string& error)
{
    Framework::SoundComponent* sound = UIExtension::FindService(GameEntry::Sound);
    if (!sound)
    {
        error = "no sound service";
        return false;
    }
    if (args.empty())
    {
        result = {{"groups", nlohmann::json::array()}};
        for (const Framework::SoundGroup* group : sound->GetAllSoundGroups())
            result["groups"].push_back({{"name", group->GetName()},
                                        {"muted", group->GetMute()},
                                        {"volume", group->GetVolume()},
                                        {"playing", group->GetPlayingSoundCount()}});
        return true;
    }
    int row = 0;
    // With any other word count this is empty, so the parse below fails instead of reading a
    // missing argument.
    const std::string& text = args.size() == 2 ? args[1] : std::string();
    const auto [end, parsed] = std::from_chars(text.data(), text.data() + text.size(), row);
    // The end check refuses a number with something after it: "12x" parses as 12 but stops at the
    // x.
    if (args[0] != "play" || args.size() != 2 || parsed != std::errc() || end != text.data() + text.size())
    {
        error = "sound takes: sound [play ROW]";
        return false;
    }
    // An empty serial means nothing was started. The wait and the agent lookup are then skipped,
    // and the answer is still a success, with null serial and group.
    const std::optional<int> serial = SoundExtension::PlaySound(*sound, row);
    for (int frame = 0; serial && frame < kLoadFrames && sound->IsLoadingSound(*serial); ++frame)
        stepFrame();
    // Looked up only after the wait, since the clip may still be loading before it. Without an
    // agent, "group" is null and "heard" false.
    const Framework::SoundAgent* agent = serial ? sound->FindSoundAgent(*serial) : nullptr;
    result = {{"serial", serial ? nlohmann::json(*serial) : nlohmann::json(nullptr)},
              {"group", agent ? nlohmann::json(agent->GetSoundGroup().GetName()) : nlohmann::json(nullptr)},
              {"heard", agent && agent->GetEffectiveVolume() > 0}};
    return true;
}

}  // namespace Mirova::ConsoleSound
