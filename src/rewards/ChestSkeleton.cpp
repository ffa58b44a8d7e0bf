// ChestSkeleton: named animations drawn as a sprite with a squash or a breath.
#include "rewards/ChestSkeleton.h"

#include <fmt/format.h>

#include "platform/engine/Ease.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TweenSequence.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

// The names, sprites and durations lists are matched by index. The names list decides which
// animations exist, and the other two may be shorter because Play covers missing entries.
void ChestSkeleton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("image", image);
    v.Field("names", names);
    v.Field("sprites", sprites);
    v.Field("durations", durations);
    v.Field("startAnimation", startAnimation);
}

void ChestSkeleton::OnEnable()
{
    if (!startAnimation.empty())
        Play(startAnimation, true);
}

void ChestSkeleton::OnDisable()
{
    if (Engine::Image* target = image.Get())
        Engine::Tweens::KillTweensOf(target->GetTransform());
}

// On duplicate names the first entry wins. The result of -1 is what Has and Play test for.
int ChestSkeleton::IndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

bool ChestSkeleton::Has(const std::string& name) const
{
    return IndexOf(name) >= 0;
}

void ChestSkeleton::Play(const std::string& name, bool loop, std::function<void()> onComplete)
{
    const int index = IndexOf(name);
    Engine::Image* target = image.Get();
    // Both checks come before any change, so a failed call leaves the current name, sprite and
    // running motion as they were.
    if (index < 0 || !target)
    {
        Engine::Log::Warning(
            fmt::format("ChestSkeleton: no animation '{0}' (or no image); nothing played.", name));
        return;
    }
    m_Current = name;
    m_Loop = loop;
    if (index < static_cast<int>(sprites.size()))
        target->SetSprite(target->GetAtlas(), sprites[index]);
    // A missing, zero or negative duration falls back to 1.
    const float duration =
        index < static_cast<int>(durations.size()) && durations[index] > 0 ? durations[index] : 1;
    Engine::Transform& transform = target->GetTransform();
    // The old motion is stopped before the scale is reset. Otherwise it could keep writing the
    // same scale and fight the new motion.
    Engine::Tweens::KillTweensOf(transform);
    transform.SetLocalScale({1, 1, 1});
    auto motion = Engine::Tweens::Sequence(transform);
    if (loop)
    {
        // Each half takes half the duration, and the second ends at the scale the first began
        // from, so the repeat has no jump.
        motion->Append(Engine::Tweens::Scale(transform, Engine::Vector3{1.03f, 0.97f, 1}, duration / 2)
                           ->SetEase(Engine::Ease::InOutSine));
        motion->Append(Engine::Tweens::Scale(transform, Engine::Vector3{1, 1, 1}, duration / 2)
                           ->SetEase(Engine::Ease::InOutSine));
        motion->SetLoops(-1);
        return;
    }
    // The shares 0.3, 0.3 and 0.4 add up to the whole duration: 0.5 gives steps of 0.15, 0.15 and
    // 0.2.
    motion->Append(Engine::Tweens::Scale(transform, Engine::Vector3{1.15f, 0.85f, 1}, duration * 0.3f)
                       ->SetEase(Engine::Ease::OutSine));
    motion->Append(Engine::Tweens::Scale(transform, Engine::Vector3{0.95f, 1.1f, 1}, duration * 0.3f)
                       ->SetEase(Engine::Ease::InOutSine));
    motion->Append(Engine::Tweens::Scale(transform, Engine::Vector3{1, 1, 1}, duration * 0.4f)
                       ->SetEase(Engine::Ease::OutBack));
    if (onComplete)
        motion->AppendCallback(std::move(onComplete));
}

}  // namespace Mirova
