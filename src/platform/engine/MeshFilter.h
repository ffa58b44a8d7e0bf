// The mesh of a scene object: a shared record of its vertex count and vertex colours, which
// effects change (fades write alpha into it) and a renderer reads. Template fields:
//   { "type": "MeshFilter", "vertexCount": 4,
//     "vertexColors": ["#FFFFFF", "#FF000080", [1, 1, 1, 0.5], ...] }   (optional)
// A copy of the object gets its own record holding the same values.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

struct Mesh
{
    int vertexCount = 0;
    // Empty, or one colour per vertex.
    std::vector<Color> colors;
};

class MeshFilter final : public Component
{
    MIROVA_COMPONENT(MeshFilter)

public:
    MeshFilter();

    // A wrong-shaped colour list, or one whose length is not the vertex count, is logged and
    // the mesh keeps no colours.
    void VisitFields(FieldVisitor& v) override;

    // Never null: every holder of the pointer sees the changes made through it.
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_SharedMesh; }
    // Null gives the filter a fresh empty record.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> m_SharedMesh;
};

}  // namespace Engine
