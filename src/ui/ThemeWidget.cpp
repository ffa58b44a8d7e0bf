/*
 * Holds the theme index and decides when the derived Apply runs: at start with the index as
 * loaded, then after each change.
 */
#include "ui/ThemeWidget.h"

#include "platform/engine/FieldVisitor.h"
#include "shell/GameConstants.h"

namespace Mirova
{

void ThemeWidget::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("index", index);
}

void ThemeWidget::OnThemeChange(int themeId)
{
    // Theme id 1 is list entry 0; id 0 gives -1, which InRange rejects.
    index = themeId - 1;
    Apply();
}

void ThemeWidget::Start()
{
    Apply();
    ThemeManager::Instance().Register(ThemeName::Scene, this);
    m_Registered = true;
}

void ThemeWidget::OnDestroy()
{
    if (m_Registered)
        ThemeManager::Instance().UnRegister(ThemeName::Scene, this);
    m_Registered = false;
}

}  // namespace Mirova
