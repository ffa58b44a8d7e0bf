/*
 * Ties the sprite component's public members to their template keys; a key spelled differently
 * here would no longer match the templates that use it.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/FieldVisitor.h"

namespace Engine
{

void SpriteRenderer::VisitFields(FieldVisitor& v)
{
    v.Field("atlas", atlas);
    v.Field("sprite", sprite);
    v.Field("size", size);
    v.Field("pivot", pivot);
    v.Field("color", color);
    v.Field("order", order);
    v.Field("billboard", billboard);
    v.Field("tintFromMaterial", tintFromMaterial);
    v.Field("spriteFromMaterial", spriteFromMaterial);
    v.Field("ground", ground);
}

}  // namespace Engine
