/*
 * Passes the two fit modes through the field visitor as integers, takes over only the supported
 * values, and marks the layout for rebuilding.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/engine/ui/UITypes.h"

namespace Engine
{
namespace
{
void VisitFit(FieldVisitor& v, const Component& owner, const char* name, ContentSizeFitter::FitMode& mode)
{
    // Visited through a copy, so an unsupported number such as 1 never reaches the enum and the
    // earlier mode stays.
    int raw = static_cast<int>(mode);
    v.Field(name, raw);
    if (raw == 0 || raw == 2)
        mode = static_cast<ContentSizeFitter::FitMode>(raw);
    else
        Log::Warning(detail::DescribeComponent(owner) + ": field '" + name +
                     "' takes 0 (unconstrained) or 2 "
                     "(preferred size), not " +
                     std::to_string(raw) + "; kept " + std::to_string(static_cast<int>(mode)));
}
}  // namespace

void ContentSizeFitter::VisitFields(FieldVisitor& v)
{
    VisitFit(v, *this, "horizontalFit", m_HorizontalFit);
    VisitFit(v, *this, "verticalFit", m_VerticalFit);
    // VisitFit writes the members directly rather than through the setters, so the layout is
    // marked dirty here.
    UILayout::MarkDirty();
}

}  // namespace Engine
