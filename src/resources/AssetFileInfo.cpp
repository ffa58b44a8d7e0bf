// AssetFileInfo: splits a project path into folder, notes, id and extension.
#include "resources/AssetFileInfo.h"

#include <algorithm>
#include <charconv>

#include "resources/AssetTable.h"

namespace Mirova
{

int AssetFileInfo::ParseAssetID(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a leading '-', so "-5" has to be stopped here.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return AssetFileInfo::NoAssetID;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping short of the end refuses "10001x", and the error code refuses numbers too large for
    // int, such as 2147483648. Leading zeros are fine: "007" is 7.
    return ec == std::errc() && ptr == end ? value : AssetFileInfo::NoAssetID;
}

AssetFileInfo::AssetFileInfo(std::string_view path) : m_Path(path)
{
    // Must come first, since the steps below look for '/' only.
    std::replace(m_Path.begin(), m_Path.end(), '\\', '/');

    const std::size_t slash = m_Path.rfind('/');
    m_FileName = slash == std::string::npos ? m_Path : m_Path.substr(slash + 1);

    const std::size_t dot = m_FileName.rfind('.');
    // The last dot counts: "a.b.png" splits into "a.b" and "png". In ".meta" the dot is at 0, so
    // the whole text is the name.
    if (dot == std::string::npos || dot == 0)
        m_NameWithoutExtension = m_FileName;
    else
    {
        m_NameWithoutExtension = m_FileName.substr(0, dot);
        m_ExtensionText = m_FileName.substr(dot + 1);
    }
    m_Extension = ParseAssetExtension(m_ExtensionText);

    const std::size_t hash = m_NameWithoutExtension.find('#');
    m_HasIdMark = hash != std::string::npos;
    // Without a '#' the position is npos, and substr takes the whole name.
    m_Notes = m_NameWithoutExtension.substr(0, hash);
    // "Main#10001" has its '#' at 4, so "10001" is parsed. "Main#1#2" leaves "1#2", which is no
    // number and gives NoAssetID.
    if (m_HasIdMark)
        m_AssetID = ParseAssetID(std::string_view(m_NameWithoutExtension).substr(hash + 1));

    const std::string_view root = AssetTable::RESOURCE_ASSETS_PATH;
    m_IsUnderResources = m_Path.starts_with(root) && m_Path.size() > root.size();
    // For a file directly in the root the last slash is the root's own final one, and the folder
    // stays empty.
    if (m_IsUnderResources && slash != std::string::npos && slash > root.size())
    {
        m_ResourceDir = m_Path.substr(root.size(), slash - root.size());
        // Doubled slashes ("Resources//UI") must not leave a leading or trailing "/".
        const std::size_t first = m_ResourceDir.find_first_not_of('/');
        // Yields npos only together with `first`, when the folder is nothing but slashes.
        const std::size_t last = m_ResourceDir.find_last_not_of('/');
        m_ResourceDir =
            first == std::string::npos ? std::string() : m_ResourceDir.substr(first, last - first + 1);
    }
}

std::string AssetFileInfo::GroupBundleName() const
{
    std::string name = m_ResourceDir;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

std::string AssetFileInfo::SingleBundleName() const
{
    const std::string group = GroupBundleName();
    return group.empty() ? m_NameWithoutExtension : group + "_" + m_NameWithoutExtension;
}

}  // namespace Mirova
