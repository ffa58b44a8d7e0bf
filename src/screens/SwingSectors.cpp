#include "screens/SwingSectors.h"

namespace Mirova::SwingSectors
{

std::vector<float> Borders(int L, float max, float min)
{
    std::vector<float> borders;
    if (L <= 0)
        return borders;
    borders.reserve(static_cast<std::size_t>(L) + 1);
    borders.push_back(max);
    const float step = (max - min) / static_cast<float>(L);
    for (int i = 0; i < L; ++i)
        borders.push_back(max - step * static_cast<float>(i + 1));
    return borders;
}

int ArrowIndex(float angle, const std::vector<float>& borders)
{
    if (borders.size() < 2)
        return 0;
    const float a = angle <= borders.front() ? angle : angle - 360.0f;
    for (std::size_t i = 0; i + 1 < borders.size(); ++i)
        if (borders[i + 1] <= a && a < borders[i])
            return static_cast<int>(i);
    return 0;
}

}  // namespace Mirova::SwingSectors
