// Draws its object with a list of materials. The list is shared: several renderers (and a
// material asset) may hold the same Material, and a change to it shows on all of them.
// GetMaterials() is how a renderer gets materials of its own: it replaces every shared entry
// with a copy once, and answers the copies from then on. The window renderer draws the object
// as the sprite named like the object, tinted by material 0.
//
// Template field: "materials": [{"name", "color", "texture"}, ...] (see Material.h).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace Engine
{

class MeshRenderer final : public Component
{
    MIROVA_COMPONENT(MeshRenderer)

public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    void VisitFields(FieldVisitor& v) override;

    // This renderer's own copies (made now for every entry not copied yet; a null entry stays null).
    const MaterialList& GetMaterials();
    const MaterialList& GetSharedMaterials() const { return m_Materials; }
    // The first material, or null.
    std::shared_ptr<Material> GetSharedMaterial() const;
    std::size_t GetMaterialCount() const { return m_Materials.size(); }
    // Uses these materials as they are (shared with whoever else holds them).
    void SetSharedMaterials(MaterialList materials);
    // Replaces entry `index`, growing the list with empty entries when it is shorter.
    void SetSharedMaterial(std::size_t index, std::shared_ptr<Material> material);
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(0, std::move(material)); }

private:
    MaterialList m_Materials;
    std::vector<bool> m_Owned;  // per entry: a copy made by GetMaterials()
};

}  // namespace Engine
