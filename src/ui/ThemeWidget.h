// ThemeWidget: the part ThemeImage and ThemeText share. When it starts it applies the theme at
// `index` and registers with ThemeManager under ThemeName::Scene; it unregisters when destroyed.
// A theme change to theme id t sets `index` = t - 1 and applies it. What applying shows is the
// derived widget's: its list entry at `index` when the index is in range, else its default.
// Depends on ThemeManager.
#pragma once

#include <cstddef>

#include "platform/engine/Component.h"
#include "ui/ThemeManager.h"

namespace Mirova
{

class ThemeWidget : public Engine::Component, public ITheme
{
public:
    void VisitFields(Engine::FieldVisitor& v) override;
    void OnThemeChange(int themeId) override;

    int GetIndex() const { return index; }

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void Apply() = 0;
    // Whether `index` picks an entry of a list of `size`.
    bool InRange(std::size_t size) const { return index >= 0 && static_cast<std::size_t>(index) < size; }

    int index = 0;

private:
    bool m_Registered = false;
};

}  // namespace Mirova
