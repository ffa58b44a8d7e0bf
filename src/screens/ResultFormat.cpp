// The result dialogs' number patterns.
#include "screens/ResultFormat.h"

#include <cmath>

#include <fmt/format.h>

namespace Mirova::ResultFormat
{

std::string Amount(double value)
{
    if (!std::isfinite(value))
        return {};
    const double rounded = std::round(value * 100.0) / 100.0;
    std::string text = fmt::format("{:.2f}", std::fabs(rounded));
    // The loop stops at the dot, so 450.00 becomes 450. and then 450, keeping the zero of the
    // whole part; 0.00 ends as 0, which the next step empties.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (text.rfind("0", 0) == 0)
        text.erase(0, 1);
    // The sign goes on last; -0.004 rounds to zero and gives an empty string, not a lone minus.
    return rounded < 0 && !text.empty() ? "-" + text : text;
}

std::string Percent(double share)
{
    if (!std::isfinite(share))
        return "0%";
    return fmt::format("{}%", static_cast<long long>(std::round(share * 100.0)));
}

}  // namespace Mirova::ResultFormat
