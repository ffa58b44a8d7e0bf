/*
 * Turns the inherited index into a sprite name for the Image on the same object, both at start and
 * after a theme change.
 */
#include "ui/ThemeImage.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void ThemeImage::VisitFields(Engine::FieldVisitor& v)
{
    ThemeWidget::VisitFields(v);
    v.Field("atlas", atlas);
    v.Field("themes", themes);
    v.Field("defaultSprite", defaultSprite);
}

void ThemeImage::Apply()
{
    auto* image = GetSceneObject().GetComponent<Engine::Image>();
    if (!image)
        return;
    // InRange runs before the cast, so index -1 takes the default sprite.
    const std::string& sprite =
        InRange(themes.size()) ? themes[static_cast<std::size_t>(index)] : defaultSprite;
    if (sprite.empty())
        image->ClearSprite();
    else
        image->SetSprite(atlas, sprite);
}

}  // namespace Mirova
