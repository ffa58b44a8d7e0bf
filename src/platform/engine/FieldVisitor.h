// Declares a component's template fields once: the same VisitFields() call reads them from
// template JSON, writes them out (copies, dumps) and lists them for the console.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace Engine
{

class SceneObject;
class Component;

// Type-erased access to a Ref<SceneObject> or Ref<SomeComponent> field.
class RefField
{
public:
    virtual ~RefField() = default;
    // The scene object the reference points at (the component's object for component refs).
    virtual SceneObject* GetTarget() const = 0;
    // Points the reference at `object` (or at its component of the field's type); false when
    // the object has no such component.
    virtual bool SetTarget(SceneObject* object) = 0;
};

class RefListField
{
public:
    virtual ~RefListField() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual RefField& At(std::size_t index) = 0;
};

class FieldVisitor
{
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vector2& value) = 0;
    virtual void Field(const char* name, Vector3& value) = 0;
    virtual void Field(const char* name, Quaternion& value) = 0;  // as Euler degrees
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, Rect& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<Color>& value) = 0;  // [[r, g, b, a], ...]
    // Free-form data a component parses itself.
    virtual void Field(const char* name, nlohmann::json& value) = 0;
    virtual void Reference(const char* name, RefField& ref) = 0;
    virtual void ReferenceList(const char* name, RefListField& refs) = 0;

    template <class E>
        requires std::is_enum_v<E>
    void Field(const char* name, E& value)
    {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }

    template <class T>
    void Field(const char* name, Ref<T>& ref);
    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& refs);
};

namespace detail
{
template <class T>
class TypedRefField final : public RefField
{
public:
    explicit TypedRefField(Ref<T>& ref) : m_Ref(ref) {}
    SceneObject* GetTarget() const override;
    bool SetTarget(SceneObject* object) override;

private:
    Ref<T>& m_Ref;
};

template <class T>
class TypedRefListField final : public RefListField
{
public:
    explicit TypedRefListField(std::vector<Ref<T>>& refs) : m_Refs(refs) {}
    std::size_t Size() const override { return m_Refs.size(); }
    void Resize(std::size_t size) override
    {
        m_Refs.resize(size);
        m_Fields.clear();
    }
    RefField& At(std::size_t index) override
    {
        m_Fields.resize(m_Refs.size());
        if (!m_Fields[index])
            m_Fields[index] = std::make_unique<TypedRefField<T>>(m_Refs[index]);
        return *m_Fields[index];
    }

private:
    std::vector<Ref<T>>& m_Refs;
    std::vector<std::unique_ptr<TypedRefField<T>>> m_Fields;
};
}  // namespace detail

template <class T>
void FieldVisitor::Field(const char* name, Ref<T>& ref)
{
    detail::TypedRefField<T> field(ref);
    Reference(name, field);
}

template <class T>
void FieldVisitor::Field(const char* name, std::vector<Ref<T>>& refs)
{
    detail::TypedRefListField<T> field(refs);
    ReferenceList(name, field);
}

}  // namespace Engine
