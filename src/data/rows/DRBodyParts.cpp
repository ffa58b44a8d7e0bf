/*
 * Copies the parsed SelectBody2 column into a one-pair array and answers lookups by key or by
 * position. GeneratePropertyArray has to run before the lookups, which otherwise see the initial
 * pair (2, false).
 */
#include "data/rows/DRBodyParts.h"

namespace Mirova
{

void DRBodyParts::GeneratePropertyArray() { m_SelectBody = {{{2, SelectBody2}}}; }

bool DRBodyParts::GetSelectBody(int id) const
{
    for (const auto& [key, value] : m_SelectBody)
        if (key == id)
            return value;
    throw std::out_of_range("GetSelectBody with invalid id '" + std::to_string(id) + "'.");
}

bool DRBodyParts::GetSelectBodyAt(int index) const
{
    if (index < 0 || index >= SelectBodyCount())
        throw std::out_of_range("GetSelectBodyAt with invalid index '" + std::to_string(index) + "'.");
    return m_SelectBody[static_cast<std::size_t>(index)].second;
}

}  // namespace Mirova
