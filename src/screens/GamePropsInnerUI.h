// GamePropsInnerUI: the attack list of the main form, shown after a won level; the player picks
// the attack prop the winner uses in the end show. Until the list is built it sends its default
// choice at once: the last-used prop when the player owns it, else the first owned one (what the
// full list sends when its countdown runs out untouched). Depends on InnerForm, the attack-prop
// table, the item and user proxies and the level controller.
#pragma once

#include "ui/InnerForm.h"

namespace Mirova
{

class DRGameProp;

class GamePropsInnerUI final : public InnerForm
{
    MIROVA_COMPONENT(GamePropsInnerUI)

public:
    // After a won level (through the main form's ShowKickList).
    void ShowKickList();

    // The last-used prop (UserProxy.SelectingAni) when owned, else the first owned prop in table
    // order; null without the table, the proxies or an owned prop.
    static const DRGameProp* DefaultProp();
    // PlayerManager.SelectGameProp with DefaultProp (logged when there is none or no level).
    static void SendDefaultChoice();
};

}  // namespace Mirova
