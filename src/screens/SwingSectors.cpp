// The swinging pointer's sectors.
#include "screens/SwingSectors.h"

namespace Mirova
{

// Cuts the swing into equal steps. Five rates between 30 and -30 give a step of 12 and the borders
// 30, 18, 6, -6, -18, -30.
std::vector<float> SectorBorders(int count, float max, float min)
{
    std::vector<float> borders;
    if (count < 1)
        return borders;
    borders.reserve(static_cast<std::size_t>(count) + 1);
    borders.push_back(max);
    const float step = (max - min) / static_cast<float>(count);
    for (int i = 1; i <= count; ++i)
        borders.push_back(max - step * static_cast<float>(i));
    return borders;
}

int ArrowIndex(float angle, const std::vector<float>& borders)
{
    if (borders.empty())
        return 0;
    // With those borders, 350 reads as -10 and falls in sector 3, from -18 up to -6.
    const float a = angle <= borders.front() ? angle : angle - 360.0f;
    for (std::size_t i = 0; i + 1 < borders.size(); ++i)
        if (borders[i + 1] <= a && a < borders[i])
            return static_cast<int>(i);
    // Upper bounds are exclusive, so exactly `max` lands here.
    return 0;
}

}  // namespace Mirova
