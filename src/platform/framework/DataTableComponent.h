// The data-table service: holds the loaded tables by row type and name, knows the row types
// the game registered, and loads a table from a text or binary asset through the resource
// service, telling the outcome through the notification pool.
// Depends on DataTable, the resource service and the notification pool.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/framework/DataTable.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceTypes.h"

namespace Engine
{
class TextAsset;
}

namespace Framework
{

// Splits a table file into rows, in file order, and hands each to `addRow`. Answers false with
// the reason in `error` on a format fault, or as soon as `addRow` answers false (`addRow` has
// written its reason into `error` by then).
struct DataTableParser
{
    using TextRowSink = std::function<bool(std::string_view dataRowText, std::string& error)>;
    using BinaryRowSink = std::function<bool(std::span<const std::uint8_t> dataRowBytes,
                                             std::span<const std::string_view> stringPool, std::string& error)>;

    std::function<bool(std::string_view text, const TextRowSink& addRow, std::string& error)> parseText;
    std::function<bool(std::span<const std::uint8_t> bytes, const BinaryRowSink& addRow, std::string& error)>
        parseBytes;
};

class DataTableComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(DataTableComponent)

public:
    // Row types --------------------------------------------------------------------------
    // Makes `rowTypeName` ("DRTheme") loadable as rows of T. Registering the same pair again
    // is harmless; a name already taken by another type, or a type already registered under
    // another name, is refused with an error line.
    template <DataRowType T>
    bool RegisterRowType(const std::string& rowTypeName)
    {
        return RegisterRowType(
            rowTypeName, typeid(T),
            [](std::string tableName, std::string typeName) -> std::unique_ptr<DataTableBase>
            { return std::make_unique<DataTable<T>>(std::move(tableName), std::move(typeName)); });
    }
    bool HasRowType(std::string_view rowTypeName) const;
    std::vector<std::string> GetRowTypeNames() const;

    // The file-format parser used by LoadDataTable (text ".txt" and binary ".bytes" forms).
    void SetDataTableParser(DataTableParser parser) { m_Parser = std::move(parser); }

    // Tables -----------------------------------------------------------------------------
    // A new empty table of T; null (and an error line) when that table exists already.
    template <DataRowType T>
    DataTable<T>* CreateDataTable(const std::string& name = "")
    {
        auto table = std::make_unique<DataTable<T>>(name, RowTypeNameOf(typeid(T)));
        return static_cast<DataTable<T>*>(AddTable(std::move(table)));
    }
    // The table of T with this name, or null.
    template <DataRowType T>
    DataTable<T>* GetDataTable(std::string_view name = "") const
    {
        return static_cast<DataTable<T>*>(FindTable(typeid(T), name));
    }
    template <DataRowType T>
    bool HasDataTable(std::string_view name = "") const
    {
        return FindTable(typeid(T), name) != nullptr;
    }
    // Frees the table; pointers into it dangle afterwards. False when there is no such table.
    template <DataRowType T>
    bool DestroyDataTable(std::string_view name = "")
    {
        return RemoveTable(typeid(T), name);
    }
    // Every table, in the order they were made.
    std::vector<DataTableBase*> GetAllDataTables() const;
    int Count() const { return static_cast<int>(m_Tables.size()); }

    // Loading ----------------------------------------------------------------------------
    // Loads `assetName` (a TextAsset; ".bytes" files arrive as bytes, others as text) as the
    // table `tableName` of the row type registered as `rowTypeName`. Success fires
    // LoadDataTableSuccessEventArgs; an unregistered row type, a missing asset, a parse fault,
    // a repeated id or an existing table fires LoadDataTableFailureEventArgs, logs a warning
    // and leaves no table behind. Either arrives in a later frame, carrying `userData`.
    void LoadDataTable(const std::string& rowTypeName, const std::string& tableName,
                       const std::string& assetName, int priority, const UserData& userData = {});

private:
    using TableFactory = std::unique_ptr<DataTableBase> (*)(std::string tableName, std::string rowTypeName);
    struct RowTypeEntry
    {
        std::string name;
        std::type_index type;
        TableFactory make;
    };

    bool RegisterRowType(const std::string& rowTypeName, std::type_index type, TableFactory make);
    const RowTypeEntry* FindRowType(std::string_view rowTypeName) const;
    // The registered name of the type, else its compiler name.
    std::string RowTypeNameOf(std::type_index type) const;

    DataTableBase* AddTable(std::unique_ptr<DataTableBase> table);
    DataTableBase* FindTable(std::type_index type, std::string_view name) const;
    bool RemoveTable(std::type_index type, std::string_view name);

    // Builds the whole table from the asset, or answers null with the reason in `error`.
    std::unique_ptr<DataTableBase> ParseTable(const RowTypeEntry& rowType, const std::string& tableName,
                                              const Engine::TextAsset& asset, std::string& error) const;

    std::vector<RowTypeEntry> m_RowTypes;
    std::vector<std::unique_ptr<DataTableBase>> m_Tables;
    DataTableParser m_Parser;
};

}  // namespace Framework
