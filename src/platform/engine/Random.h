// The one seedable random source. Range(int a, int b) is [a, b); Range(float a, float b)
// is [a, b]. Tests can script the values the next calls answer.
#pragma once

#include <cstdint>
#include <deque>

namespace Engine
{

class Random
{
public:
    explicit Random(std::uint64_t seed = 0x6d69726f7661ULL) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t GetSeed() const { return m_Seed; }

    // Uniform in [a, b); answers a when b <= a.
    int Range(int a, int b);
    // Uniform in [a, b], both ends included.
    float Range(float a, float b);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    std::uint32_t NextUInt();

    // Scripted answers are used first, in order, by the matching Range overload. A scripted
    // int outside [a, b) is clamped into it.
    void ScriptInts(std::initializer_list<int> values) { m_ScriptedInts.insert(m_ScriptedInts.end(), values); }
    void ScriptFloats(std::initializer_list<float> values)
    {
        m_ScriptedFloats.insert(m_ScriptedFloats.end(), values);
    }
    void ClearScript()
    {
        m_ScriptedInts.clear();
        m_ScriptedFloats.clear();
    }
    std::size_t ScriptedLeft() const { return m_ScriptedInts.size() + m_ScriptedFloats.size(); }

private:
    std::uint64_t m_Seed = 0;
    std::uint64_t m_State = 0;
    std::uint64_t m_Inc = 0;
    std::deque<int> m_ScriptedInts;
    std::deque<float> m_ScriptedFloats;
};

}  // namespace Engine
