/*
 * Shows a long list with a small pool of row objects, choosing which indices need one from the
 * content's scroll offset. Count changes, position changes, refreshes and the per-frame update all
 * go through Layout, which guards LayoutRows against re-entry. That pass drops dead rows, computes
 * the visible range, frees the rows outside it, and then gives free or new rows to the indices
 * that have none. The pool m_Rows is the shared state: an index of -1 marks a row as free, and
 * other values name the item it shows.
 */
#include "platform/engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{

ListView::Range ListView::VisibleRange(float scroll, float viewHeight, float itemHeight, float spacing,
                                       int itemCount)
{
    const float cell = itemHeight + spacing;
    // These checks keep the divisions below meaningful: a zero or negative cell, or a NaN or
    // infinite scroll, gives an empty range.
    if (itemCount <= 0 || cell <= 0 || viewHeight <= 0 || !std::isfinite(scroll))
        return {};
    // A row is on screen when any of its height (not the spacing under it) is inside the view.
    const float top = scroll;
    const float bottom = scroll + viewHeight;
    // Cell numbers are clamped before they become ints: a content moved far away (more cells
    // than an int counts) must show nothing rather than overflow into every row.
    const auto cellAt = [&](double y, bool up)
    {
        const double n = up ? std::ceil(y / cell) : std::floor(y / cell);
        // The limits lie just outside the valid indices, so a view wholly above or below the rows
        // still ends with first > last.
        return static_cast<int>(std::clamp(n, -1.0, static_cast<double>(itemCount) + 1));
    };
    // With height 50, spacing 10 and a view of 100 scrolled by 130, first is floor(130 / 60) = 2
    // and last is ceil(230 / 60) - 1 = 3. Scrolled by 170, row 2 ends exactly at the top, so first
    // moves on to 3.
    const int first = std::max(0, cellAt(top, false));
    const int last = std::min(itemCount - 1, cellAt(bottom, true) - 1);
    Range range{first, last};
    // The row at `first` may show only its spacing.
    if (range.first <= range.last && static_cast<float>(range.first) * cell + itemHeight <= top)
        ++range.first;
    if (range.first > range.last)
        return {};
    return range;
}

void ListView::VisitFields(FieldVisitor& v)
{
    v.Field("itemTemplate", m_ItemTemplate);
    v.Field("itemHeight", m_ItemHeight);
    v.Field("spacing", m_Spacing);
    v.Field("onItemRenderer", m_RendererBinding);
    // Zero stands for "use the template's height", so a negative value falls back to that as well.
    if (m_ItemHeight < 0)
        m_ItemHeight = 0;
}

void ListView::Awake()
{
    // The template is only a pattern to copy; left active it would appear as an extra row. Copies
    // are activated one by one in LayoutRows.
    if (SceneObject* pattern = m_ItemTemplate.Get())
        pattern->SetActive(false);
}

void ListView::SetItemTemplate(SceneObject* itemTemplate)
{
    m_ItemTemplate.Reset(itemTemplate);
    if (itemTemplate)
        itemTemplate->SetActive(false);
}

float ListView::GetItemHeight() const
{
    if (m_ItemHeight > 0)
        return m_ItemHeight;
    const SceneObject* pattern = m_ItemTemplate.Get();
    const RectTransform* rect = pattern ? pattern->GetComponent<RectTransform>() : nullptr;
    // This is the size delta, not the computed size, so it equals the template's height only when
    // its vertical anchors coincide.
    return rect ? rect->GetSizeDelta().y : 0;
}

ScrollRect* ListView::GetScrollRect() const
{
    // Looked up on first use and kept; while none is found, each call searches again. The cast
    // lets a const getter fill the cache.
    if (!m_ScrollRect)
        const_cast<ListView*>(this)->m_ScrollRect.Reset(GetSceneObject().GetComponent<ScrollRect>());
    return m_ScrollRect.Get();
}

RectTransform* ListView::GetContent() const
{
    const ScrollRect* scroll = GetScrollRect();
    return scroll ? scroll->GetContent() : nullptr;
}

float ListView::GetViewHeight() const
{
    const ScrollRect* scroll = GetScrollRect();
    const RectTransform* view = scroll ? scroll->GetViewport() : nullptr;
    return view ? view->GetRect().height : 0;
}

void ListView::SetItemCount(int count)
{
    m_ItemCount = std::max(0, count);
    if (RectTransform* content = GetContent())
    {
        // The last row has no spacing under it: 3 rows of 50 with spacing 10 give 3 * 60 - 10 =
        // 170.
        const float height =
            m_ItemCount > 0 ? static_cast<float>(m_ItemCount) * GetCellSize() - m_Spacing : 0.0f;
        // With both vertical anchors and the pivot at the top, the size delta is the height
        // itself, the content grows downwards, and an anchored y of 0 means unscrolled.
        content->SetAnchorMin({content->GetAnchorMin().x, 1});
        content->SetAnchorMax({content->GetAnchorMax().x, 1});
        content->SetPivot({content->GetPivot().x, 1});
        content->SetSizeDelta({content->GetSizeDelta().x, height});
    }
    Layout(false);
}

void ListView::RefreshCells()
{
    Layout(true);
}

Vector2 ListView::GetContentPosition() const
{
    const RectTransform* content = GetContent();
    return content ? content->GetAnchoredPosition() : Vector2{};
}

void ListView::SetContentPosition(Vector2 position)
{
    if (RectTransform* content = GetContent())
    {
        content->SetAnchoredPosition(position);
        if (ScrollRect* scroll = GetScrollRect())
            scroll->StopMovement();
    }
    Layout(false);
}

void ListView::ScrollToIndex(int index)
{
    // The part of the content that does not fit in the view is the furthest scroll. Ten cells of
    // 60 less spacing 10 in a view of 200 leave 390, so index 8 stops at 390 instead of 480.
    // Content shorter than the view stays at 0.
    const float hidden = static_cast<float>(m_ItemCount) * GetCellSize() - m_Spacing - GetViewHeight();
    const float y = std::clamp(static_cast<float>(index) * GetCellSize(), 0.0f, std::max(0.0f, hidden));
    SetContentPosition({GetContentPosition().x, y});
}

ListView::Row* ListView::FindRow(int index)
{
    // Free rows carry -1, so searching for a negative index would return a hidden row.
    if (index < 0)
        return nullptr;
    for (Row& row : m_Rows)
        if (row.index == index)
            return &row;
    return nullptr;
}

SceneObject* ListView::GetRow(int index) const
{
    const Row* row = const_cast<ListView*>(this)->FindRow(index);
    return row ? row->object.Get() : nullptr;
}

void ListView::Place(SceneObject& row, int index) const
{
    if (auto* rect = row.GetComponent<RectTransform>())
    {
        // Anchored and pivoted at the content's top, a row's y is the negative distance to its
        // upper edge: index 3 with cell 60 sits at -180. Horizontal values stay as the template
        // set them.
        rect->SetAnchorMin({rect->GetAnchorMin().x, 1});
        rect->SetAnchorMax({rect->GetAnchorMax().x, 1});
        rect->SetPivot({rect->GetPivot().x, 1});
        rect->SetSizeDelta({rect->GetSizeDelta().x, GetItemHeight()});
        rect->SetAnchoredPosition(
            {rect->GetAnchoredPosition().x, -static_cast<float>(index) * GetCellSize()});
    }
}

ListView::Row* ListView::TakeFreeRow()
{
    for (Row& row : m_Rows)
        if (row.index < 0 && row.object)
            return &row;
    RectTransform* content = GetContent();
    const SceneObject* pattern = m_ItemTemplate.Get();
    if (!content || !pattern)
        return nullptr;
    SceneObject* made = GetWorld().Instantiate(*pattern, &content->GetSceneObject());
    if (!made)
        return nullptr;
    // Growing the vector may move its elements, so a Row pointer or reference must not be kept
    // across a call that can add a row. The new row is still free until the caller sets its index.
    Row& row = m_Rows.emplace_back();
    row.name = pattern->GetName() + std::to_string(m_Rows.size() - 1);
    made->SetName(row.name);
    row.object.Reset(made);
    return &row;
}

void ListView::PutAway(Row& row)
{
    row.index = -1;
    if (SceneObject* object = row.object.Get())
    {
        object->SetActive(false);
        object->SetName(row.name);
    }
}

void ListView::Render(Row& row)
{
    if (SceneObject* object = row.object.Get(); object && m_Renderer)
        GetWorld().Guarded("ListView item renderer", [&] { m_Renderer(row.index, *object); });
}

void ListView::Layout(bool renderAll)
{
    // A renderer that resizes or scrolls the list from inside a layout: the outer pass finishes.
    if (m_InLayout)
        return;
    // The renderer runs while Render holds a reference into m_Rows; a nested pass could grow or
    // reassign the pool under it.
    m_InLayout = true;
    LayoutRows(renderAll);
    m_InLayout = false;
}

void ListView::LayoutRows(bool renderAll)
{
    // Rows destroyed from outside are forgotten.
    std::erase_if(m_Rows, [](const Row& row) { return !row.object; });
    const RectTransform* content = GetContent();
    if (!content || !m_ItemTemplate)
    {
        // The warning appears once per list, and only when there are items to show.
        if (m_ItemCount > 0 && !m_ItemTemplate && !m_Warned)
        {
            m_Warned = true;
            Log::Warning(detail::DescribeComponent(*this) + ": no row template; the list shows nothing");
        }
        for (Row& row : m_Rows)
            PutAway(row);
        m_Shown = {};
        return;
    }
    const Range range = VisibleRange(content->GetAnchoredPosition().y, GetViewHeight(), GetItemHeight(),
                                     m_Spacing, m_ItemCount);
    // Freeing comes before filling so that leaving rows can be reused: going from 2..3 to 3..4,
    // the object of row 2 becomes row 4 and nothing is instantiated.
    for (Row& row : m_Rows)
        if (row.index >= 0 && (row.index < range.first || row.index > range.last))
            PutAway(row);
    m_Shown = range;
    for (int index = range.first; index <= range.last; ++index)
    {
        if (Row* shown = FindRow(index))
        {
            if (renderAll)
                Render(*shown);
            continue;
        }
        Row* row = TakeFreeRow();
        if (!row)
            return;
        // The row gets its index, place and active state before rendering, so the renderer
        // receives a finished row and GetRow already finds it.
        row->index = index;
        Place(*row->object, index);
        row->object->SetActive(true);
        Render(*row);
    }
}

}  // namespace Engine
