// ChestSkeleton: the big chest's animation player. Each named animation has a sprite, a duration
// and a motion (a squash for a one-shot, a slow breath for a loop); Play switches to it at once and
// calls onComplete when a one-shot ends. Depends on the UI image and the tweens.
//
// Template fields: image (the Image it draws on), names, sprites, durations (one entry per
// animation, in the same order), startAnimation (played looping when enabled).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class ChestSkeleton final : public Engine::Component
{
    MIROVA_COMPONENT(ChestSkeleton)

public:
    void VisitFields(Engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // An unknown name is logged and changes nothing (onComplete is not called).
    void Play(const std::string& name, bool loop, std::function<void()> onComplete = {});

    const std::string& Current() const { return m_Current; }
    bool IsLooping() const { return m_Loop; }
    bool Has(const std::string& name) const;

private:
    int IndexOf(const std::string& name) const;

    Engine::Ref<Engine::Image> image;
    std::vector<std::string> names;
    std::vector<std::string> sprites;
    std::vector<float> durations;
    std::string startAnimation;

    std::string m_Current;
    bool m_Loop = false;
};

}  // namespace Mirova
