// Settings file format: one JSON object, key -> value, where the JSON type is the kind (true/false,
// integer, number with a fraction or exponent, string, object/array). Floats are written with
// the shortest text that reads back as the same float, so 0.1f is stored as 0.1.
#include "platform/engine/SettingsStore.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Engine
{
using nlohmann::json;

namespace
{
// None has two uses: Validate rejects a file for it, and the numeric getters answer their default
// for it.
SettingKind KindOf(const json& value)
{
    switch (value.type())
    {
        case json::value_t::boolean:
            return SettingKind::Bool;
        // The parser gives non-negative integers this type and negative ones number_integer, so
        // both cases need a range check. Comparing as 64-bit unsigned keeps large values from
        // wrapping: 2147483647 is an Int, 2147483648 is None.
        case json::value_t::number_unsigned:
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX) ? SettingKind::Int
                                                                                     : SettingKind::None;
        case json::value_t::number_integer:
        {
            std::int64_t number = value.get<std::int64_t>();
            return number >= INT_MIN && number <= INT_MAX ? SettingKind::Int : SettingKind::None;
        }
        case json::value_t::number_float:
            return std::isfinite(value.get<double>()) ? SettingKind::Float : SettingKind::None;
        case json::value_t::string:
            return SettingKind::String;
        case json::value_t::object:
        case json::value_t::array:
            return SettingKind::Object;
        // A JSON null ends up here, so a file with "volume": null does not pass Validate.
        default:
            return SettingKind::None;
    }
}

// Keys and texts from callers may hold bytes that are not UTF-8; log lines must not.
std::string Printable(std::string_view text)
{
    // Dumping as JSON also quotes the text and escapes control characters. The replace handler
    // swaps bad bytes for U+FFFD, where the default handler would throw.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Goes through the shortest float text because widening 0.1f directly gives 0.10000000149011612,
// which is what the file would then show. Here 0.1f becomes "0.1" and then the double 0.1.
// SetFloat has already refused values that are not finite.
double StoredNumber(float value)
{
    char text[32];
    std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    double number = value;
    std::from_chars(text, written.ptr, number);
    return number;
}

// Answers an empty string for acceptable text, otherwise the reason. `parsed` is assigned only
// after every value has passed, so rejected text leaves it untouched.
std::string Validate(std::string_view text, json& parsed)
{
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        return "not valid JSON (damaged or truncated)";
    if (!document.is_object())
        return "not a JSON object";
    // One unsupported value rejects the whole document; nothing is loaded in part.
    for (const auto& [key, value] : document.items())
    {
        if (KindOf(value) == SettingKind::None)
            return fmt::format("the value of {} is not a bool, int, float, string or object", Printable(key));
    }
    parsed = std::move(document);
    return {};
}
}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::string_view fileName)
    : m_FilePath(folder / fileName), m_Values(std::make_unique<json>(json::object()))
{
    Load();
}

// Defined here because unique_ptr needs the complete json type to delete it, and the header only
// has the forward declaration. It does not save: changes since the last Save are dropped.
SettingsStore::~SettingsStore() = default;

void SettingsStore::Load()
{
    // Starts as an empty object, not null, so m_Values stays an object even when no text is
    // accepted.
    json loaded = json::object();
    FileSystem::ReadOutcome outcome = FileSystem::ReadWithBackup(
        m_FilePath, [&loaded](std::string_view text) { return Validate(text, loaded); });
    *m_Values = std::move(loaded);
    // A reload that goes well lifts the block left by an earlier one.
    m_NotWritable.clear();
    if (outcome == FileSystem::ReadOutcome::Stuck)
        m_NotWritable = "a damaged copy of it could not be moved aside and would be lost";
    else if (outcome == FileSystem::ReadOutcome::Unreadable)
        m_NotWritable = "a copy of it could not be read and would be replaced";
}

SettingsStore::SaveBatch::SaveBatch(SettingsStore* store) : m_Store(store)
{
    if (m_Store)
        ++m_Store->m_OpenBatches;
}

SettingsStore::SaveBatch::~SaveBatch()
{
    // The order matters: a null store returns before the count is touched, and any other batch
    // always lowers it. With two nested batches the inner one goes from 2 to 1 and returns; the
    // outer one reaches 0 and saves if a save is owed.
    if (!m_Store || --m_Store->m_OpenBatches > 0 || !m_Store->m_SaveOwed)
        return;
    // The count is already 0, so this Save really writes. Its result is not passed on; a failure
    // shows only in the log.
    m_Store->m_SaveOwed = false;
    m_Store->Save();
}

bool SettingsStore::Save()
{
    if (m_OpenBatches > 0)
    {
        // Any number of calls inside the batch collapse into this one flag. True here means noted,
        // not yet on disk.
        m_SaveOwed = true;
        return m_NotWritable.empty();
    }
    // Starting from the blocking reason makes a blocked store skip both file steps and reach the
    // failure log below with that reason.
    std::string error = m_NotWritable;
    // Every stored text was checked on the way in, so the strict dump cannot fail here.
    if (error.empty() && FileSystem::CreateDirectories(m_FilePath.parent_path(), &error) &&
        FileSystem::WriteAtomic(m_FilePath, m_Values->dump(2), true, &error))
    {
        if (m_FailedSaves > 0)
            Log::Info(
                fmt::format("Saved '{}' again after {} failed save(s)", m_FilePath.string(), m_FailedSaves));
        m_FailedSaves = 0;
        return true;
    }
    // The post-increment lets only the first failure of a run log: 0 becomes 1 with a message, 1
    // becomes 2 silently. A successful save resets it.
    if (m_FailedSaves++ == 0)
        Log::Error(
            fmt::format("Not saved '{}': {}; the file keeps its last complete save, and the next save "
                        "tries again (further failures are not logged)",
                        m_FilePath.string(), error));
    return false;
}

bool SettingsStore::HasSetting(std::string_view key) const
{
    return Find(key) != nullptr;
}

SettingKind SettingsStore::GetKind(std::string_view key) const
{
    const json* value = Find(key);
    return value ? KindOf(*value) : SettingKind::None;
}

// Changes memory only; the key stays in the file until the next Save.
bool SettingsStore::RemoveSetting(std::string_view key)
{
    auto found = m_Values->find(key);
    if (found == m_Values->end())
        return false;
    m_Values->erase(found);
    return true;
}

void SettingsStore::RemoveAllSettings()
{
    *m_Values = json::object();
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const
{
    const json* value = Find(key);
    // No conversion from numbers: a stored 1 answers the default, not true.
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

bool SettingsStore::SetBool(std::string_view key, bool value)
{
    return Store(key, value);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    switch (GetKind(key))
    {
        case SettingKind::Int:
            // Find cannot answer null here, because GetKind has just found the key.
            return Find(key)->get<int>();
        case SettingKind::Float:
        {
            // Truncating before the range check lets 2147483647.5 read as 2147483647, while -2.9
            // gives -2. The check must come before the cast, which is undefined for a number
            // outside int.
            double number = std::trunc(Find(key)->get<double>());
            return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : defaultValue;
        }
        default:
            return defaultValue;
    }
}

bool SettingsStore::SetInt(std::string_view key, int value)
{
    return Store(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    SettingKind kind = GetKind(key);
    if (kind == SettingKind::Int)
        return static_cast<float>(Find(key)->get<int>());
    if (kind != SettingKind::Float)
        return defaultValue;
    // The file may hold a finite double too large for a float, such as 1e300, so finiteness is
    // tested again after narrowing.
    float number = static_cast<float>(Find(key)->get<double>());
    return std::isfinite(number) ? number : defaultValue;
}

bool SettingsStore::SetFloat(std::string_view key, float value)
{
    // Store would not catch this: the JSON library dumps NaN and infinity as null without
    // throwing, and Validate would then reject the whole file at the next load.
    if (!std::isfinite(value))
    {
        Log::Warning(fmt::format("Refusing setting {}: {} is not a finite number", Printable(key), value));
        return false;
    }
    return Store(key, StoredNumber(value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool SettingsStore::SetString(std::string_view key, std::string_view value)
{
    return Store(key, value);
}

std::optional<json> SettingsStore::GetObject(std::string_view key) const
{
    const json* value = Find(key);
    if (value && (value->is_object() || value->is_array()))
        return *value;
    return std::nullopt;
}

bool SettingsStore::SetObject(std::string_view key, const json& value)
{
    // A typed SetObject whose to_json yields a plain value is also refused here.
    if (!value.is_object() && !value.is_array())
    {
        Log::Warning(fmt::format("Refusing setting {}: an object must be a JSON object or array, not {}",
                                 Printable(key), value.type_name()));
        return false;
    }
    return Store(key, value);
}

// All setters end here. Every check runs before the assignment, so a refusal leaves the old value
// in place.
bool SettingsStore::Store(std::string_view key, const json& value)
{
    if (key.empty())
    {
        Log::Warning("Refusing a setting with an empty key");
        return false;
    }
    try
    {
        // The dump is the UTF-8 check: refusing now keeps every later Save writable.
        (void)json(key).dump();
        (void)value.dump();
    }
    catch (const json::exception& error)
    {
        Log::Warning(fmt::format("Refusing setting {}: {}", Printable(key), error.what()));
        return false;
    }
    (*m_Values)[std::string(key)] = value;
    return true;
}

// The pointer leads into m_Values, so use it before the key is removed or the store is reloaded.
const json* SettingsStore::Find(std::string_view key) const
{
    auto found = m_Values->find(key);
    return found == m_Values->end() ? nullptr : &*found;
}

void SettingsStore::ReportUnreadableObject(std::string_view key, std::string_view error) const
{
    // The stored text goes into the line so that a caller replacing the object loses nothing unseen.
    const json* value = Find(key);
    Log::Warning(fmt::format("Setting {} in '{}' does not fit the expected object ({}); stored text: {}",
                             Printable(key), m_FilePath.string(), error,
                             value ? value->dump(-1, ' ', false, json::error_handler_t::replace) : ""));
}

}  // namespace Engine
