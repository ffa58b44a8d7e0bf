// A sprite drawn over the element's rectangle, tinted by its colour. The sprite is named by
// its atlas (the atlas's asset id as text) and its name in that atlas; with no atlas the name
// is the resource path of a picture of its own. The renderer resolves them. A Filled image shows only part of
// the rectangle: a bar (Horizontal, Vertical) or a pie (Radial90 about a corner, Radial180 about an edge's
// middle, Radial360 about the centre) growing from `fillOrigin` with `fillAmount`. Tweens fill it through
// IFillTarget. The template field of the type is "imageType" ("type" names the component in a template).
// Depends on Graphic and TweenTargets.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/TweenTargets.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine
{

class Image final : public Graphic, public IFillTarget
{
    MIROVA_COMPONENT(Image)

public:
    enum class Type
    {
        Simple,
        Filled,
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360,
    };
    // fillOrigin values per method.
    enum OriginHorizontal
    {
        OriginLeft = 0,
        OriginRight = 1,
    };
    enum OriginVertical
    {
        OriginBottom = 0,
        OriginTop = 1,
    };
    enum Origin90
    {
        Origin90BottomLeft = 0,
        Origin90TopLeft = 1,
        Origin90TopRight = 2,
        Origin90BottomRight = 3,
    };
    enum Origin180
    {
        Origin180Bottom = 0,
        Origin180Left = 1,
        Origin180Top = 2,
        Origin180Right = 3,
    };
    enum Origin360
    {
        Origin360Bottom = 0,
        Origin360Right = 1,
        Origin360Top = 2,
        Origin360Left = 3,
    };

    void VisitFields(FieldVisitor& v) override;

    const std::string& GetAtlas() const { return m_Atlas; }
    const std::string& GetSprite() const { return m_Sprite; }
    bool HasSprite() const { return !m_Sprite.empty(); }
    void SetSprite(std::string atlas, std::string sprite);
    // Clears both names: the renderer then draws a plain rectangle in the colour.
    void ClearSprite() { SetSprite({}, {}); }

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    float GetFillAmount() const override { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) override { m_FillAmount = Mathf::Clamp01(amount); }
    bool GetFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    bool GetPreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { m_PreserveAspect = value; }

    // The visible part of `rect` (the element's own rectangle) as a polygon that a renderer
    // fans out from its first point; empty when nothing shows. Simple images, and fills of 1,
    // give the four corners.
    void GetFillPolygon(const Rect& rect, std::vector<Vector2>& out) const;

private:
    std::string m_Atlas;
    std::string m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace Engine
