// A picture of memory (a Texture2D: a video surface's target, a downloaded picture) drawn over
// the element's rectangle, tinted by its colour. Without a texture it draws a plain rectangle in
// the colour, as an Image without a sprite; with an empty (released) texture it draws nothing.
// The painter copies the pixels to its own texture only after the texture's Apply. Depends on
// Graphic and Texture2D.
#pragma once

#include <memory>

#include "platform/engine/ui/Graphic.h"

namespace Engine
{

class Texture2D;

class RawImage final : public Graphic
{
    MIROVA_COMPONENT(RawImage)

public:
    const std::shared_ptr<Texture2D>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_Texture = std::move(texture); }

private:
    std::shared_ptr<Texture2D> m_Texture;
};

}  // namespace Engine
