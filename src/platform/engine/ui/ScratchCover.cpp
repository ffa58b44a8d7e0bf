/*
 * Turns pointer strokes into erased cells of a grid and rebuilds the element's mesh without them.
 * The pointer handlers pass screen points to Scratch, which converts them to local space and calls
 * EraseStroke; that marks cells in m_Erased, and ModifyMesh then emits quads for the cells still
 * covered. The mask is allocated late, by EnsureMask, so strokes and the mesh pass call it before
 * they index the cells. m_ErasedCount changes together with the cells, so the erased share needs
 * no scan.
 */
#include "platform/engine/ui/ScratchCover.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
// The squared distance from p to the segment a-b.
float SegmentDistanceSquared(Vector2 p, Vector2 a, Vector2 b)
{
    const Vector2 ab = b - a;
    const float length = ab.x * ab.x + ab.y * ab.y;
    float t = 0;
    // A press gives a == b and a zero length; t then stays 0 and the distance is taken to a, with
    // no division by zero. Clamping t rounds off the stroke's ends: for a (0, 0), b (10, 0), p
    // (13, 4), t is 1.3, cut to 1, and the result is 9 + 16 = 25.
    if (length > 0)
        t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length, 0.0f, 1.0f);
    const Vector2 d = p - (a + ab * t);
    return d.x * d.x + d.y * d.y;
}
}  // namespace

void ScratchCover::VisitFields(FieldVisitor& v)
{
    BaseMeshEffect::VisitFields(v);
    v.Field("maskColumns", m_MaskColumns);
    v.Field("maskRows", m_MaskRows);
    v.Field("brushRadius", m_BrushRadius);
    v.Field("Operation", m_Operation);
}

void ScratchCover::SetMaskSize(int columns, int rows)
{
    m_MaskColumns = std::max(1, columns);
    m_MaskRows = std::max(1, rows);
    // Emptying is enough: the next stroke or reset allocates the mask at its new size through
    // EnsureMask.
    m_Erased.clear();
    m_ErasedCount = 0;
}

void ScratchCover::EnsureMask()
{
    // A template may carry any numbers; the mask never has fewer than one cell.
    m_MaskColumns = std::max(1, m_MaskColumns);
    m_MaskRows = std::max(1, m_MaskRows);
    const auto cells = static_cast<std::size_t>(m_MaskColumns) * static_cast<std::size_t>(m_MaskRows);
    // A cleared mask has size 0 and cells is at least 1, so it is refilled here. The count must
    // fall to 0 along with the cells.
    if (m_Erased.size() != cells)
    {
        m_Erased.assign(cells, 0);
        m_ErasedCount = 0;
    }
}

int ScratchCover::EraseStroke(Vector2 from, Vector2 to)
{
    EnsureMask();
    const Rect rect = GetSceneObject().GetComponent<RectTransform>()->GetRect();
    // The cell sizes below serve as divisors, so an element without area ends here.
    if (rect.width <= 0 || rect.height <= 0)
        return 0;
    const float cellWidth = rect.width / static_cast<float>(m_MaskColumns);
    const float cellHeight = rect.height / static_cast<float>(m_MaskRows);
    const float radius = m_BrushRadius;
    // Only the cells of the stroke's bounding box, widened by the brush, can be reached.
    const float left = std::min(from.x, to.x) - radius, right = std::max(from.x, to.x) + radius;
    const float bottom = std::min(from.y, to.y) - radius, top = std::max(from.y, to.y) + radius;
    // floor, unlike a plain cast, keeps points left of the rectangle negative: a right end at -0.5
    // cells gives c1 = -1 and an empty loop, where a cast would give column 0.
    const int c0 = std::max(0, static_cast<int>(std::floor((left - rect.x) / cellWidth)));
    const int c1 = std::min(m_MaskColumns - 1, static_cast<int>(std::floor((right - rect.x) / cellWidth)));
    // Row 0 is the top edge: rows count down from YMax.
    const int r0 = std::max(0, static_cast<int>(std::floor((rect.YMax() - top) / cellHeight)));
    // The row axis is flipped, so the stroke's bottom gives the last row: with YMax 50 and cells
    // 10 high, a bottom of 20 gives row 3.
    const int r1 =
        std::min(m_MaskRows - 1, static_cast<int>(std::floor((rect.YMax() - bottom) / cellHeight)));
    const float radiusSquared = radius * radius;
    int erased = 0;
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column)
        {
            std::uint8_t& cell = m_Erased[static_cast<std::size_t>(row) * m_MaskColumns + column];
            // Skipping erased cells makes each count once, however often strokes cross it.
            if (cell)
                continue;
            // Only the centre is tested, so a brush smaller than a cell can pass over it and erase
            // nothing.
            const Vector2 centre{rect.x + (static_cast<float>(column) + 0.5f) * cellWidth,
                                 rect.YMax() - (static_cast<float>(row) + 0.5f) * cellHeight};
            if (SegmentDistanceSquared(centre, from, to) <= radiusSquared)
            {
                cell = 1;
                ++erased;
            }
        }
    // The total is updated before the event, because GetErasedFraction reads it.
    m_ErasedCount += erased;
    if (erased > 0)
        onErased.Invoke(GetErasedFraction());
    return erased;
}

void ScratchCover::ResetScratchCard()
{
    EnsureMask();
    std::fill(m_Erased.begin(), m_Erased.end(), std::uint8_t{0});
    m_ErasedCount = 0;
}

float ScratchCover::GetErasedFraction() const
{
    // The field values may still be below 1 here, as EnsureMask may not have run yet; the max
    // calls keep the divisor above zero.
    const auto cells = static_cast<float>(std::max(1, m_MaskColumns) * std::max(1, m_MaskRows));
    return std::clamp(static_cast<float>(m_ErasedCount) / cells, 0.0f, 1.0f);
}

bool ScratchCover::IsErased(int column, int row) const
{
    if (column < 0 || row < 0 || column >= m_MaskColumns || row >= m_MaskRows || m_Erased.empty())
        return false;
    return m_Erased[static_cast<std::size_t>(row) * m_MaskColumns + column] != 0;
}

void ScratchCover::Scratch(Vector2 fromScreen, Vector2 toScreen)
{
    const auto* rect = GetSceneObject().GetComponent<RectTransform>();
    Vector2 from, to;
    if (!m_Operation || !rect || !rect->ScreenPointToLocalPoint(fromScreen, from) ||
        !rect->ScreenPointToLocalPoint(toScreen, to))
        return;
    EraseStroke(from, to);
}

void ScratchCover::OnPointerDown(PointerEventData& data)
{
    // A press is a stroke of zero length and erases a disc around the point.
    if (data.button == 0)
        Scratch(data.position, data.position);
}

void ScratchCover::OnInitializePotentialDrag(PointerEventData& data)
{
    // Scratching starts with the first move, not past the drag threshold.
    data.useDragThreshold = false;
}

void ScratchCover::OnDrag(PointerEventData& data)
{
    if (data.button == 0)
        Scratch(data.position - data.delta, data.position);
}

void ScratchCover::ModifyMesh(const Graphic& /*graphic*/, std::vector<UIVertex>& triangles)
{
    // With nothing erased the image keeps the mesh it came with, and an unallocated mask is never
    // read.
    if (triangles.empty() || m_ErasedCount == 0)
        return;
    EnsureMask();
    // The cells are laid over the mesh's bounds, which for a simple image is its rectangle; the
    // texture coordinates follow the renderer's: (0, 0) at the top-left corner.
    float x0 = triangles[0].position.x, x1 = x0, y0 = triangles[0].position.y, y1 = y0;
    for (const UIVertex& v : triangles)
    {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    const float width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0)
        return;
    // Copied by value, since clear() below destroys the vertex it comes from. The first vertex's
    // colour is used for the whole rebuilt mesh.
    const Color color = triangles[0].color;
    auto vertex = [&](float x, float y) -> UIVertex {
        return {{x, y}, {(x - x0) / width, 1 - (y - y0) / height}, color};
    };
    triangles.clear();
    const float cellWidth = width / static_cast<float>(m_MaskColumns);
    const float cellHeight = height / static_cast<float>(m_MaskRows);
    for (int row = 0; row < m_MaskRows; ++row)
    {
        const float top = y1 - static_cast<float>(row) * cellHeight, bottom = top - cellHeight;
        int column = 0;
        while (column < m_MaskColumns)
        {
            if (m_Erased[static_cast<std::size_t>(row) * m_MaskColumns + column])
            {
                ++column;
                continue;
            }
            // Covered neighbours merge into one quad, from first up to but not including column.
            // In a row of 6 with column 2 erased, the runs are 0..1 and 3..5, so two quads replace
            // five.
            const int first = column;
            while (column < m_MaskColumns &&
                   !m_Erased[static_cast<std::size_t>(row) * m_MaskColumns + column])
                ++column;
            const float left = x0 + static_cast<float>(first) * cellWidth;
            const float right = x0 + static_cast<float>(column) * cellWidth;
            const UIVertex bl = vertex(left, bottom), tl = vertex(left, top), tr = vertex(right, top),
                           br = vertex(right, bottom);
            triangles.insert(triangles.end(), {bl, tl, tr, bl, tr, br});
        }
    }
}

}  // namespace Engine
