// How the result dialogs write their numbers: amounts as the pattern "#.##" (at most two
// decimals, no trailing zeros, no leading zero: 37.5 -> "37.5", 450 -> "450", 0.5 -> ".5",
// 0 -> "") and shares as "0%" (0.333 -> "33%"); halves round away from zero. Standard library
// and fmt only.
#pragma once

#include <string>

namespace Mirova::ResultFormat
{

std::string Amount(double value);
std::string Percent(double share);

}  // namespace Mirova::ResultFormat
