// ProxyManager: the registry through which game code reaches each player-state proxy by name.
// One per process (Singleton); proxies are shared so a removed one outlives the registry entry.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "state/BaseProxy.h"
#include "util/Singleton.h"

namespace Mirova
{

class ItemProxy;
class UserProxy;
class ShopProxy;
class AttributeProxy;
class ThemeProxy;
class OlymplcProxy;
class AdProxy;

class ProxyManager : public Singleton<ProxyManager>
{
public:
    ProxyManager();
    ~ProxyManager();

    // Stores the proxy under its ProxyName, replacing any proxy of that name (whose OnRemove is
    // not called), then calls its OnRegister. A null proxy is refused (logged).
    void RegisterProxy(std::shared_ptr<BaseProxy> proxy);
    // The proxy or null.
    std::shared_ptr<BaseProxy> RetrieveProxy(std::string_view name) const;
    // Null for an absent name, and (logged as an error) for a proxy of another type: a caller
    // asking with the wrong type gets none rather than stopping the game.
    template <typename T>
    std::shared_ptr<T> RetrieveProxy(std::string_view name) const;
    // Removes it and calls its OnRemove; the removed proxy or null.
    std::shared_ptr<BaseProxy> RemoveProxy(std::string_view name);
    bool HasProxy(std::string_view name) const;

    // Run once when the registry is made; nothing to set up.
    void InitializeModel();

    // Creates and registers the game's seven proxies, each registered before the next is made
    // (later ones read earlier ones while they register): ItemProxy "ItemProxy1", UserProxy,
    // ShopProxy, AttributeProxy, ThemeProxy, OlymplcProxy, AdProxy. Run once, after the
    // configuration and every table have loaded; each proxy reads its stored model.
    static void InitProxy();

    // The registered proxy of that kind under its fixed name, or null (not registered yet, or a
    // proxy of another type under that name). The pointer is valid while it stays registered.
    static Mirova::ItemProxy* ItemProxy();
    static Mirova::UserProxy* UserProxy();
    static Mirova::ShopProxy* ShopProxy();
    static Mirova::AttributeProxy* AttributeProxy();
    static Mirova::ThemeProxy* ThemeProxy();
    static Mirova::OlymplcProxy* OlymplcProxy();
    static Mirova::AdProxy* AdProxy();

private:
    static void ReportWrongType(std::string_view name, const BaseProxy& proxy, const std::type_info& wanted);

    mutable std::mutex m_Mutex;
    std::unordered_map<std::string, std::shared_ptr<BaseProxy>> m_ProxyMap;
};

template <typename T>
std::shared_ptr<T> ProxyManager::RetrieveProxy(std::string_view name) const
{
    std::shared_ptr<BaseProxy> proxy = RetrieveProxy(name);
    if (!proxy)
        return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(proxy);
    if (!typed)
        ReportWrongType(name, *proxy, typeid(T));
    return typed;
}

}  // namespace Mirova
