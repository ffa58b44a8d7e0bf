// SpinCell: a theme segment's name and double flag.
#include "rewards/SpinCell.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void SpinCell::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_prizeName", m_prizeName);
    v.Field("doubleFlag", doubleFlag);
}

void SpinCell::SetData(const ThemeData& data)
{
    // A copy is kept, so Id() does not depend on the caller's data staying alive.
    spinCellData = data;
    const bool isDouble = data.rate == 2;
    if (Engine::Text* name = m_prizeName.Get())
    {
        name->SetText(data.ThemeName());
        // Written at either rate, so a cell reused for a normal theme goes back from x = -13 to 0.
        // The y set in the template is kept.
        if (auto* rect = name->GetSceneObject().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({isDouble ? DoubleNameX : 0.0f, rect->GetAnchoredPosition().y});
    }
    if (Engine::SceneObject* flag = doubleFlag.Get())
        flag->SetActive(isDouble);
}

}  // namespace Mirova
