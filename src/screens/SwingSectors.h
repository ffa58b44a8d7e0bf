// SwingSectors: the sectors of a pointer that swings between Max and Min degrees (the speed
// dialog's and the success dialog's multiplier pointers). The swing is split into L equal
// sectors from Max down to Min; sector i carries the dialog's i-th rate. Standard library only.
#pragma once

#include <vector>

namespace Mirova::SwingSectors
{

inline constexpr float Max = 30.0f;
inline constexpr float Min = -30.0f;

// L + 1 borders: borders[0] = max, borders[i + 1] = max - (max - min) / L * (i + 1). Empty
// for L <= 0.
std::vector<float> Borders(int L, float max = Max, float min = Min);

// The sector of a pointer at `angle` degrees: angles above borders[0] are read as negative
// (the z angle of a transform runs 0..360, so -20 comes as 340); the first i with
// borders[i + 1] <= a < borders[i], and 0 when there is none (also with fewer than 2 borders).
int ArrowIndex(float angle, const std::vector<float>& borders);

}  // namespace Mirova::SwingSectors
