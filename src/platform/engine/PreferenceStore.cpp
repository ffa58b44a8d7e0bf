// Preferences over a SettingsStore of their own file, saved after every change; the stricter
// one-type-per-key reads are applied here.
#include "platform/engine/PreferenceStore.h"

#include "platform/engine/DataPaths.h"

namespace Engine
{

// Every read and write below goes to this one store, whose file lies in the given folder.
PreferenceStore::PreferenceStore(const std::filesystem::path& folder) : m_Store(folder, kFileName) {}

PreferenceStore& PreferenceStore::Instance()
{
    // Built on the first call, so the data path is read once and a later change to it does not
    // move the store.
    static PreferenceStore store(DataPaths::GetPersistentDataPath());
    return store;
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    // The file is written only when the store's setter answers true.
    if (m_Store.SetInt(key, value))
        m_Store.Save();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    // A key held as another kind counts as absent: if it is stored as a Float, a call with default
    // 3 returns 3.
    return m_Store.GetKind(key) == SettingKind::Int ? m_Store.GetInt(key, defaultValue) : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
    if (m_Store.SetFloat(key, value))
        m_Store.Save();
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    return m_Store.GetKind(key) == SettingKind::Float ? m_Store.GetFloat(key, defaultValue) : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    if (m_Store.SetString(key, value))
        m_Store.Save();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    // There is no kind test here, unlike in the number getters; the store's own GetString decides
    // the answer.
    return m_Store.GetString(key, defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return m_Store.HasSetting(key);
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    if (m_Store.RemoveSetting(key))
        m_Store.Save();
}

void PreferenceStore::DeleteAll()
{
    m_Store.RemoveAllSettings();
    // Saves unconditionally, even if there was nothing to remove.
    m_Store.Save();
}

}  // namespace Engine
