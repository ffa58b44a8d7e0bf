// The services the player-state proxies read, each with the logged fallback a proxy uses when
// the service is not up: tables, configuration ints, dictionary texts, the random source and the
// other proxies. Internal to the proxies and the shop entries.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "util/CUtilityMath.h"

namespace Mirova::StateLookups
{

void ReportMissingProxy(std::string_view who, std::string_view proxyName);
void ReportMissingTable(std::string_view who, std::string_view tableName);

// The loaded table of Row, or null (logged, naming the caller `who`).
template <class Row>
const Framework::DataTable<Row>* Table(std::string_view who);

// Configuration int `name`; `fallback` (logged) when there is no configuration or no such value.
int ConfigInt(std::string_view name, int fallback);

// The dictionary text of `key`; the key itself when there is no dictionary or no such key.
std::string Localized(std::string_view key);

// An int in [a, b] (both ends) from the current world's random source.
int RandomInclusive(int a, int b);
// An int in [a, b), b excluded.
int RandomRange(int a, int b);

// The registered proxy of that type and name, or null (logged as an error naming `who`).
template <class P>
std::shared_ptr<P> Proxy(std::string_view who)
{
    std::shared_ptr<P> proxy = ProxyManager::Instance().RetrieveProxy<P>(P::kProxyName);
    if (!proxy)
        ReportMissingProxy(who, P::kProxyName);
    return proxy;
}

template <class Row>
const Framework::DataTable<Row>* Table(std::string_view who)
{
    const Framework::DataTable<Row>* table =
        GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<Row>() : nullptr;
    if (table == nullptr)
        ReportMissingTable(who, Row::kRowTypeName);
    return table;
}

}  // namespace Mirova::StateLookups
