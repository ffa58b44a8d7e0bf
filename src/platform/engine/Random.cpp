// PCG32 (O'Neill): small, fast and the same sequence on every platform for a given seed,
// which the autoplay bot and replays rely on.
#include "platform/engine/Random.h"

#include <algorithm>

namespace Engine
{

void Random::Seed(std::uint64_t seed)
{
    m_Seed = seed;
    m_State = 0;
    m_Inc = (seed << 1u) | 1u;
    NextUInt();
    m_State += seed ^ 0x853c49e6748fea9bULL;
    NextUInt();
}

std::uint32_t Random::NextUInt()
{
    std::uint64_t old = m_State;
    m_State = old * 6364136223846793005ULL + m_Inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b)
{
    if (!m_ScriptedInts.empty())
    {
        int v = m_ScriptedInts.front();
        m_ScriptedInts.pop_front();
        return b <= a ? a : std::clamp(v, a, b - 1);
    }
    if (b <= a)
        return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-shift with rejection: unbiased.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span)
    {
        auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold)
        {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float a, float b)
{
    if (!m_ScriptedFloats.empty())
    {
        float v = m_ScriptedFloats.front();
        m_ScriptedFloats.pop_front();
        return std::clamp(v, std::min(a, b), std::max(a, b));
    }
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    float unit = static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1u);
    return a + (b - a) * unit;
}

}  // namespace Engine
