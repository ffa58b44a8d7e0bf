/*
 * Records the requested level and the expensive-changes flag in shared statics for the getters to
 * answer; no graphics setting is touched here.
 */
#include "platform/engine/QualitySettings.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace Engine
{

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges)
{
    // 9 becomes 5, and -1 becomes 0.
    const int clamped = std::clamp(level, 0, kLevelCount - 1);
    if (clamped != level)
        Log::Warning("QualitySettings: quality level " + std::to_string(level) + " does not exist; using " +
                     std::to_string(clamped) + ".");
    s_Level = clamped;
    s_ApplyExpensiveChanges = applyExpensiveChanges;
}

}  // namespace Engine
