// A recycling vertical list: `itemCount` rows of one template stacked from the top of a scroll
// view's content, `itemHeight` high with `spacing` between them, of which only the rows on screen
// exist. Rows leaving the view are handed to the rows entering it, so a list of any length holds
// about (view height / cell size) + 1 rows; a row is filled through the item renderer
// (index, row) when it takes a new index and on RefreshCells. A row put away is hidden and takes
// back the name the list gave it, so a name the renderer gives holds for a shown row only. The
// template's "onItemRenderer" names what the owning form binds (see GuiForm). The list follows
// the content every frame after the scroll view moved it (LateUpdate), and at once on every call
// below.
// Lives beside a ScrollRect (vertical; its content is the rows' parent, anchored to the view's
// top: its anchored y is how far the list has scrolled). Depends on ScrollRect and RectTransform.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{

class RectTransform;
class ScrollRect;
class SceneObject;

class ListView final : public Component
{
    MIROVA_COMPONENT(ListView)

public:
    using ItemRenderer = std::function<void(int index, SceneObject& row)>;

    // The rows [first, last] that a view of `viewHeight` shows with the content scrolled by
    // `scroll` (both canvas units); first > last when none.
    struct Range
    {
        int first = 0;
        int last = -1;
        int Count() const { return last >= first ? last - first + 1 : 0; }
    };
    static Range VisibleRange(float scroll, float viewHeight, float itemHeight, float spacing, int itemCount);

    void VisitFields(FieldVisitor& v) override;

    void SetItemRenderer(ItemRenderer renderer) { m_Renderer = std::move(renderer); }
    const std::string& GetItemRendererBinding() const { return m_RendererBinding; }

    // The row template (kept inactive; rows are copies of it under the content).
    SceneObject* GetItemTemplate() const { return m_ItemTemplate.Get(); }
    void SetItemTemplate(SceneObject* itemTemplate);
    // The template's height when no itemHeight is set.
    float GetItemHeight() const;
    void SetItemHeight(float height) { m_ItemHeight = height; }
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    // Row height plus spacing: the distance between the tops of neighbouring rows.
    float GetCellSize() const { return GetItemHeight() + m_Spacing; }

    int GetItemCount() const { return m_ItemCount; }
    // Sizes the content for `count` rows and lays out the rows on screen; rows that keep their
    // index are not rendered again. Negative counts are taken as 0.
    void SetItemCount(int count);
    // No rows: every row is put away (kept for reuse).
    void Clear() { SetItemCount(0); }
    // Renders every row on screen again.
    void RefreshCells();
    // The content's anchored position (y: how far the list has scrolled), set as given.
    Vector2 GetContentPosition() const;
    void SetContentPosition(Vector2 position);
    // Scrolls so that row `index` starts at the view's top, as far as the content reaches.
    void ScrollToIndex(int index);

    ScrollRect* GetScrollRect() const;
    RectTransform* GetContent() const;
    float GetViewHeight() const;
    Range GetVisibleRange() const { return m_Shown; }
    // The row showing `index`, or null when it is not on screen.
    SceneObject* GetRow(int index) const;
    // Rows made so far (on screen or put away).
    std::size_t GetBuiltRowCount() const { return m_Rows.size(); }

protected:
    void Awake() override;
    void LateUpdate() override { Layout(false); }

private:
    struct Row
    {
        Ref<SceneObject> object;
        std::string name;  // the name the list gave it, taken back when put away
        int index = -1;    // -1: put away
    };

    // Brings the rows in line with the content's position; `renderAll` renders the rows that
    // kept their index too.
    void Layout(bool renderAll);
    void LayoutRows(bool renderAll);
    Row* FindRow(int index);
    void Place(SceneObject& row, int index) const;
    Row* TakeFreeRow();
    // Hidden and free for another index.
    static void PutAway(Row& row);
    void Render(Row& row);

    Ref<ScrollRect> m_ScrollRect;
    Ref<SceneObject> m_ItemTemplate;
    float m_ItemHeight = 0;
    float m_Spacing = 0;
    int m_ItemCount = 0;
    std::string m_RendererBinding;
    ItemRenderer m_Renderer;
    std::vector<Row> m_Rows;
    Range m_Shown;
    bool m_InLayout = false;
    bool m_Warned = false;
};

}  // namespace Engine
