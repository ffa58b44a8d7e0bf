// Placement of a scene object: local position, rotation and scale relative to its parent,
// and the world values derived from the parent chain. Scale is combined per axis.
#pragma once

#include "platform/engine/Math.h"

namespace Engine
{

class SceneObject;

// A general affine map: columns x, y, z of the linear part, and the translation t.
struct Affine
{
    Vector3 x = Vector3::Right(), y = Vector3::Up(), z = Vector3::Forward(), t;
    Vector3 Apply(Vector3 p) const { return x * p.x + y * p.y + z * p.z + t; }
    Vector3 ApplyLinear(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
};

class Transform
{
public:
    explicit Transform(SceneObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return m_Owner; }
    Transform* GetParent() const;

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) { m_LocalRotation = q.Normalized(); }
    Vector3 GetLocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 deg) { m_LocalRotation = Quaternion::Euler(deg); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion world);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
    // World scale as the product of the local scales up the chain.
    Vector3 GetLossyScale() const;

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    // The whole chain as one map (cheaper than TransformPoint for several points).
    Affine LocalToWorld() const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return GetRotation().Inverse() * world; }

    void Translate(Vector3 delta, bool inWorldSpace = false);
    void Rotate(Vector3 eulerDeg, bool inWorldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

private:
    SceneObject& m_Owner;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

}  // namespace Engine
