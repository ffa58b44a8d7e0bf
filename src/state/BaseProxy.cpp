// BaseProxy: settings-store plumbing shared by every proxy.
#include "state/BaseProxy.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/framework/SettingComponent.h"
#include "shell/GameEntry.h"

namespace Mirova
{

namespace
{

Engine::SettingsStore* DefaultSettings()
{
    return GameEntry::Setting ? &GameEntry::Setting->Store() : nullptr;
}

// The stored value as text, whatever its kind.
std::string StoredText(const Engine::SettingsStore& settings, std::string_view key)
{
    switch (settings.GetKind(key))
    {
        case Engine::SettingKind::Object:
            return settings.GetObject(key)->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        case Engine::SettingKind::String:
            return settings.GetString(key);
        case Engine::SettingKind::Bool:
            return settings.GetBool(key) ? "true" : "false";
        case Engine::SettingKind::Int:
            return std::to_string(settings.GetInt(key));
        case Engine::SettingKind::Float:
            return fmt::format("{}", settings.GetFloat(key));
        case Engine::SettingKind::None:
            break;
    }
    return {};
}

}  // namespace

BaseProxy::BaseProxy(std::string proxyName, Engine::SettingsStore* settings)
    : m_ProxyName(proxyName.empty() ? std::string(NAME) : std::move(proxyName)),
      m_Settings(settings ? settings : DefaultSettings())
{
    if (m_Settings == nullptr)
        Engine::Log::Error(
            fmt::format("Proxy {} has no settings store (the settings service is not up); "
                        "its state lives in memory only",
                        m_ProxyName));
}

bool BaseProxy::Save()
{
    if (m_Settings == nullptr)
    {
        Engine::Log::Error(fmt::format("Proxy {} cannot save: there is no settings store", m_ProxyName));
        return false;
    }
    WriteModel(*m_Settings);
    return m_Settings->Save();
}

void BaseProxy::WriteModel(Engine::SettingsStore&) {}

void BaseProxy::KeepDamagedModel()
{
    if (m_Settings == nullptr || !m_Settings->HasSetting(m_ProxyName))
        return;
    std::string damagedKey = m_ProxyName + ".damaged";
    std::string text = StoredText(*m_Settings, m_ProxyName);
    m_Settings->SetString(damagedKey, text);
    Engine::Log::Error(
        fmt::format("Proxy {}: the stored model does not read back; starting from a new model. "
                    "The old text is kept under setting {}: {}",
                    m_ProxyName, damagedKey, text));
}

}  // namespace Mirova
