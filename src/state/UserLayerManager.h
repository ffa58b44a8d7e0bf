// UserLayerManager: sorts the player into a segment by level (for analytics) and paces an
// interstitial after the dressing room has been closed a number of times. Reads the user proxy
// through ProxyManager and listens to the game's event bus from creation to destruction.
#pragma once

#include <string>
#include <string_view>

#include "shell/Enums.h"
#include "shell/EventEntity.h"
#include "util/Singleton.h"

namespace Mirova
{

class UserLayerManager : public Singleton<UserLayerManager>
{
public:
    // Settings int: how many times the dressing-room form has closed.
    static constexpr std::string_view kDressingRoomCloseKey = "FormCloseForm_DressingRoomUI";

    // Creates the instance (which starts listening for form closes); nothing else to do.
    static void Init();

    // By the user proxy's Level (1 while there is none): below 7 GradeA, 7 to 20 GradeB, above GradeC.
    Mirova::UserGrade UserGrade() const;
    // "A", "B", "C" for the three grades, "N" for any other value.
    std::string UserLayerName() const;
    static std::string UserLayerName(Mirova::UserGrade grade);

    // Listener of the form-closed event (args[0]: the form type as an int). A close of the
    // dressing room adds one to the stored count c; with the A/B pacing value m of 1, 2 or 3 and
    // c a multiple of m, an interstitial is requested (walk_level_back_F, ValTypeDressuproom).
    // The count is written to the settings store and becomes durable at its next save.
    void OnUGUIFormClose(const EventArgs& args);

    ~UserLayerManager();

private:
    friend class Singleton<UserLayerManager>;
    UserLayerManager();

    EventDelegate m_OnFormClose;
};

}  // namespace Mirova
