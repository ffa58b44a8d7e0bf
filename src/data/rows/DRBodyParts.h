// DRBodyParts: every wearable piece. After parsing it holds one derived (key, value) pair,
// (2, SelectBody2), read through GetSelectBody / GetSelectBodyAt.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRBODYPARTS_COLUMNS(C) \
    C(int, BodyPartType)              \
    C(int, Theme)                     \
    C(std::string, ObjectName)        \
    C(bool, SelectBody2)              \
    C(std::string, ImageName)         \
    C(bool, NoPants)                  \
    C(int, BelongItem)                \
    C(int, WalkType)                  \
    C(bool, HideWhenFinish)           \
    C(bool, CanWearHat)               \
    C(std::vector<int>, MutuallyExclusive)

class DRBodyParts final : public DataRow<DRBodyParts>
{
public:
    MIROVA_DATA_ROW(DRBodyParts, "BodyParts", MIROVA_DRBODYPARTS_COLUMNS)

    // Throws std::out_of_range "GetSelectBody with invalid id '{0}'." for an id with no pair.
    bool GetSelectBody(int id) const;
    // Throws std::out_of_range "GetSelectBodyAt with invalid index '{0}'." outside the array.
    bool GetSelectBodyAt(int index) const;
    int SelectBodyCount() const { return static_cast<int>(m_SelectBody.size()); }

    void AfterParse() { GeneratePropertyArray(); }
    void GeneratePropertyArray();

private:
    // One pair today; a fixed array keeps table loads free of a heap block per row.
    std::array<std::pair<int, bool>, 1> m_SelectBody{{{2, false}}};
};

}  // namespace Mirova
