// The graphics quality level the game asks for. The renderer reads it; there are six levels,
// 0 (fastest) to 5 (best). Process-wide, main thread only.
#pragma once

namespace Engine
{

class QualitySettings
{
public:
    static constexpr int kLevelCount = 6;
    static constexpr int kDefaultLevel = kLevelCount - 1;

    // A level outside 0..5 is clamped into it (logged). applyExpensiveChanges: switch costly
    // settings (anti-aliasing and the like) now rather than when it is cheap to.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int GetQualityLevel() { return s_Level; }
    // How the last level change was asked to apply its costly settings.
    static bool WereExpensiveChangesApplied() { return s_ApplyExpensiveChanges; }

private:
    inline static int s_Level = kDefaultLevel;
    inline static bool s_ApplyExpensiveChanges = true;
};

}  // namespace Engine
