/*
 * Computes world placement on demand from local values. Each world getter asks the parent for its
 * own world value and combines it with the local one, and the recursion ends at a transform
 * without a parent. World setters go the other way: they undo the parent's placement and store
 * only the local field, so a moved parent carries its children along without any update pass.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

namespace Engine
{
namespace
{
// An axis scaled to almost nothing has no inverse; it answers 0 there, so the result stays finite
// instead of becoming infinite or NaN.
Vector3 SafeDivide(Vector3 v, Vector3 s)
{
    auto div = [](float a, float b) { return std::fabs(b) < Mathf::Epsilon ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform* Transform::GetParent() const
{
    SceneObject* parent = m_Owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::GetPosition() const
{
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 world)
{
    Transform* parent = GetParent();
    m_LocalPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::GetRotation() const
{
    Transform* parent = GetParent();
    return parent ? (parent->GetRotation() * m_LocalRotation).Normalized() : m_LocalRotation;
}

void Transform::SetRotation(Quaternion world)
{
    Transform* parent = GetParent();
    // Undoes the parent first: with the parent at 90 degrees and a wanted 120 about the same axis,
    // the local turn is 30.
    m_LocalRotation = parent ? (parent->GetRotation().Inverse() * world).Normalized() : world.Normalized();
}

Vector3 Transform::GetLossyScale() const
{
    Transform* parent = GetParent();
    return parent ? Vector3::Scale(parent->GetLossyScale(), m_LocalScale) : m_LocalScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then rotate, then translate; InverseTransformPoint undoes these in exactly the
    // reverse order.
    Vector3 p = m_LocalPosition + m_LocalRotation * Vector3::Scale(m_LocalScale, local);
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(p) : p;
}

Affine Transform::LocalToWorld() const
{
    Affine local;
    local.x = m_LocalRotation * Vector3{m_LocalScale.x, 0, 0};
    local.y = m_LocalRotation * Vector3{0, m_LocalScale.y, 0};
    local.z = m_LocalRotation * Vector3{0, 0, m_LocalScale.z};
    local.t = m_LocalPosition;
    Transform* parent = GetParent();
    if (!parent)
        return local;
    const Affine up = parent->LocalToWorld();
    // The axes are directions, so the parent's translation must not be added to them; only the
    // origin takes the full map.
    return Affine{up.ApplyLinear(local.x), up.ApplyLinear(local.y), up.ApplyLinear(local.z), up.Apply(local.t)};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Transform* parent = GetParent();
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    return SafeDivide(m_LocalRotation.Inverse() * (p - m_LocalPosition), m_LocalScale);
}

void Transform::Translate(Vector3 delta, bool inWorldSpace)
{
    if (inWorldSpace)
        SetPosition(GetPosition() + delta);
    else
        SetPosition(GetPosition() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulerDeg, bool inWorldSpace)
{
    Quaternion delta = Quaternion::Euler(eulerDeg);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (inWorldSpace)
        SetRotation(delta * GetRotation());
    else
        m_LocalRotation = (m_LocalRotation * delta).Normalized();
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up)
{
    Vector3 dir = worldTarget - GetPosition();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (dir.SqrMagnitude() > Mathf::Epsilon)
        SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace Engine
