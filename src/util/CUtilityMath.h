// CUtility::Math: list randomisation (shuffle, random pick). The random source is a range
// callback answering an integer in [a, b); by default the process-wide source below.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Mirova::CUtility::Math
{

// An integer in [a, b), b excluded.
using RandomRange = std::function<int(int a, int b)>;

// The default source of the two operations below: the current world's random source.
const RandomRange& DefaultRandomRange();

namespace detail
{
// range(0, count), checked: a source answering outside [0, count) is logged and clamped.
// count must be at least 1.
int DrawIndex(const RandomRange& range, int count);
}  // namespace detail

// For each index i from 0 to n-1 in turn, swaps element i with the one at an index drawn from
// [0, n) (i itself included).
template <typename T>
void ShuffleList(std::vector<T>& list, const RandomRange& range = DefaultRandomRange())
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
    {
        using std::swap;
        swap(list[i], list[detail::DrawIndex(range, count)]);
    }
}

// Nothing for an empty list; the only element of a one-element list without a draw; otherwise
// the element at an index drawn from [0, n).
template <typename T>
std::optional<T> RandomFromList(const std::vector<T>& list, const RandomRange& range = DefaultRandomRange())
{
    if (list.empty())
        return std::nullopt;
    if (list.size() == 1)
        return list.front();
    return list[detail::DrawIndex(range, static_cast<int>(list.size()))];
}

// Nothing for an absent list.
template <typename T>
std::optional<T> RandomFromList(const std::vector<T>* list, const RandomRange& range = DefaultRandomRange())
{
    if (list == nullptr)
        return std::nullopt;
    return RandomFromList(*list, range);
}

}  // namespace Mirova::CUtility::Math
