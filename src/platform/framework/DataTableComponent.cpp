/*
 * Keeps a list of row types and a list of owned tables, both searched linearly. A load starts from
 * a row type's registered name, whose entry supplies the type key and the factory for an empty
 * table. The load's callbacks then run when the asset arrives: the configured parser splits it
 * into rows, the new table takes them one by one, and it joins the list once the whole parse has
 * succeeded. Row types and the parser for the asset's form must therefore be set before a load
 * needs them.
 */
#include "platform/framework/DataTableComponent.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataAssetLoad.h"
#include "platform/framework/LoadEvents.h"

namespace Framework
{

// Names and types map one to one. With "A" registered for type X, "A" with X again returns true
// without adding an entry, while "A" with Y or "B" with X is logged and refused. The exact match
// has to be tested first, because it would also satisfy the clash test below it.
bool DataTableComponent::RegisterRowType(const std::string& rowTypeName, std::type_index type,
                                         TableFactory make)
{
    for (const RowTypeEntry& entry : m_RowTypes)
    {
        if (entry.name == rowTypeName && entry.type == type)
            return true;
        if (entry.name == rowTypeName || entry.type == type)
        {
            Engine::Log::Error("DataTable: row type '" + rowTypeName +
                               "' clashes with the registered row type '" + entry.name +
                               "'; each name and each type is registered once.");
            return false;
        }
    }
    if (rowTypeName.empty())
    {
        Engine::Log::Error("DataTable: a row type needs a name to register.");
        return false;
    }
    m_RowTypes.push_back({rowTypeName, type, make});
    return true;
}

bool DataTableComponent::HasRowType(std::string_view rowTypeName) const
{
    return FindRowType(rowTypeName);
}

std::vector<std::string> DataTableComponent::GetRowTypeNames() const
{
    std::vector<std::string> names;
    for (const RowTypeEntry& entry : m_RowTypes)
        names.push_back(entry.name);
    return names;
}

// The pointer aims into m_RowTypes, so a later registration that grows the vector can leave it
// dangling. Use it at once or copy the entry, as LoadDataTable does.
const DataTableComponent::RowTypeEntry* DataTableComponent::FindRowType(std::string_view rowTypeName) const
{
    for (const RowTypeEntry& entry : m_RowTypes)
        if (entry.name == rowTypeName)
            return &entry;
    return nullptr;
}

// The fallback lets CreateDataTable work for a type that was never registered; its table then
// carries the implementation-defined type_info name.
std::string DataTableComponent::RowTypeNameOf(std::type_index type) const
{
    for (const RowTypeEntry& entry : m_RowTypes)
        if (entry.type == type)
            return entry.name;
    return type.name();
}

// The pointers are borrowed: the component keeps ownership, and destroying a table invalidates its
// pointer.
std::vector<DataTableBase*> DataTableComponent::GetAllDataTables() const
{
    std::vector<DataTableBase*> tables;
    for (const auto& table : m_Tables)
        tables.push_back(table.get());
    return tables;
}

// Takes ownership either way: a refused table is freed on return. The returned pointer survives
// growth of m_Tables, since the vector moves the unique_ptrs and not the tables.
DataTableBase* DataTableComponent::AddTable(std::unique_ptr<DataTableBase> table)
{
    if (FindTable(table->RowType(), table->Name()))
    {
        Engine::Log::Error("DataTable: data table '" + table->FullName() + "' already exists.");
        return nullptr;
    }
    m_Tables.push_back(std::move(table));
    return m_Tables.back().get();
}

// Type and name together form the key, so two row types may each have a table of the same name,
// the empty name included.
DataTableBase* DataTableComponent::FindTable(std::type_index type, std::string_view name) const
{
    for (const auto& table : m_Tables)
        if (table->RowType() == type && table->Name() == name)
            return table.get();
    return nullptr;
}

bool DataTableComponent::RemoveTable(std::type_index type, std::string_view name)
{
    auto it =
        std::find_if(m_Tables.begin(), m_Tables.end(),
                     [&](const auto& table) { return table->RowType() == type && table->Name() == name; });
    if (it == m_Tables.end())
        return false;
    m_Tables.erase(it);
    return true;
}

void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& tableName,
                                       const std::string& assetName, int priority, const UserData& userData)
{
    DataAssetLoad load{"DataTable", this, assetName, priority, userData};
    // The strings are captured by value because the load can finish long after the caller's
    // arguments are gone.
    load.makeSuccess = [rowTypeName, tableName, assetName](float duration,
                                                           const UserData& data) -> GameEventArgs*
    { return LoadDataTableSuccessEventArgs::Create(rowTypeName, tableName, assetName, duration, data); };
    load.makeFailure = [rowTypeName, tableName, assetName](const std::string& error,
                                                           const UserData& data) -> GameEventArgs*
    { return LoadDataTableFailureEventArgs::Create(rowTypeName, tableName, assetName, error, data); };

    // Looked up after both event makers are set, so that the early failure below already carries
    // its makeFailure.
    const RowTypeEntry* registered = FindRowType(rowTypeName);
    if (!registered)
    {
        FailDataAssetLoad(load,
                          "Row type '" + rowTypeName + "' is not registered with the data-table service.");
        return;
    }
    // The entry is copied into the closure, as a pointer into m_RowTypes might not last until the
    // asset arrives. An empty returned string means success; other text is the reason for the
    // failure.
    load.apply = [this, rowType = *registered, tableName](const Engine::TextAsset& asset)
    {
        // Checked on arrival: the table may have been made while the asset was on its way.
        if (FindTable(rowType.type, tableName))
            return "Data table '" + DataTableBase::FullName(rowType.name, tableName) + "' already exists.";
        std::string error;
        std::unique_ptr<DataTableBase> table = ParseTable(rowType, tableName, asset, error);
        if (table)
            m_Tables.push_back(std::move(table));
        return error;
    };
    StartDataAssetLoad(*this, std::move(load));
}

std::unique_ptr<DataTableBase> DataTableComponent::ParseTable(const RowTypeEntry& rowType,
                                                              const std::string& tableName,
                                                              const Engine::TextAsset& asset,
                                                              std::string& error) const
{
    const bool binary = asset.IsBinary();
    // Just the parser for this asset's form is required. Calling an empty std::function would
    // throw, so the missing one is reported as an ordinary error instead.
    if (binary ? !m_Parser.parseBytes : !m_Parser.parseText)
    {
        error = std::string("No ") + (binary ? "binary" : "text") + " data-table parser is set.";
        return nullptr;
    }

    // The table is filled outside m_Tables. If row 5 of 10 is refused, the four rows already added
    // go away with the local table and lookups never see a partial one.
    std::unique_ptr<DataTableBase> table = rowType.make(tableName, rowType.name);
    DataTableBase& target = *table;
    error = RunParser(
        [&](std::string& parseError)
        {
            if (!binary)
                return m_Parser.parseText(
                    asset.GetText(),
                    [&target](std::string_view rowText, std::string& rowError)
                    { return target.AddDataRowFromText(rowText, rowError); },
                    parseError);
            const std::string_view bytes = asset.GetBytes();
            // The span views the asset's own bytes without a copy, so it is valid only while the
            // asset is alive and unchanged.
            const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                     bytes.size());
            return m_Parser.parseBytes(
                data,
                [&target](std::span<const std::uint8_t> rowBytes, std::span<const std::string_view> pool,
                          std::string& rowError)
                { return target.AddDataRowFromBytes(rowBytes, pool, rowError); },
                parseError);
        },
        "The parser refused data table '" + table->FullName() + "'.");
    // The error text decides the outcome: a parse that leaves any text here drops the table.
    if (error.empty())
        return table;
    return nullptr;
}

}  // namespace Framework
