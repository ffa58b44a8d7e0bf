// PermutationAndCombination<T>: every n-element selection of an array, unordered
// (GetCombination) or ordered (GetPermutation), in a fixed order the rival's plan draws from.
// An absent answer (nullopt) means the request cannot be met: fewer elements than asked for,
// or a slice outside the array. Header-only; no dependencies.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Mirova
{

template <class T>
class PermutationAndCombination
{
public:
    using List = std::vector<std::vector<T>>;

    // All n-element combinations of t's positions, each in ascending position order, the ones
    // with the highest last position first: 4 choose 2 gives (2,3), (1,3), (0,3), (1,2),
    // (0,2), (0,1). n = 0 gives one empty combination; none for n < 0 or n > t.size().
    static std::optional<List> GetCombination(std::span<const T> t, int n)
    {
        if (n < 0 || static_cast<std::size_t>(n) > t.size())
            return std::nullopt;
        List list;
        std::vector<int> positions(static_cast<std::size_t>(n));
        if (n == 0)
            list.emplace_back();
        else
            Combine(list, t, static_cast<int>(t.size()), n, positions);
        return list;
    }

    // For each combination in GetCombination's order, all n! orders of it.
    static std::optional<List> GetPermutation(std::span<const T> t, int n)
    {
        std::optional<List> combinations = GetCombination(t, n);
        if (!combinations)
            return std::nullopt;
        List list;
        for (std::vector<T>& combination : *combinations)
            if (combination.empty())
                list.push_back(combination);
            else
                Permute(list, combination, 0, static_cast<int>(combination.size()) - 1);
        return list;
    }

    // All orders of the whole array.
    static std::optional<List> GetPermutation(std::span<const T> t)
    {
        if (t.empty())
            return List{};
        return GetPermutation(t, 0, static_cast<int>(t.size()) - 1);
    }

    // The array once for each order of its slice [startIndex, endIndex] (the elements outside
    // the slice stay where they are); none when the slice leaves the array.
    static std::optional<List> GetPermutation(std::span<const T> t, int startIndex, int endIndex)
    {
        if (startIndex < 0 || endIndex >= static_cast<int>(t.size()))
            return std::nullopt;
        List list;
        if (startIndex > endIndex)
            return list;
        std::vector<T> work(t.begin(), t.end());
        Permute(list, work, startIndex, endIndex);
        return list;
    }

private:
    // Chooses position m - 1 of the combination among [m - 1, n - 1], highest first, and the
    // positions below it recursively from the positions under the chosen one.
    static void Combine(List& list, std::span<const T> t, int n, int m, std::vector<int>& positions)
    {
        for (int i = n; i >= m; --i)
        {
            positions[static_cast<std::size_t>(m - 1)] = i - 1;
            if (m > 1)
            {
                Combine(list, t, i - 1, m - 1, positions);
                continue;
            }
            std::vector<T> combination;
            combination.reserve(positions.size());
            for (int p : positions)
                combination.push_back(t[static_cast<std::size_t>(p)]);
            list.push_back(std::move(combination));
        }
    }

    // Swaps element startIndex with each element from startIndex to endIndex in turn,
    // recursing on the rest; the array is restored before returning.
    static void Permute(List& list, std::vector<T>& t, int startIndex, int endIndex)
    {
        if (startIndex == endIndex)
        {
            list.push_back(t);
            return;
        }
        for (int i = startIndex; i <= endIndex; ++i)
        {
            std::swap(t[static_cast<std::size_t>(startIndex)], t[static_cast<std::size_t>(i)]);
            Permute(list, t, startIndex + 1, endIndex);
            std::swap(t[static_cast<std::size_t>(startIndex)], t[static_cast<std::size_t>(i)]);
        }
    }
};

}  // namespace Mirova
