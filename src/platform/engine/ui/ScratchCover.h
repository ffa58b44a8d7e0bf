// An erasable cover over a UI element: it sits beside the element's Image (the cover art) and
// lays a mask of maskColumns x maskRows cells over the element's rectangle. While Operation is
// on, a press or a drag erases every cell whose centre lies within brushRadius (canvas units) of
// the stroke, from the pointer's previous point to its new one, so a fast drag leaves no gaps.
// As a mesh effect it makes the renderer draw only the cells still covered, so whatever lies
// under the element shows through the erased ones. Every stroke that erases a cell reports the
// erased share of all cells (0..1) through onErased. Depends on MeshEffect, EventHandlers,
// RectTransform and UIEvent.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/MeshEffect.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class ScratchCover final : public BaseMeshEffect,
                           public IPointerDownHandler,
                           public IInitializePotentialDragHandler,
                           public IDragHandler
{
    MIROVA_COMPONENT(ScratchCover)

public:
    // The erased share after a stroke that erased something.
    UIEvent<float> onErased;

    void VisitFields(FieldVisitor& v) override;

    // Whether the pointer scratches; off, presses and drags change nothing.
    bool GetOperation() const { return m_Operation; }
    void SetOperation(bool operation) { m_Operation = operation; }
    int GetMaskColumns() const { return m_MaskColumns; }
    int GetMaskRows() const { return m_MaskRows; }
    // At least one cell each way; a change restores the full cover.
    void SetMaskSize(int columns, int rows);
    float GetBrushRadius() const { return m_BrushRadius; }
    void SetBrushRadius(float radius) { m_BrushRadius = radius < 0 ? 0 : radius; }

    // Erases along the segment between two points of the element's own space (canvas units,
    // origin at the pivot, y up), whatever Operation says; answers how many cells it erased.
    // Reports through onErased when that is more than none.
    int EraseStroke(Vector2 from, Vector2 to);
    // Restores the full cover (reports nothing).
    void ResetScratchCard();

    // Erased cells over all cells, 0..1.
    float GetErasedFraction() const;
    int GetErasedCount() const { return m_ErasedCount; }
    // Column 0 is the left edge, row 0 the top edge; false outside the mask.
    bool IsErased(int column, int row) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Replaces the image's mesh with one quad per run of covered cells in each row.
    void ModifyMesh(const Graphic& graphic, std::vector<UIVertex>& triangles) override;

private:
    void EnsureMask();
    void Scratch(Vector2 fromScreen, Vector2 toScreen);

    int m_MaskColumns = 60;
    int m_MaskRows = 60;
    float m_BrushRadius = 36;
    bool m_Operation = false;
    // Row-major from the top-left cell; 1 = erased. Run-time state, never a template field.
    std::vector<std::uint8_t> m_Erased;
    int m_ErasedCount = 0;
};

}  // namespace Engine
