// DebugDialog: the developer panel (form DebugUI, 10996), reached from the settings dialog's
// hidden entry. It shows the build's version and the player's level, jumps the level (and
// rebuilds the level on the start screen), and switches the developer settings "TEST_CAMERA"
// and "BLACK_WHITE". Depends on GuiForm, SettingDialog's switches, UserProxy and PlayerManager.
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Text;
class Toggle;
}  // namespace Engine

namespace Mirova
{

class DebugDialog final : public GuiForm
{
    MIROVA_COMPONENT(DebugDialog)

public:
    // The jumps of the level buttons.
    static constexpr int LevelSteps[] = {-1, 1, 10};

    DebugDialog();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    // Level += delta (at least 1); a level on its start screen is built anew for it.
    void OnClickLevel(int delta);

    Engine::Toggle* GetTestCameraToggle() const { return testCameraToggle.Get(); }
    Engine::Toggle* GetBlackWhiteToggle() const { return blackWhiteToggle.Get(); }

private:
    void ShowLevel();

    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Toggle> testCameraToggle;
    Engine::Ref<Engine::Toggle> blackWhiteToggle;
};

}  // namespace Mirova
