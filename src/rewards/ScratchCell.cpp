/*
 * Binds the cell's two image references to the field names its template uses.
 */
#include "rewards/ScratchCell.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void ScratchCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("icon", icon);
    v.Field("selected", selected);
}

}  // namespace Mirova
