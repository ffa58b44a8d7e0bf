/*
 * Plays a looping tween sequence on the hand's own transform and image. Show builds a fresh
 * sequence and Hide kills it. In between, each tick of the travel tween asks PathPoint for the
 * hand's place, working from the shown position and the fraction travelled, so no progress is
 * stored here.
 */
#include "rewards/ScratchGuideHand.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Image.h"

namespace Mirova
{

void ScratchGuideHand::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("paths", paths);
    v.Field("handImage", handImage);
}

Engine::Vector3 ScratchGuideHand::PathPoint(Engine::Vector3 start, float t) const
{
    std::vector<Engine::Vector3> points{start};
    // Each pair is an offset from start, not from the point before it. An odd number left at the
    // end of the list is ignored.
    for (std::size_t i = 0; i + 1 < paths.size(); i += 2)
        points.push_back(start + Engine::Vector3{paths[i], paths[i + 1], 0});
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Engine::Vector3::Distance(points[i - 1], points[i]);
    if (total <= 0)
        return start;
    // Length still to walk. With segments of 100 and 300 and t = 0.5 it is 200: the first segment
    // uses up 100, and the rest ends a third of the way along the second.
    float left = Engine::Mathf::Clamp01(t) * total;
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const float length = Engine::Vector3::Distance(points[i - 1], points[i]);
        // The length check steps over repeated points, which would otherwise divide zero by zero.
        if (left <= length && length > 0)
            return points[i - 1] + (points[i] - points[i - 1]) * (left / length);
        left -= length;
    }
    return points.back();
}

void ScratchGuideHand::Show(Engine::Vector3 position)
{
    // A second Show must stop the running loop first, or two sequences would move the same
    // transform.
    if (sequence)
        sequence->Kill();
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(position);
    GetSceneObject().SetActive(true);
    Engine::Image* image = handImage.Get();
    if (image)
        image->SetAlpha(0);
    sequence = Engine::Tweens::Sequence(*this);
    if (image)
        sequence->Append(Engine::Tweens::Fade(*image, 1.0f, FadeSeconds));
    Engine::Ref<ScratchGuideHand> self(this);
    sequence->Append(Engine::Tweens::Value(*this, 0.0f, 1.0f, TravelSeconds,
                                           [self, position](float t)
                                           {
                                               if (ScratchGuideHand* hand = self.Get())
                                                   hand->GetTransform().SetLocalPosition(
                                                       hand->PathPoint(position, t));
                                           })
                         ->SetEase(Engine::Ease::Linear));
    sequence->AppendInterval(StaySeconds);
    sequence->SetLoops(-1);
    isShowing = true;
}

void ScratchGuideHand::Hide()
{
    if (!isShowing)
        return;
    if (sequence)
        sequence->Kill();
    sequence.reset();
    GetSceneObject().SetActive(false);
    isShowing = false;
}

}  // namespace Mirova
