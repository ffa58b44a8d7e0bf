// DataTable<T>: the rows of one loaded table, kept in file order and found by id in O(1).
// Rows are read-only once added; pointers to them stay valid for the table's life.
// Depends on DataTableBase and DataRowBase only.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/framework/DataRowBase.h"
#include "platform/framework/DataTableBase.h"

namespace Framework
{

template <class T>
concept DataRowType = std::derived_from<T, DataRowBase> && std::default_initializable<T> && std::movable<T>;

template <DataRowType T>
class DataTable final : public DataTableBase
{
public:
    using const_iterator = typename std::deque<T>::const_iterator;

    DataTable(std::string name, std::string rowTypeName)
        : DataTableBase(std::move(name), std::move(rowTypeName))
    {
    }

    std::type_index RowType() const override { return typeid(T); }
    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return m_ById.contains(id); }

    // The row with this id, or null.
    const T* GetDataRow(int id) const
    {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : it->second;
    }

    // The first row, in file order, the condition holds for; null when none.
    template <class Condition>
    requires std::predicate<Condition&, const T&>
    const T* GetDataRow(Condition&& condition) const
    {
        for (const T& row : m_Rows)
            if (condition(row))
                return &row;
        return nullptr;
    }

    // Every row the condition holds for, in file order.
    template <class Condition>
    requires std::predicate<Condition&, const T&> std::vector<const T*> GetDataRows(Condition&& condition)
    const
    {
        std::vector<const T*> results;
        GetDataRows(condition, results);
        return results;
    }

    // As above into the caller's list, which is emptied first.
    template <class Condition>
    requires std::predicate<Condition&, const T&>
    void GetDataRows(Condition&& condition, std::vector<const T*>& results) const
    {
        results.clear();
        for (const T& row : m_Rows)
            if (condition(row))
                results.push_back(&row);
    }

    // Every row, ordered by `less` (a strict weak order: "a comes before b"); rows it
    // holds equal keep their file order.
    template <class Comparison>
    requires std::strict_weak_order<Comparison&, const T&, const T&> std::vector<const T*> GetDataRows(
        Comparison&& less)
    const
    {
        std::vector<const T*> results = GetAllDataRows();
        std::stable_sort(results.begin(), results.end(),
                         [&less](const T* a, const T* b) { return less(*a, *b); });
        return results;
    }

    // Every row in file order.
    std::vector<const T*> GetAllDataRows() const
    {
        std::vector<const T*> results;
        GetAllDataRows(results);
        return results;
    }

    // As above into the caller's list, which is emptied first.
    void GetAllDataRows(std::vector<const T*>& results) const
    {
        results.clear();
        results.reserve(m_Rows.size());
        for (const T& row : m_Rows)
            results.push_back(&row);
    }

    // Iteration over every row in file order.
    const_iterator begin() const { return m_Rows.begin(); }
    const_iterator end() const { return m_Rows.end(); }

    // Appends a parsed row. A repeated id is refused (false, the reason in `error` when
    // given) and the table keeps its first row of that id.
    bool AddDataRow(T row, std::string* error = nullptr)
    {
        if (m_ById.contains(row.Id()))
        {
            if (error)
                *error = RepeatedIdMessage(row.Id(), FullName());
            return false;
        }
        m_Rows.push_back(std::move(row));
        m_ById.emplace(m_Rows.back().Id(), &m_Rows.back());
        return true;
    }

    bool AddDataRowFromText(std::string_view dataRowText, std::string& error) override
    {
        T row;
        if (!row.ParseDataRow(dataRowText))
        {
            error = ParseFailure(row);
            return false;
        }
        return AddDataRow(std::move(row), &error);
    }

    bool AddDataRowFromBytes(std::span<const std::uint8_t> dataRowBytes,
                             std::span<const std::string_view> stringPool, std::string& error) override
    {
        T row;
        if (!row.ParseDataRow(dataRowBytes, stringPool))
        {
            error = ParseFailure(row);
            return false;
        }
        return AddDataRow(std::move(row), &error);
    }

private:
    std::string ParseFailure(const T& row) const
    {
        std::string why = row.GetParseError();
        return "Row " + std::to_string(m_Rows.size() + 1) + " of data table '" + FullName() + "' does not parse" +
               (why.empty() ? std::string(".") : ": " + why);
    }

    // A deque keeps every row where it was put, so the id index and callers' pointers hold.
    std::deque<T> m_Rows;
    std::unordered_map<int, const T*> m_ById;
};

}  // namespace Framework
