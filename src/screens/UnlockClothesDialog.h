// UnlockClothesDialog (form UnlockClothes, 10009): after a won level that completes the outfit
// being collected, the outfit's picture; the collection starts over when it opens. Either way
// out (the claim by rewarded ad, or the close after the interval group's interstitial) gives the
// outfit, builds the next level and runs the success dialog's close follow-ups. Opened with the
// item id as an int. Depends on GuiForm, the success flow, the level controller, the user and
// item proxies, the item table and the ad manager.
//
// Template fields: cloth (the picture). Buttons: "OnClaimClick", "OnClickClose".
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class DRItem;

class UnlockClothesDialog final : public GuiForm
{
    MIROVA_COMPONENT(UnlockClothesDialog)

public:
    UnlockClothesDialog();

    void VisitFields(Engine::FieldVisitor& v) override;
    // Takes an int (the item id); anything else, or an id the item table lacks, shows nothing
    // and gives nothing, and the collection is left as it is.
    void OnOpen(const UserData& userData) override;
    // Not on shutdown: gives the item, builds the next level, runs the follow-ups.
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Rewarded ad; its reward closes the dialog at once, a failed ad leaves it open.
    void OnClaimClick();
    // The interval group's interstitial, then the close at once.
    void OnClickClose();

    // The row of the item being given; null once the dialog has closed.
    const DRItem* Item() const { return item; }

private:
    void CloseAtOnce();

    Engine::Ref<Engine::Image> cloth;

    const DRItem* item = nullptr;
    bool m_Closing = false;  // a way out was taken: later taps change nothing
    bool m_ContestStage = false;
};

}  // namespace Mirova
