// BaseProxy: one area of persistent player state, reached by name through ProxyManager and
// saved to the settings store under that name. ModelProxy<M> adds the model object itself.
#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class SettingsStore;
}

namespace Mirova
{

class BaseProxy
{
public:
    static constexpr std::string_view NAME = "Proxy";

    // settings null: the store of GameEntry::Setting (none before the framework is up, logged on use).
    explicit BaseProxy(std::string proxyName = std::string(NAME), Engine::SettingsStore* settings = nullptr);
    virtual ~BaseProxy() = default;
    BaseProxy(const BaseProxy&) = delete;
    BaseProxy& operator=(const BaseProxy&) = delete;

    // The registry key, and the settings key of the model.
    const std::string& ProxyName() const { return m_ProxyName; }

    // Once, when registered: read tables and derive indexes here, not in the constructor.
    virtual void OnRegister() = 0;
    virtual void OnRemove() {}
    // Writes the model under ProxyName, then the whole settings store. False (logged) when there
    // is no settings store or it could not be written.
    virtual bool Save();

protected:
    // Puts the model into the store (in memory); proxies without a model write nothing.
    virtual void WriteModel(Engine::SettingsStore& settings);
    // Null when there is no settings service.
    Engine::SettingsStore* Settings() const { return m_Settings; }

    // For a value under ProxyName that did not read as the model: keeps its text under
    // "<ProxyName>.damaged" and logs it in full, so replacing it with a new model loses nothing.
    void KeepDamagedModel();

private:
    std::string m_ProxyName;
    Engine::SettingsStore* m_Settings;
};

}  // namespace Mirova
