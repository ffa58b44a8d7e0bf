// EmojiIcon: the pooled emoji that rises around the model when an attribute is upgraded. Hidden
// in its pool, shown while handed out (ActivatablePoolPrefabBase). A rise runs on the icon's own
// update, allocation-free: it waits transparent, then rises while fading in, fades out and goes
// back to its pool. Depends on the UI widgets, the eases and the pool manager.
//
// Template field: "iconImage" (the picture; the object's own image when not set).
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "resources/ActivatablePoolPrefabBase.h"

namespace Engine
{
class Image;
}

namespace Mirova
{

class EmojiIcon final : public ActivatablePoolPrefabBase
{
    MIROVA_COMPONENT(EmojiIcon)

public:
    static constexpr float RiseDuration = 1.0f;
    static constexpr float FadeDuration = 0.5f;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(PrefabPoolManager& manager) override;
    void OnDeSpawn(PrefabPoolManager& manager) override;

    // At `from` (world point), white and transparent for `delay` s; then it moves up by `rise`
    // (world units) over RiseDuration while fading in over FadeDuration, fades out over
    // FadeDuration, and goes back to the pool. Game time.
    void Rise(Engine::Vector3 from, float rise, float delay);
    bool IsRising() const { return m_Phase != Phase::Idle; }

    Engine::Ref<Engine::Image> iconImage;

protected:
    void Update() override;

private:
    enum class Phase
    {
        Idle,
        Waiting,
        Rising,
    };

    void SetAlpha(float alpha);

    Phase m_Phase = Phase::Idle;
    float m_Time = 0;
    float m_Delay = 0;
    float m_Rise = 0;
    Engine::Vector3 m_From;
};

}  // namespace Mirova
