// SlotList<T>: a run of repeated UI cells under one container, grown by copying a template
// and shrunk by deactivating the cells past the count in use.
#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Mirova
{

template <typename T>
class SlotList
{
public:
    // Takes the T cells already under `parent`, in child order (a template that is itself a
    // child of the container becomes the first cell).
    void Init(T* slotTemplate, Engine::SceneObject* parent, bool hideTemplate)
    {
        m_Template.Reset(slotTemplate);
        m_Parent.Reset(parent);
        if (hideTemplate && slotTemplate)
            slotTemplate->GetSceneObject().SetActive(false);
        slots.clear();
        if (parent)
            for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
                if (T* t = parent->GetChild(i)->template GetComponent<T>())
                    slots.emplace_back(t);
        Count = 0;
    }

    void SetCount(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            T* slot = i < static_cast<int>(slots.size()) ? slots[i].Get() : CreatSlot();
            if (slot)
                slot->GetSceneObject().SetActive(true);
        }
        for (std::size_t i = count < 0 ? 0 : static_cast<std::size_t>(count); i < slots.size(); ++i)
            if (T* slot = slots[i].Get())
                slot->GetSceneObject().SetActive(false);
        Count = count;
    }

    T* GetSlot(int index) const
    {
        return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index].Get() : nullptr;
    }

    int GetSlotIndex(const T* slot) const
    {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].Get() == slot)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<Engine::Ref<T>> slots;
    int Count = 0;

private:
    // A copy of the template under the container, at its origin with no rotation.
    T* CreatSlot()
    {
        T* slotTemplate = m_Template.Get();
        Engine::SceneObject* parent = m_Parent.Get();
        if (!slotTemplate || !parent)
        {
            slots.emplace_back(nullptr);
            return nullptr;
        }
        Engine::SceneObject* copy = parent->GetWorld().Instantiate(slotTemplate->GetSceneObject(), parent);
        copy->GetTransform().SetLocalPosition({});
        copy->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        T* slot = copy->template GetComponent<T>();
        slots.emplace_back(slot);
        return slot;
    }

    Engine::Ref<T> m_Template;
    Engine::Ref<Engine::SceneObject> m_Parent;
};

}  // namespace Mirova
