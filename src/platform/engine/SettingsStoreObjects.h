// Typed objects in the settings store: a settings object is stored as the JSON of its public
// members, member name = JSON name, through its to_json/from_json (for example
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT). Pulls in the full nlohmann JSON header.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/SettingsStore.h"

namespace Engine
{

// None for a missing key, or (logged with the stored text) when the stored JSON does not fit T.
template <typename T>
std::optional<T> SettingsStore::GetObject(std::string_view key) const
{
    std::optional<nlohmann::json> stored = GetObject(key);
    if (!stored)
        return std::nullopt;
    try
    {
        return stored->template get<T>();
    }
    catch (const nlohmann::json::exception& error)
    {
        ReportUnreadableObject(key, error.what());
        return std::nullopt;
    }
}

template <typename T>
bool SettingsStore::SetObject(std::string_view key, const T& value)
{
    return SetObject(key, nlohmann::json(value));
}

}  // namespace Engine
