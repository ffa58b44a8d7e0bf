// CUtility::Math: the default random source and the checked index draw.
#include "util/CUtilityMath.h"

#include "platform/engine/Random.h"
#include "platform/engine/World.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Mirova::CUtility::Math
{

const RandomRange& DefaultRandomRange()
{
    // The current world's seeded source, so a seeded run shuffles the same way every time.
    // Without a world (tools, some tests) a fixed-seed fallback keeps results repeatable.
    static const RandomRange range = [](int a, int b)
    {
        if (Engine::World* world = Engine::World::Current())
            return world->GetRandom().Range(a, b);
        static Engine::Random fallback;
        return fallback.Range(a, b);
    };
    return range;
}

int detail::DrawIndex(const RandomRange& range, int count)
{
    const int index = range(0, count);
    if (index >= 0 && index < count)
        return index;
    Engine::Log::Error(fmt::format(
        "CUtility::Math: the random source answered {0} for the range [0, {1}); clamped.", index, count));
    return std::clamp(index, 0, count - 1);
}

}  // namespace Mirova::CUtility::Math
