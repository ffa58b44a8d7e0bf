// GeneralRewardDialog: showing the item and putting it in on close.
#include "screens/GeneralRewardDialog.h"

#include <any>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/rows/DRItem.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameConstants.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/StateLookups.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{

GeneralRewardDialog::GeneralRewardDialog()
{
    RegisterClick("OnClickGet", [this] { OnClickGet(); });
}

void GeneralRewardDialog::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("imgIcon", imgIcon);
    v.Field("Mask", Mask);
    v.Field("container", container);
    v.Field("textCount", textCount);
}

void GeneralRewardDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so any other
    // user data ends in the warning below.
    const auto* data = std::any_cast<std::shared_ptr<GeneralRewardData>>(&userData);
    m_Data = data ? *data : nullptr;
    // Cleared for each showing, so a put-in from an earlier one cannot hold back this item.
    m_PutIn = false;
    if (!m_Data)
    {
        Engine::Log::Warning(
            "GeneralRewardDialog: opened without a GeneralRewardData (MessageManager::GeneralRewardDialog "
            "builds one); closed.");
        // m_Data is null here, so OnClose returns before it puts anything in or runs an action.
        Close();
        return;
    }
    const auto* items = StateLookups::Table<DRItem>("GeneralRewardDialog");
    const DRItem* item = items ? items->GetDataRow(m_Data->ItemId) : nullptr;
    if (Engine::Image* icon = imgIcon.Get())
    {
        // A missing row or sprite costs only the icon; the count, the animations and the put-in on
        // close go on as usual.
        if (!item)
            Engine::Log::Warning(fmt::format(
                "GeneralRewardDialog: item {0} is not in the item table; no icon.", m_Data->ItemId));
        else if (!SpriteAtlasManager::Instance().SetSprite(*icon, AtlasID::NewReward, item->IconName))
            Engine::Log::Warning(
                fmt::format("GeneralRewardDialog: the NewReward atlas has no sprite '{0}'.", item->IconName));
    }
    if (Engine::Text* text = textCount.Get())
        text->SetText(fmt::format("+{0}", m_Data->Count));
    if (Engine::SceneObject* panel = container.Get())
    {
        // Tweens left from an earlier showing are stopped before the scale is reset, or they would
        // work against the new one.
        Engine::Tweens::KillTweensOf(*panel);
        panel->GetTransform().SetLocalScale({0, 0, 1});
        Engine::Tweens::Scale(panel->GetTransform(), 1.0f, ShowSeconds)->SetEase(Engine::Ease::Linear);
    }
    if (Engine::Image* mask = Mask.Get())
    {
        Engine::Tweens::KillTweensOf(*mask);
        // The mask starts fully transparent and stays so unless ShowMask asks for the fade to
        // MaskAlpha.
        mask->SetColor({0, 0, 0, 0});
        if (m_Data->ShowMask)
            Engine::Tweens::Fade(*mask, MaskAlpha, ShowSeconds)->SetEase(Engine::Ease::Linear);
    }
}

void GeneralRewardDialog::OnClickGet()
{
    // The record is gone once the dialog has closed, so a further tap does nothing.
    if (!m_Data)
        return;
    if (m_Data->ClickAction)
        m_Data->ClickAction();
    Close();
}

void GeneralRewardDialog::PutIn(const GeneralRewardData& data)
{
    // A record that does not ask for a put-in fires no event either.
    if (!data.PutIn)
        return;
    if (ItemProxy* items = ProxyManager::ItemProxy())
        items->AddItem(data.ItemId, data.Count, true);
    else
        Engine::Log::Error(fmt::format("GeneralRewardDialog: no item proxy; item {0} x{1} was not put in.",
                                       data.ItemId, data.Count));
    // Sent after the item is added, so listeners that read the count find the new one. It is also
    // sent when the proxy was missing.
    EventManager::Instance().NotifyEvent(Constant::Event::GamePropChange, {});
}

void GeneralRewardDialog::OnApplicationQuit()
{
    if (!m_Data || m_PutIn)
        return;
    // The record stays in m_Data; this flag is what tells the later OnClose that the item is
    // already in.
    m_PutIn = true;
    PutIn(*m_Data);
}

void GeneralRewardDialog::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Taken first: a close action that opens this dialog again gets a fresh record.
    std::shared_ptr<GeneralRewardData> data = std::move(m_Data);
    m_Data.reset();
    // Reads the flag and clears it in one step, before the close action can open the dialog again.
    const bool putIn = std::exchange(m_PutIn, false);
    if (!data)
        return;
    if (isShutdown)
    {
        // The tables and the settings store may be gone by now: only the quit notice puts it in.
        if (data->PutIn && !putIn)
            Engine::Log::Error(
                fmt::format("GeneralRewardDialog: closed at shutdown without the quit notice; item {0} x{1} "
                            "was not put in.",
                            data->ItemId, data->Count));
        return;
    }
    // The item goes in before the close action, so that action already sees it. The local pointer
    // keeps the record alive until both are done.
    if (!putIn)
        PutIn(*data);
    if (data->CloseAction)
        data->CloseAction();
}

}  // namespace Mirova
