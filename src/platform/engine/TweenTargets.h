// What a widget implements to be faded or filled by a tween (CanvasGroup and Image alpha, Image
// fill amount). The tween calls these every tick it runs; no dependencies.
#pragma once

namespace Engine
{

class IAlphaTarget
{
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IFillTarget
{
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace Engine
