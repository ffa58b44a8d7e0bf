/*
 * Keeps a renderer's material list and decides when a shared material must be copied. Two lists
 * run in step: the material pointers, and a flag per entry telling whether GetMaterials() already
 * made a private copy. The setters clear the flag, so a newly set material is shared until
 * GetMaterials() is next called.
 */
#include "platform/engine/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Engine
{

void MeshRenderer::VisitFields(FieldVisitor& v)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& material : m_Materials)
        list.push_back(material ? material->ToJson() : nlohmann::json(nullptr));
    const nlohmann::json before = list;
    v.Field("materials", list);
    // An unchanged list keeps the existing pointers and flags. Rebuilding from JSON would break
    // sharing and lose the float parameters, which the JSON form leaves out.
    if (list == before)
        return;
    if (!list.is_array())
    {
        Log::Warning("MeshRenderer on '" + GetSceneObject().GetPath() +
                     "': field 'materials' should be a list of materials; kept its default");
        return;
    }
    MaterialList materials;
    for (const nlohmann::json& entry : list)
    {
        if (entry.is_null())
        {
            // Empty and unreadable entries keep their place as null, so later materials keep their
            // index.
            materials.push_back(nullptr);
            continue;
        }
        std::string error;
        auto material = Material::FromJson(entry, &error);
        if (!material)
            Log::Warning("MeshRenderer on '" + GetSceneObject().GetPath() + "': " + error +
                         "; that entry is left empty");
        materials.push_back(material ? std::make_shared<Material>(std::move(*material)) : nullptr);
    }
    SetSharedMaterials(std::move(materials));
}

const MeshRenderer::MaterialList& MeshRenderer::GetMaterials()
{
    for (std::size_t i = 0; i < m_Materials.size(); ++i)
    {
        // Owned entries are skipped, so repeated calls return the same copies and edits to them
        // last.
        if (m_Owned[i] || !m_Materials[i])
            continue;
        m_Materials[i] = std::make_shared<Material>(*m_Materials[i]);
        m_Owned[i] = true;
    }
    return m_Materials;
}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial() const
{
    // Makes no copy, so changing the result can affect other renderers.
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void MeshRenderer::SetSharedMaterials(MaterialList materials)
{
    m_Materials = std::move(materials);
    // Both lists must stay equally long, because GetMaterials() indexes them together.
    m_Owned.assign(m_Materials.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material)
{
    if (index >= m_Materials.size())
    {
        // With one material, setting index 3 gives four entries, where 1 and 2 are null.
        m_Materials.resize(index + 1);
        m_Owned.resize(index + 1, false);
    }
    m_Materials[index] = std::move(material);
    m_Owned[index] = false;
}

}  // namespace Engine
