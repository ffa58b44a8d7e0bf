// UserLayerManager: player segments by level and the dressing-room interstitial pacing.
#include "state/UserLayerManager.h"

#include <any>
#include <climits>
#include <optional>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/framework/SettingComponent.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova
{

namespace
{

// The form type of a form event, or none when the first argument is not one.
std::optional<int> FormTypeOf(const EventArgs& args)
{
    if (args.empty())
        return std::nullopt;
    if (const int* type = std::any_cast<int>(&args[0]))
        return *type;
    if (const UIFormType* type = std::any_cast<UIFormType>(&args[0]))
        return static_cast<int>(*type);
    return std::nullopt;
}

}  // namespace

UserLayerManager::UserLayerManager()
    : m_OnFormClose(EventDelegate::Bind(this, &UserLayerManager::OnUGUIFormClose))
{
    EventManager::Instance().AddEventListener(Constant::Event::GuiFormClose, m_OnFormClose);
}

UserLayerManager::~UserLayerManager()
{
    // A bus already gone took the registration with it; do not make a new one just to remove it.
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::GuiFormClose, m_OnFormClose);
}

void UserLayerManager::Init()
{
    Instance();
}

Mirova::UserGrade UserLayerManager::UserGrade() const
{
    const Mirova::UserProxy* user = ProxyManager::UserProxy();
    const int level = user ? user->Level() : 1;
    if (level < 7)
        return UserGrade::GradeA;
    if (level <= 20)
        return UserGrade::GradeB;
    return UserGrade::GradeC;
}

std::string UserLayerManager::UserLayerName() const
{
    return UserLayerName(UserGrade());
}

std::string UserLayerManager::UserLayerName(Mirova::UserGrade grade)
{
    switch (grade)
    {
        case UserGrade::GradeA:
            return "A";
        case UserGrade::GradeB:
            return "B";
        case UserGrade::GradeC:
            return "C";
    }
    return "N";
}

void UserLayerManager::OnUGUIFormClose(const EventArgs& args)
{
    if (FormTypeOf(args) != static_cast<int>(UIFormType::DressingRoomUI))
        return;
    // The live service, not GameEntry's: at shutdown the UI closes its forms after the settings
    // service may already be gone, and GameEntry still points at it.
    auto* service = Framework::FrameworkComponent::Get<Framework::SettingComponent>();
    Engine::SettingsStore* settings = service ? &service->Store() : nullptr;
    if (settings == nullptr)
    {
        Engine::Log::Error("UserLayerManager: no settings store; the dressing-room close is not counted");
        return;
    }
    const int stored = settings->GetInt(kDressingRoomCloseKey);
    const int count = stored < INT_MAX ? stored + 1 : stored;
    settings->SetInt(kDressingRoomCloseKey, count);

    const int pacing = ABTestManager::CurDressupBackType();
    if (pacing >= 1 && pacing <= 3 && count % pacing == 0)
        CPAdManager::showInterstitialAD(AdsTuKey::walk_level_back_F, {},
                                        CPAdManager::InterstitialValType::ValTypeDressuproom);
}

}  // namespace Mirova
