// ProxyManager: the name -> proxy map, locked on every access although only the main thread uses it.
#include "state/ProxyManager.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "state/AdProxy.h"
#include "state/AttributeProxy.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"
#include "state/ShopProxy.h"
#include "state/ThemeProxy.h"
#include "state/UserProxy.h"

namespace Mirova
{

// Holds the player-state proxies in one map from name to shared pointer and hands them out by name
// or by kind. InitProxy fills the map at startup, and RegisterProxy and RemoveProxy tell a proxy
// when it enters or leaves. The mutex is not recursive, so those callbacks run after it is
// released; under the lock, a callback that looked up another proxy would block forever.
ProxyManager::ProxyManager()
{
    InitializeModel();
}

ProxyManager::~ProxyManager() = default;

void ProxyManager::InitializeModel() {}

namespace
{

template <class T>
T* Registered()
{
    // The temporary shared pointer ends with this statement, so the raw pointer relies on the
    // map's own reference to keep the proxy alive.
    return ProxyManager::Instance().RetrieveProxy<T>(T::kProxyName).get();
}

}  // namespace

void ProxyManager::InitProxy()
{
    ProxyManager& manager = Instance();
    // The names are qualified because inside this class a plain ItemProxy means the static
    // accessor, not the type. Items come first since later registrations use them: OlymplcProxy
    // grants clothes through the item proxy from its OnRegister.
    manager.RegisterProxy(std::make_shared<Mirova::ItemProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::UserProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::ShopProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::AttributeProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::ThemeProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::OlymplcProxy>());
    manager.RegisterProxy(std::make_shared<Mirova::AdProxy>());
}

Mirova::ItemProxy* ProxyManager::ItemProxy()
{
    return Registered<Mirova::ItemProxy>();
}

Mirova::UserProxy* ProxyManager::UserProxy()
{
    return Registered<Mirova::UserProxy>();
}

Mirova::ShopProxy* ProxyManager::ShopProxy()
{
    return Registered<Mirova::ShopProxy>();
}

Mirova::AttributeProxy* ProxyManager::AttributeProxy()
{
    return Registered<Mirova::AttributeProxy>();
}

Mirova::ThemeProxy* ProxyManager::ThemeProxy()
{
    return Registered<Mirova::ThemeProxy>();
}

Mirova::OlymplcProxy* ProxyManager::OlymplcProxy()
{
    return Registered<Mirova::OlymplcProxy>();
}

Mirova::AdProxy* ProxyManager::AdProxy()
{
    return Registered<Mirova::AdProxy>();
}

void ProxyManager::RegisterProxy(std::shared_ptr<BaseProxy> proxy)
{
    if (!proxy)
    {
        Engine::Log::Error("ProxyManager.RegisterProxy was given no proxy; nothing registered");
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        // Stored before OnRegister runs, so the proxy can already be found by name during its own
        // registration. A replaced proxy may be destroyed right here under the lock, so a proxy's
        // destructor must not call back into the manager.
        m_ProxyMap[proxy->ProxyName()] = proxy;
    }
    // Outside the lock: OnRegister may look up other proxies.
    proxy->OnRegister();
}

// The shared pointer is copied while the lock is held, so the caller's proxy stays alive even if
// it is removed straight afterwards.
std::shared_ptr<BaseProxy> ProxyManager::RetrieveProxy(std::string_view name) const
{
    std::lock_guard lock(m_Mutex);
    auto found = m_ProxyMap.find(std::string(name));
    return found == m_ProxyMap.end() ? nullptr : found->second;
}

std::shared_ptr<BaseProxy> ProxyManager::RemoveProxy(std::string_view name)
{
    std::shared_ptr<BaseProxy> removed;
    {
        std::lock_guard lock(m_Mutex);
        auto found = m_ProxyMap.find(std::string(name));
        if (found == m_ProxyMap.end())
            return nullptr;
        // Moved out before the erase, so the proxy survives leaving the map and can still receive
        // OnRemove once the lock is gone.
        removed = std::move(found->second);
        m_ProxyMap.erase(found);
    }
    removed->OnRemove();
    return removed;
}

// Looks at the name only: this can be true while the typed RetrieveProxy gives null for a proxy of
// another type.
bool ProxyManager::HasProxy(std::string_view name) const
{
    std::lock_guard lock(m_Mutex);
    return m_ProxyMap.contains(std::string(name));
}

void ProxyManager::ReportWrongType(std::string_view name, const BaseProxy& proxy,
                                   const std::type_info& wanted)
{
    // BaseProxy has virtual functions, so typeid of the reference names the actual derived class.
    // The spelling of both names depends on the compiler.
    Engine::Log::Error(fmt::format("Proxy {} is a {}, not the {} asked for; answering none", name,
                                   typeid(proxy).name(), wanted.name()));
}

}  // namespace Mirova
