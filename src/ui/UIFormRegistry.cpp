// UIFormRegistry: the shown-form list, the mutex queue and the pending opens.
#include "ui/UIFormRegistry.h"

#include <algorithm>

namespace Mirova
{

namespace
{
// Linear search by form type, shared by the shown list (a vector) and the mutex queue (a deque).
// List is deduced as const inside the const methods, so the iterator follows the constness of the
// container.
template <class List>
auto FindType(List& list, int uiType)
{
    return std::find_if(list.begin(), list.end(),
                        [uiType](const SingleUIInfo& e) { return e.uiType == uiType; });
}
}  // namespace

// Adding type 7 twice with different user data leaves one entry holding the first data; only after
// RemoveUIInfo(7) can a new add store other data.
void UIFormRegistry::AddUIInfo(int uiType, const std::any& userData)
{
    if (FindType(m_ShowedUIInfo, uiType) == m_ShowedUIInfo.end())
        m_ShowedUIInfo.push_back({uiType, userData});
}

void UIFormRegistry::RemoveUIInfo(int uiType)
{
    if (auto it = FindType(m_ShowedUIInfo, uiType); it != m_ShowedUIInfo.end())
        m_ShowedUIInfo.erase(it);
}

// Answers a copy, so the result stays usable after the list changes. A shared_ptr in the user data
// has one more owner until that copy is gone.
std::optional<SingleUIInfo> UIFormRegistry::GetUIInfo(int uiType) const
{
    auto it = FindType(m_ShowedUIInfo, uiType);
    return it == m_ShowedUIInfo.end() ? std::nullopt : std::optional<SingleUIInfo>(*it);
}

bool UIFormRegistry::IsExist(int uiType) const
{
    return FindType(m_ShowedUIInfo, uiType) != m_ShowedUIInfo.end();
}

// With 5 and 8 queued, another request for 5 answers false and the order stays 5, 8.
bool UIFormRegistry::EnqueueUIInfo(int uiType, const std::any& userData)
{
    if (FindType(m_CacheUIInfo, uiType) != m_CacheUIInfo.end())
        return false;
    m_CacheUIInfo.push_back({uiType, userData});
    return true;
}

std::optional<SingleUIInfo> UIFormRegistry::DequeueUIInfo()
{
    if (m_CacheUIInfo.empty())
        return std::nullopt;
    // Moved out before pop_front destroys the element, so the user data leaves with the answer.
    SingleUIInfo head = std::move(m_CacheUIInfo.front());
    m_CacheUIInfo.pop_front();
    return head;
}

std::optional<SingleUIInfo> UIFormRegistry::GetUIInfoFromCache(int uiType) const
{
    auto it = FindType(m_CacheUIInfo, uiType);
    return it == m_CacheUIInfo.end() ? std::nullopt : std::optional<SingleUIInfo>(*it);
}

std::optional<int> UIFormRegistry::TakePendingOpen(int serialId)
{
    auto it = m_PendingOpens.find(serialId);
    if (it == m_PendingOpens.end())
        return std::nullopt;
    // Read before the erase, which invalidates the iterator.
    int uiType = it->second;
    m_PendingOpens.erase(it);
    return uiType;
}

void UIFormRegistry::SetOpenFallback(int uiType, std::function<void()> fallback)
{
    m_OpenFallbacks[uiType] = std::move(fallback);
}

std::function<void()> UIFormRegistry::TakeOpenFallback(int uiType)
{
    auto it = m_OpenFallbacks.find(uiType);
    if (it == m_OpenFallbacks.end())
        return {};
    // Taken out of the map before the caller can run it, so a fallback that sets a new one for the
    // same type does not lose it to this erase.
    std::function<void()> fallback = std::move(it->second);
    m_OpenFallbacks.erase(it);
    return fallback;
}

}  // namespace Mirova
