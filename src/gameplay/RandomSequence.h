// Consuming random draws of distinct elements: each draw takes a random element of what is
// left and fills its slot with the last element still in play, so the input ends up shuffled
// in an unspecified way. Header-only; depends on Engine::Random.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Random.h"

namespace Mirova
{

// `count` distinct elements of `array` in draw order (all of them when it holds fewer). For
// draw i, j = random.Range(0, len - i); the result takes array[j] and array[j] is overwritten
// by array[len - i - 1]. The input is consumed.
template <class T>
std::vector<T> GetRandomSequence(std::span<T> array, int count, Engine::Random& random)
{
    const int length = static_cast<int>(array.size());
    if (count > length)
        count = length;
    std::vector<T> result;
    if (count <= 0)
        return result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int j = random.Range(0, length - i);
        result.push_back(array[static_cast<std::size_t>(j)]);
        array[static_cast<std::size_t>(j)] = array[static_cast<std::size_t>(length - i - 1)];
    }
    return result;
}

// The same draw on a list (its elements are overwritten the same way; its length is kept).
template <class T>
std::vector<T> GetRandomSequenceList(std::vector<T>& list, int count, Engine::Random& random)
{
    return GetRandomSequence(std::span<T>(list), count, random);
}

}  // namespace Mirova
