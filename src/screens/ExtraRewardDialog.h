// ExtraRewardDialog (form BounceLevelUI, 10020): the contest offer after a level. Opened with the
// contest's row (a const DROlympicConfig*, or its id as an int). Playing starts the contest stage
// and unlocks the contest: through a rewarded ad when the contest is locked, or free for the
// first entry of OlympicType HasEntryFirstNoAd (then recorded in "USE_FREE_BONUS"). The close
// buttons come CloseDelay seconds after it opens, and only when an ad is needed: a free entry can
// only be played. Depends on GuiForm, the contest proxy, the settings, the ad manager, the A/B
// switches, the analytics events and the level controller.
//
// Template fields: btnAd, btnClose, btnThanks, imageForPhoto, adIcon.
// Buttons: "OnClickPlay"; the close buttons use "Close".
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/TimerManager.h"
#include "state/OlympicModle.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class DROlympicConfig;

class ExtraRewardDialog final : public GuiForm
{
    MIROVA_COMPONENT(ExtraRewardDialog)

public:
    static constexpr float CloseDelay = 1.5f;

    ExtraRewardDialog();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void OnClickPlay();

    const DROlympicConfig* Config() const { return m_olympicConfig; }
    bool NeedLookVideo() const { return m_needLookVideo; }
    bool HasUsedFree() const { return m_hasUsedFree; }
    bool ShowedVideo() const { return m_showedVideo; }

private:
    void Enter(bool unlock);
    void CancelCloseTimer();

    Engine::Ref<Engine::SceneObject> btnAd;
    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::SceneObject> btnThanks;
    Engine::Ref<Engine::Image> imageForPhoto;
    Engine::Ref<Engine::SceneObject> adIcon;

    const DROlympicConfig* m_olympicConfig = nullptr;
    OlympicData m_olympicData;
    bool m_needLookVideo = false;
    bool m_hasUsedFree = false;
    bool m_showedVideo = false;
    Engine::TimerId m_CloseTimer = Engine::kNoTimer;
};

}  // namespace Mirova
