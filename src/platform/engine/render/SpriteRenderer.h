// A flat picture in the world: a sprite of an atlas drawn as a quad of `size` world units at the
// object's position, standing on its pivot (0.5, 0: bottom centre), facing the camera when
// `billboard` (else lying in the object's local XY plane). Sprites at the same depth are painted
// by `order` (higher in front), which is how a character's pieces stack in slot order. A sprite
// whose object also has a MeshRenderer is tinted by that renderer's first material colour when
// `tintFromMaterial` (skins, eye and eyebrow colours), and that object draws no box. With
// `spriteFromMaterial`, that material's texture, when it names one, is the sprite drawn (from this
// renderer's atlas): eyebrow materials carry their brow shape so. A `ground` sprite lies under
// everything standing (a stage floor): painted after the boxes and before every other sprite,
// whatever its depth.
//
// When an ancestor carries an Animator, the scene renderer moves the sprite with a small motion
// chosen by the animator's current state (walk bob, pose, kick, hit, dance).
//
// Template fields: "atlas" (asset id as text, or atlas name), "sprite", "size" [w, h],
// "pivot" [x, y], "color" [r, g, b, a], "order" (int), "billboard" (bool, default true),
// "tintFromMaterial" (bool), "spriteFromMaterial" (bool), "ground" (bool).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

class SpriteRenderer final : public Component
{
    MIROVA_COMPONENT(SpriteRenderer)

public:
    std::string atlas;
    std::string sprite;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0};
    Color color = Color::White();
    int order = 0;
    bool billboard = true;
    bool tintFromMaterial = false;
    bool spriteFromMaterial = false;
    bool ground = false;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
