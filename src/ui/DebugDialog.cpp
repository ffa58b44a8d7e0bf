// DebugDialog: the version and level lines, the level jumps and the two developer switches.
#include "ui/DebugDialog.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "gameplay/PlayerManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/SettingDialog.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{
// "Level {0}".
constexpr std::string_view kLevelKey = "13";
}  // namespace

DebugDialog::DebugDialog()
{
    // The sign is part of the name: the steps give OnClickLevel-1, OnClickLevel+1 and
    // OnClickLevel+10, which the template's buttons must use exactly. The step is captured by
    // value because the loop variable is gone when a click arrives.
    for (const int step : LevelSteps)
        RegisterClick(fmt::format("OnClickLevel{0:+}", step), [this, step] { OnClickLevel(step); });
}

void DebugDialog::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("versionText", versionText);
    v.Field("levelText", levelText);
    v.Field("testCameraToggle", testCameraToggle);
    v.Field("blackWhiteToggle", blackWhiteToggle);
}

void DebugDialog::OnInit(const UserData& userData)
{
    GuiForm::OnInit(userData);
    // Listeners are added here and not in OnOpen, which runs at every opening and would add
    // another one each time.
    if (Engine::Toggle* toggle = testCameraToggle.Get())
        toggle->onValueChanged.AddListener([](bool on)
                                           { SettingDialog::OnClickTestCameraButton(on ? 1 : 0); });
    if (Engine::Toggle* toggle = blackWhiteToggle.Get())
        toggle->onValueChanged.AddListener([](bool on)
                                           { SettingDialog::OnClickBlackWhiteButton(on ? 1 : 0); });
}

void DebugDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    if (Engine::Text* text = versionText.Get())
        text->SetText(SettingDialog::VersionLine(MIROVA_VERSION));
    const Framework::SettingComponent* settings = UIExtension::FindService(GameEntry::Setting);
    // Just the value 1 counts as on, matching the 1 or 0 the listeners pass on. A missing key or a
    // missing settings service reads as off.
    auto stored = [settings](std::string_view key) { return settings && settings->GetInt(key, 0) == 1; };
    // Set without notifying, since showing the stored state would otherwise run the switch's
    // handler as if the player had flipped it.
    if (Engine::Toggle* toggle = testCameraToggle.Get())
        toggle->SetIsOnWithoutNotify(stored(SettingDialog::TestCameraKey));
    if (Engine::Toggle* toggle = blackWhiteToggle.Get())
        toggle->SetIsOnWithoutNotify(stored(SettingDialog::BlackWhiteKey));
    ShowLevel();
}

void DebugDialog::OnClickLevel(int delta)
{
    UserProxy* user = ProxyManager::UserProxy();
    if (!user)
    {
        Engine::Log::Error("DebugDialog: no user proxy; the level is not changed.");
        return;
    }
    // Summed in 64 bits, so INT_MAX plus 10 does not overflow before the clamp brings it back to
    // INT_MAX. At level 1 a step of -1 gives 0, which is raised to 1.
    const long long level = static_cast<long long>(user->Level()) + delta;
    user->SetLevel(static_cast<int>(std::clamp<long long>(level, 1, INT_MAX)));
    // A level under way keeps running; the jump shows from its end on.
    if (PlayerManager* manager = PlayerManager::Instance(); manager && !manager->isGameStart())
        manager->SwitchLevel(true, -1);
    // SetLevel raises no level event, so the line is refreshed by hand.
    ShowLevel();
}

void DebugDialog::ShowLevel()
{
    Engine::Text* text = levelText.Get();
    const UserProxy* user = ProxyManager::UserProxy();
    if (!text || !user)
        return;
    // With the dictionary, level 12 fills the entry's placeholder; without it the bare number 12
    // is shown, so the panel still works.
    const Framework::LocalizationComponent* dictionary = UIExtension::FindService(GameEntry::Localization);
    text->SetText(dictionary ? dictionary->GetString(kLevelKey, user->Level())
                             : std::to_string(user->Level()));
}

}  // namespace Mirova
