// ModelNumbers: stored members read within their ranges, with no conversion that could overflow.
#include "state/ModelNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"

namespace Mirova::ModelNumbers
{

namespace
{

using nlohmann::json;

// Turns JSON members into ints and doubles for the stored models, separating two kinds of bad
// input. A value of the wrong kind throws, which abandons the read of the whole model; a number
// outside its range is pulled to the nearer bound and logged, and reading goes on. StoredObject
// looks each member up by name and passes ints and list elements to ToInt, while Real does the
// same work for doubles. Targets are assigned only after a member has been read completely, so a
// throw leaves them as they were.
[[noreturn]] void ThrowWrongKind(const json& value, const char* wanted)
{
    // The same error nlohmann's own conversions raise for a value of the wrong kind.
    throw json::type_error::create(
        302, fmt::format("type must be {0}, but is {1}", wanted, value.type_name()), &value);
}

// Logs the JSON text of the stored value, so the number from before the clamp can still be found
// after the model is saved again.
template <typename T>
void ReportOutside(std::string_view what, const json& stored, T low, T high, T kept)
{
    Engine::Log::Warning(fmt::format("{0}: the stored value {1} is outside {2}..{3}; it is read as {4}", what,
                                     stored.dump(), low, high, kept));
}

}  // namespace

// Keeps a reference to the JSON and a view of the name, not copies, so both must outlive this
// object. MIROVA_STORED_MODEL meets this with a local object and a string literal.
StoredObject::StoredObject(const nlohmann::json& json, std::string_view model) : m_Json(json), m_Model(model)
{
    if (!json.is_object())
        ThrowWrongKind(json, "object");
}

// A member holding null is found, not absent, so it goes on to the kind checks and throws there
// instead of keeping the default.
const nlohmann::json* StoredObject::Find(const char* name) const
{
    auto it = m_Json.find(name);
    return it == m_Json.end() ? nullptr : &*it;
}

StoredObject& StoredObject::Int(const char* name, int& value, int low, int high)
{
    if (const nlohmann::json* member = Find(name))
        value = ToInt(*member, fmt::format("{0}.{1}", m_Model, name), low, high);
    return *this;
}

StoredObject& StoredObject::Real(const char* name, double& value, double low, double high)
{
    const nlohmann::json* member = Find(name);
    if (member == nullptr)
        return *this;
    if (!member->is_number())
        ThrowWrongKind(*member, "number");
    const double stored = member->get<double>();
    // NaN has to be caught before the clamp, since it compares false with both bounds and would
    // pass through unchanged.
    if (std::isnan(stored))
        ThrowWrongKind(*member, "number");
    const double kept = std::clamp(stored, low, high);
    // Exact comparison is right here: clamp hands back an in-range value untouched, so any
    // difference means a bound was applied.
    if (kept != stored)
        ReportOutside(fmt::format("{0}.{1}", m_Model, name), *member, low, high, kept);
    value = kept;
    return *this;
}

StoredObject& StoredObject::IntList(const char* name, std::vector<int>& values, int low, int high)
{
    const nlohmann::json* member = Find(name);
    if (member == nullptr)
        return *this;
    if (!member->is_array())
        ThrowWrongKind(*member, "array");
    const std::string what = fmt::format("{0}.{1}", m_Model, name);
    // Elements collect in a separate list, so a wrong kind halfway through leaves the caller's
    // values whole. With bounds 0..100, [5, 300, -2] reads as 5, 100, 0 and logs two warnings.
    std::vector<int> read;
    read.reserve(member->size());
    for (const nlohmann::json& element : *member)
        read.push_back(ToInt(element, what, low, high));
    values = std::move(read);
    return *this;
}

int ToInt(const nlohmann::json& number, std::string_view what, int low, int high)
{
    int kept = 0;
    bool outside = false;
    switch (number.type())
    {
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        {
            // Non-negative values come as unsigned and may exceed the signed 64-bit range: any
            // such value is above every int bound, so it compares as the signed top.
            const std::int64_t wide = number.is_number_unsigned()
                                          ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                number.get<std::uint64_t>(), INT64_MAX))
                                          : number.get<std::int64_t>();
            outside = wide < low || wide > high;
            // Clamping in 64 bits comes before the narrowing: 3000000000 over the full int range
            // becomes 2147483647 instead of wrapping.
            kept = static_cast<int>(std::clamp<std::int64_t>(wide, low, high));
            break;
        }
        case json::value_t::number_float:
        {
            const double stored = number.get<double>();
            if (std::isnan(stored))
                ThrowWrongKind(number, "number");
            // The bounds are tested before the fraction is cut: with low 0, -0.5 counts as outside
            // and is logged, although it also reads as 0. Inside the range, 2.9 reads as 2 without
            // a warning.
            outside = stored < low || stored > high;
            // Within the bounds the conversion is defined (it cuts a fraction toward zero).
            kept = stored < low ? low : stored > high ? high : static_cast<int>(stored);
            break;
        }
        // Booleans are a kind of their own in this library, so true throws instead of reading as
        // 1.
        default:
            ThrowWrongKind(number, "number");
    }
    if (outside)
        ReportOutside(what, number, low, high, kept);
    return kept;
}

int AddWithin(int a, int b, int low, int high)
{
    // The sum is formed in long long, where two ints cannot overflow, and then clamped: 95 + 10
    // within 0..100 gives 100. low must not exceed high.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, low, high));
}

}  // namespace Mirova::ModelNumbers
