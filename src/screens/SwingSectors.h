// The swinging pointer's sectors, shared by the dialogs whose pointer swings over a row of
// multipliers: the swing from `max` down to `min` degrees is cut into equal sectors, the first at
// `max`. Pure functions; standard library only.
#pragma once

#include <vector>

namespace Mirova
{

// count + 1 borders from `max` down to `min`: borders[0] = max, borders[i] = max - (max - min)/count·i.
// Empty for a count below 1.
std::vector<float> SectorBorders(int count, float max, float min);

// The sector of a pointer at `angle` (a z angle, 0..360; above the first border it is read as
// angle - 360): the first i with borders[i+1] <= a < borders[i], and 0 when there is none.
int ArrowIndex(float angle, const std::vector<float>& borders);

}  // namespace Mirova
