// UIFormRegistry: the game's bookkeeping beside the framework's UI form service — which form
// types were asked to open and are not closed yet (ShowedUIInfo), and the mutex forms waiting
// for the shown one to close (CacheUIInfo). Kept here, not in the service, because the service
// is the framework's. UIExtension is its only writer. Depends on the plain Singleton.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "util/Singleton.h"

namespace Mirova
{

struct SingleUIInfo
{
    int uiType = 0;
    std::any userData;
};

// Main thread only. Tests reset it with UIFormRegistry::DestroyInstance().
class UIFormRegistry : public Singleton<UIFormRegistry>
{
public:
    // ShowedUIInfo: one entry per form type at most; a second add keeps the first entry as is.
    void AddUIInfo(int uiType, const std::any& userData);
    void RemoveUIInfo(int uiType);
    std::optional<SingleUIInfo> GetUIInfo(int uiType) const;
    bool IsExist(int uiType) const;
    const std::vector<SingleUIInfo>& GetShowedUIInfo() const { return m_ShowedUIInfo; }

    // CacheUIInfo: first in, first out; one entry per form type at most. Enqueue answers false
    // (and keeps the queued entry's user data) when the type is queued already.
    bool EnqueueUIInfo(int uiType, const std::any& userData);
    std::optional<SingleUIInfo> DequeueUIInfo();
    std::optional<SingleUIInfo> GetUIInfoFromCache(int uiType) const;
    const std::deque<SingleUIInfo>& GetCacheUIInfo() const { return m_CacheUIInfo; }

    // Opens handed to the UI service and not answered yet, by serial id, so a failed open can
    // take its type off ShowedUIInfo again.
    void AddPendingOpen(int serialId, int uiType) { m_PendingOpens[serialId] = uiType; }
    // The type of a pending open, forgotten by the call; none when the id is not pending.
    std::optional<int> TakePendingOpen(int serialId);

    // What to do instead when a form of that type fails to open (UIExtension::OpenUIFormOr);
    // one per type, a later one replacing it. Take answers it and forgets it (empty when none).
    void SetOpenFallback(int uiType, std::function<void()> fallback);
    std::function<void()> TakeOpenFallback(int uiType);

private:
    friend class Singleton<UIFormRegistry>;
    UIFormRegistry() = default;

    std::vector<SingleUIInfo> m_ShowedUIInfo;
    std::deque<SingleUIInfo> m_CacheUIInfo;
    std::unordered_map<int, int> m_PendingOpens;
    std::unordered_map<int, std::function<void()>> m_OpenFallbacks;
};

}  // namespace Mirova
