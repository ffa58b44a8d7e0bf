// How a row type is declared: its column list, written once, drives text parsing, binary
// parsing, binary writing and dumping.
//
//   #define MIROVA_DRTITLE_COLUMNS(C) C(std::string, TitleName) C(std::string, LocalizationKey)
//   class DRTitle final : public DataRow<DRTitle>
//   {
//   public:
//       MIROVA_DATA_ROW(DRTitle, "Title", MIROVA_DRTITLE_COLUMNS)
//   };
//
// Columns are public members named as the tables name them; tables hand rows out as const,
// so game code only reads them. Column types: int, float, bool, std::string, std::vector<int>.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/DataCodec.h"
#include "platform/framework/DataRowBase.h"

namespace Mirova
{

#define MIROVA_DATA_COLUMN_MEMBER(Type, Name) Type Name{};
#define MIROVA_DATA_COLUMN_VISIT(Type, Name) visit(#Name, Name);

#define MIROVA_DATA_ROW(Row, TableName, COLUMNS)                  \
    static constexpr const char* kRowTypeName = #Row;            \
    static constexpr const char* kTableName = TableName;         \
    COLUMNS(MIROVA_DATA_COLUMN_MEMBER)                           \
    template <class Visitor>                                     \
    void VisitColumns(Visitor&& visit)                           \
    {                                                            \
        COLUMNS(MIROVA_DATA_COLUMN_VISIT)                        \
    }                                                            \
    template <class Visitor>                                     \
    void VisitColumns(Visitor&& visit) const                     \
    {                                                            \
        COLUMNS(MIROVA_DATA_COLUMN_VISIT)                        \
    }

namespace DataCodec
{
// Reads the columns of one text row in order; stops at the first fault and says why.
class TextRowReader
{
public:
    explicit TextRowReader(std::string_view row) : m_Columns(row) {}
    bool Begin(int& id);  // skips column 0, reads Id
    template <class T>
    void operator()(const char* name, T& value)
    {
        if (!m_Error.empty())
            return;
        std::string_view column;
        if (!m_Columns.Next(column))
        {
            m_Error = std::string("column '") + name + "' is missing";
            return;
        }
        if (!Decode(column, value))
            m_Error = std::string("column '") + name + "' has '" + std::string(column) + "', not " + TypeWord(value);
    }
    const std::string& Error() const { return m_Error; }

private:
    static bool Decode(std::string_view text, int& v) { return ParseInt(text, v); }
    static bool Decode(std::string_view text, float& v) { return ParseFloat(text, v); }
    static bool Decode(std::string_view text, bool& v) { return ParseBool(text, v); }
    static bool Decode(std::string_view text, std::string& v)
    {
        v.assign(text);
        return true;
    }
    static bool Decode(std::string_view text, std::vector<int>& v) { return ParseIntArray(text, v); }
    static const char* TypeWord(int) { return "an int"; }
    static const char* TypeWord(float) { return "a float"; }
    static const char* TypeWord(bool) { return "True or False"; }
    static const char* TypeWord(const std::string&) { return "a string"; }
    static const char* TypeWord(const std::vector<int>&) { return "a list of ints"; }

    TextColumns m_Columns;
    std::string m_Error;
};

// Reads the columns of one binary row in order.
class BinaryRowReader
{
public:
    BinaryRowReader(std::span<const std::uint8_t> row, std::span<const std::string_view> pool) : m_Reader(row), m_Pool(pool)
    {
    }
    bool Begin(int& id);
    template <class T>
    void operator()(const char* name, T& value)
    {
        if (!m_Error.empty())
            return;
        if (!Decode(value))
            m_Error = std::string("column '") + name + "' is truncated or malformed";
    }
    const std::string& Error() const { return m_Error; }

private:
    bool Decode(int& v) { return m_Reader.Read7BitInt(v); }
    bool Decode(float& v) { return m_Reader.ReadSingle(v); }
    bool Decode(bool& v)
    {
        std::uint8_t b;
        if (!m_Reader.ReadByte(b))
            return false;
        v = b != 0;
        return true;
    }
    bool Decode(std::string& v);
    bool Decode(std::vector<int>& v);

    ByteReader m_Reader;
    std::span<const std::string_view> m_Pool;
    std::string m_Error;
};

// Writes the columns of one row in the binary form.
class BinaryRowWriter
{
public:
    BinaryRowWriter(std::string& out, StringPoolBuilder& pool) : m_Out(out), m_Pool(pool) {}
    void Begin(int id) { Write7BitInt(m_Out, id); }
    void operator()(const char*, const int& v) { Write7BitInt(m_Out, v); }
    void operator()(const char*, const float& v) { WriteSingle(m_Out, v); }
    void operator()(const char*, const bool& v) { m_Out.push_back(v ? 1 : 0); }
    void operator()(const char*, const std::string& v) { Write7BitInt(m_Out, m_Pool.Index(v)); }
    void operator()(const char*, const std::vector<int>& v)
    {
        WriteInt32(m_Out, static_cast<std::int32_t>(v.size()));
        for (int x : v)
            WriteInt32(m_Out, x);
    }

private:
    std::string& m_Out;
    StringPoolBuilder& m_Pool;
};
}  // namespace DataCodec

// Base of the game's row types: parsing from the column list the type declares.
template <class Derived>
class DataRow : public Framework::DataRowBase
{
public:
    bool ParseDataRow(std::string_view dataRowText) override
    {
        DataCodec::TextRowReader reader(dataRowText);
        if (!reader.Begin(m_Id))
            return Fail("column 'Id' is missing or not an int");
        static_cast<Derived*>(this)->VisitColumns(reader);
        return Finish(reader.Error());
    }
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, std::span<const std::string_view> stringPool) override
    {
        DataCodec::BinaryRowReader reader(dataRowBytes, stringPool);
        if (!reader.Begin(m_Id))
            return Fail("column 'Id' is truncated or malformed");
        static_cast<Derived*>(this)->VisitColumns(reader);
        return Finish(reader.Error());
    }
    std::string GetParseError() const override { return m_ParseError; }

    void WriteBinary(std::string& out, DataCodec::StringPoolBuilder& pool) const
    {
        DataCodec::BinaryRowWriter writer(out, pool);
        writer.Begin(m_Id);
        static_cast<const Derived*>(this)->VisitColumns(writer);
    }
    // For tools and tests: set the key of a row built in code.
    void SetId(int id) { m_Id = id; }

protected:
    // Derived data built once the columns are in (see DRBodyParts).
    void AfterParse() {}

private:
    bool Fail(std::string why)
    {
        m_ParseError = std::move(why);
        return false;
    }
    bool Finish(const std::string& error)
    {
        if (!error.empty())
            return Fail("row " + std::to_string(m_Id) + ": " + error);
        m_ParseError.clear();
        static_cast<Derived*>(this)->AfterParse();
        return true;
    }
    std::string m_ParseError;
};

}  // namespace Mirova
