// GeneralRewardDialog (form GeneralReward, 10103): the one-item reward popup. Opened with a
// std::shared_ptr<GeneralRewardData> (MessageManager::GeneralRewardDialog builds it): the item's
// icon from the NewReward atlas, "+count", the dimmer fading in when asked and the panel scaling
// in. Its get button runs the click action and closes; closing puts the item in (when PutIn) and
// fires GamePropChange (206), runs the close action and lets the record go back to its pool.
// Quitting while it shows puts the item in at the quit notice, while the tables and the settings
// store still stand; the shutdown close that follows touches neither and runs no close action
// (the screens it would call back are going too).
// Opened without a record it logs and closes. Depends on GuiForm, the item proxy, the event bus,
// the item table and the sprite atlases.
//
// Template fields: imgIcon, Mask (a full-screen image), container, textCount.
// Buttons: "OnClickGet".
#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "shell/GeneralRewardData.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class GeneralRewardDialog final : public GuiForm
{
    MIROVA_COMPONENT(GeneralRewardDialog)

public:
    static constexpr float MaskAlpha = 0.9f;
    static constexpr float ShowSeconds = 0.3f;

    GeneralRewardDialog();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnClickGet();

    const GeneralRewardData* Data() const { return m_Data.get(); }

protected:
    void OnApplicationQuit() override;

private:
    // Puts the record's item in (when PutIn) and fires GamePropChange.
    static void PutIn(const GeneralRewardData& data);

    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> Mask;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::Text> textCount;

    std::shared_ptr<GeneralRewardData> m_Data;
    bool m_PutIn = false;  // the quit notice put this showing's item in
};

}  // namespace Mirova
