// GamePropsInnerUI: the attack list of the main form, shown after a won level; the player picks
// the attack prop the winner uses in the end show. Four props are offered (owned ones first, the
// last-used one leading; props not owned can be unlocked by ad); left alone for 3 s (the bar
// shrinks, and stands while an ad shows) the list sends its first prop. It sends once, then
// hides. Depends on InnerForm, SlotList, GamePropItem, the attack-prop table, the item and user
// proxies and the level controller.
//
// Template fields: grid (the cells' container), temp (the cell template), process (the
// countdown bar, ProcessWidth wide when full).
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/InnerForm.h"
#include "util/SlotList.h"

namespace Engine
{
class Random;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class DRGameProp;
class GamePropItem;

class GamePropsInnerUI final : public InnerForm
{
    MIROVA_COMPONENT(GamePropsInnerUI)

public:
    static constexpr float CountdownSeconds = 3.0f;
    static constexpr float ProcessWidth = 260.0f;
    static constexpr int OfferedCount = 4;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;

    // After a won level (through the main form's ShowKickList): the offer, the full bar, 3 s.
    void ShowKickList();
    // Once per list: PlayerManager.SelectGameProp with the row of `id`, then the list hides.
    void SendPlaySettlementAni(int id);

    // The ids offered, by the draw rules: `props` in table order, `owned` what the player has,
    // `lastUsed` the last-used prop; random draws from `random`.
    static std::vector<int> DrawOffer(const std::vector<int>& props, const std::function<bool(int)>& owned,
                                      int lastUsed, Engine::Random& random);

    // Without a list: the last-used prop (UserProxy.SelectingAni) when owned, else the first owned
    // prop in table order; null without the table, the proxies or an owned prop.
    static const DRGameProp* DefaultProp();
    // PlayerManager.SelectGameProp with DefaultProp (logged when there is none or no level).
    static void SendDefaultChoice();

    bool IsSended() const { return isSended; }
    bool IsAd() const { return isAd; }
    float ShowToggle() const { return showToggle; }
    int SelectingMove() const { return selectingMove; }
    const SlotList<GamePropItem>& Slots() const { return slotList; }

    Engine::Ref<Engine::SceneObject> grid;
    Engine::Ref<GamePropItem> temp;
    Engine::Ref<Engine::RectTransform> process;

protected:
    void Update() override;

private:
    void RefreshUI();
    void OnSelect(int id);
    void SetProcess(float secondsLeft);

    SlotList<GamePropItem> slotList;
    bool m_SlotsReady = false;
    bool isSended = true;  // nothing to send before the first ShowKickList
    bool isAd = false;
    float showToggle = 0;
    int selectingMove = 0;
};

}  // namespace Mirova
