// LuckSpinUI: the theme spin's open, its draw of normal or double, the ad that doubles and the
// hand-back on close.
#include "rewards/LuckSpinUI.h"

#include <any>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRTheme.h"
#include "gameplay/ThemeRotation.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "rewards/SpinCell.h"
#include "state/ProxyManager.h"
#include "state/ThemeProxy.h"
#include "state/TimeUtils.h"
#include "state/UserProxy.h"

namespace Mirova
{
namespace
{
// Without a user proxy the level counts as 1, so theme lookup and analytics still get a usable
// number.
int Level()
{
    const UserProxy* user = ProxyManager::UserProxy();
    return user ? user->Level() : 1;
}

void SetShown(Engine::SceneObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
}  // namespace

LuckSpinUI::LuckSpinUI()
{
    RegisterClick("OnClickSpin", [this] { OnClickSpin(); });
    RegisterClick("OnClickStartGame", [this] { OnClickStartGame(); });
}

void LuckSpinUI::VisitFields(Engine::FieldVisitor& v)
{
    GuiForm::VisitFields(v);
    v.Field("SpinCells", SpinCells);
    v.Field("BottomSpinButton", BottomSpinButton);
    v.Field("rotateTrans", rotateTrans);
    v.Field("startBtn", startBtn);
}

// Clears what an earlier opening left behind, then fills the segments, and starts the spin last
// because the spin reads the segments' ids and the theme entries.
void LuckSpinUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    isLuckyToDoubleHeart = false;
    m_Landed = false;
    m_Wheel = LuckSpinWheel{};
    luckyData = nullptr;
    // The pointer form of any_cast gives null for empty or differently typed data instead of
    // throwing. The stored type must be exactly std::shared_ptr<LuckyData>.
    if (const auto* data = std::any_cast<std::shared_ptr<LuckyData>>(&userData))
        luckyData = *data;
    else
        Engine::Log::Info("LuckSpinUI: opened without a LuckyData; the result goes to no one.");
    if (Engine::SceneObject* wheel = rotateTrans.Get())
        wheel->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());

    const ThemeProxy* themes = ProxyManager::ThemeProxy();
    spinCellDatas = themes ? themes->GetLuckyData() : std::vector<ThemeData>{};
    if (spinCellDatas.size() != SpinCells.size())
        Engine::Log::Warning(fmt::format("LuckSpinUI: {0} theme entries for {1} segments.",
                                         spinCellDatas.size(), SpinCells.size()));
    // Fills by index up to the shorter of the two lists, so a count mismatch is logged above but
    // does not stop the form.
    for (std::size_t i = 0; i < SpinCells.size() && i < spinCellDatas.size(); ++i)
        if (SpinCell* cell = SpinCells[i].Get())
            cell->SetData(spinCellDatas[i]);

    // The ad button stays hidden during the spin. AfterSpin shows it if there is still something
    // to double.
    if (Engine::Button* ad = BottomSpinButton.Get())
    {
        ad->SetInteractable(true);
        ad->GetSceneObject().SetActive(false);
    }
    SetShown(startBtn.Get(), false);
    spinAfterAd();
    TLog::reward_click("spin", Level());
}

// Both buttons end up here through Close, so this is the one place where the result leaves the
// form. The flag must hold its final value before Close is called.
void LuckSpinUI::OnClose(bool isShutdown, const UserData& userData)
{
    GuiForm::OnClose(isShutdown, userData);
    // Taken out first: the opener may open another spin from its callback.
    std::shared_ptr<LuckyData> data = std::move(luckyData);
    luckyData = nullptr;
    if (data && data->CloselEvent())
        data->CloselEvent()(isLuckyToDoubleHeart);
    if (Engine::Button* ad = BottomSpinButton.Get())
        ad->SetInteractable(true);
    spinCellDatas.clear();
}

// Returns 0 when the proxy, its table or a theme for the level is missing.
int LuckSpinUI::CurrentThemeId() const
{
    const ThemeProxy* themes = ProxyManager::ThemeProxy();
    const DRTheme* current =
        themes && themes->ThemeTables() ? ThemeRotation::GetTheme(Level(), *themes->ThemeTables()) : nullptr;
    return current ? current->Id() : 0;
}

// Looks the theme up in spinCellDatas, so it has to run before OnClose clears that list. The
// callers pass 0 for a normal draw, 1 for a drawn double and 2 for a double earned by the ad. A
// theme that is not found is logged with an empty name.
void LuckSpinUI::LogThemeSpin(int unlockDouble) const
{
    const int id = CurrentThemeId();
    const ThemeData* entry = ThemeProxy::FindCurThemeById(spinCellDatas, id);
    TLog::theme_spin(Level(), entry && entry->theme ? entry->theme->Theme : std::string(),
                     isLuckyToDoubleHeart, unlockDouble);
}

void LuckSpinUI::spinAfterAd()
{
    if (Engine::Button* ad = BottomSpinButton.Get())
        ad->SetInteractable(false);
    m_Wheel.startSpinTime = TimeUtils::GetTimeStamp(true);
    const ThemeProxy* themes = ProxyManager::ThemeProxy();
    const int themeCount = themes && themes->ThemeTables() ? themes->ThemeTables()->Count() : 0;
    // The result is fixed before the wheel turns. With DoubleChance at 20 the limit is 80, so a
    // roll of 79 stays normal and a roll of 80 is double.
    isLuckyToDoubleHeart = GetWorld().GetRandom().Range(0, 100) >= 100 - DoubleChance;
    // The target id of a double is the normal id plus the number of themes. With 12 themes and
    // current theme 3, the target is 3 for normal and 15 for double.
    const int target = CurrentThemeId() + (isLuckyToDoubleHeart ? themeCount : 0);
    LogThemeSpin(isLuckyToDoubleHeart ? 1 : 0);
    // A missing cell still adds a 0, which keeps each id at the same index as its segment.
    // LandedCell relies on this when it uses the wheel's index on SpinCells.
    std::vector<int> ids;
    for (const Engine::Ref<SpinCell>& cell : SpinCells)
        ids.push_back(cell.Get() ? cell.Get()->Id() : 0);
    // The callback holds a Ref and checks it, because the form may be gone by the time the wheel
    // stops.
    GetWorld().GetRoutines().StartRoutine(*this, m_Wheel.Spin(rotateTrans, std::move(ids), target,
                                                              [self = Engine::Ref<LuckSpinUI>(this)]
                                                              {
                                                                  if (LuckSpinUI* form = self.Get())
                                                                      form->AfterSpin();
                                                              }));
}

void LuckSpinUI::AfterSpin()
{
    // Must be set before LandedCell is called below, which returns null until then.
    m_Landed = true;
    if (Engine::Button* ad = BottomSpinButton.Get())
    {
        // A double result has nothing left to gain from the ad, so the button is offered after a
        // normal one.
        ad->SetInteractable(!isLuckyToDoubleHeart);
        ad->GetSceneObject().SetActive(!isLuckyToDoubleHeart);
    }
    SetShown(startBtn.Get(), true);
    // Two yoyo loops make one pulse: 0.2 seconds up to 1.05 and 0.2 seconds back.
    if (const SpinCell* cell = LandedCell())
        Engine::Tweens::Scale(cell->GetTransform(), PulseScale, PulseSeconds)
            ->SetLoops(2, Engine::LoopType::Yoyo);
}

const SpinCell* LuckSpinUI::LandedCell() const
{
    // The range check covers a wheel that has found no segment. The returned pointer can still be
    // null if the segment's reference is empty, so callers must test it.
    if (!m_Landed || m_Wheel.spinCell < 0 || static_cast<std::size_t>(m_Wheel.spinCell) >= SpinCells.size())
        return nullptr;
    return SpinCells[static_cast<std::size_t>(m_Wheel.spinCell)].Get();
}

void LuckSpinUI::OnClickSpin()
{
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_start_spin_double_R, {}, {}, {},
                                [self = Engine::Ref<LuckSpinUI>(this)](const std::string&, const AdReward&)
                                {
                                    LuckSpinUI* form = self.Get();
                                    if (!form)
                                        return;
                                    // Set before logging and closing, since LogThemeSpin reports
                                    // the flag and OnClose hands it to the opener.
                                    form->isLuckyToDoubleHeart = true;
                                    form->LogThemeSpin(2);
                                    form->Close();
                                });
}

void LuckSpinUI::OnClickStartGame()
{
    // Closes with the result as drawn; the flag is not touched.
    Close();
}

}  // namespace Mirova
