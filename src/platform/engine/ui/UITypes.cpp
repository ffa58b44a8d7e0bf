/*
 * Words the log lines for UI fields; putting the old enum value back is left to the caller.
 */
#include "platform/engine/ui/UITypes.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Engine::detail
{

std::string DescribeComponent(const Component& component)
{
    return "'" + component.GetSceneObject().GetPath() + "' " + component.GetTypeName();
}

void ReportBadEnum(const Component& component, const char* name, int raw, int last, int kept)
{
    // Raw 9 for a TextAnchor that held 4 reads: has no value 9 (0..8); kept 4.
    Log::Warning(DescribeComponent(component) + ": field '" + name + "' has no value " + std::to_string(raw) +
                 " (0.." + std::to_string(last) + "); kept " + std::to_string(kept));
}

}  // namespace Engine::detail
