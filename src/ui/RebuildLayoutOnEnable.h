// RebuildLayoutOnEnable: each time it is enabled it waits for the end of the frame, then forces
// a layout pass of its element's canvas tree (every auto-sized element under it is measured
// again) and brings every canvas of the world up to date, so a panel filled during the frame
// shows laid out in that frame. The wait stops with the component. Depends on UILayout and
// the routines.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Mirova
{

class RebuildLayoutOnEnable final : public Engine::Component
{
    MIROVA_COMPONENT(RebuildLayoutOnEnable)

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine RebuildAtEndOfFrame();
};

}  // namespace Mirova
