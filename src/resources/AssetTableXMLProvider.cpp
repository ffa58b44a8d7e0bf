// AssetTableXMLProvider: pugixml document, element scan by "AID" text and the id cache.
#include "resources/AssetTableXMLProvider.h"

#include <string>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/engine/Log.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableError.h"

namespace Mirova
{

struct AssetTableXMLProvider::Document
{
    pugi::xml_document xml;
    std::vector<pugi::xml_node> mAssetInfos;  // in document order
};

namespace
{

// `name` is one of the TAG_ constants, whose views end in the literal's terminating zero.
std::string_view AttributeText(const pugi::xml_node& node, std::string_view name)
{
    // A missing attribute reads as empty text.
    return node.attribute(name.data()).value();
}

pugi::xml_node FirstElementChild(const pugi::xml_node& node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    {
        if (child.type() == pugi::node_element)
            return child;
    }
    return {};
}

[[noreturn]] void ThrowNotSupported(std::string_view operation)
{
    throw AssetTableError(fmt::format("AssetTableXMLProvider Not Support {} Method.", operation));
}

}  // namespace

void AssetTableXMLProvider::Init(std::string_view assetTable)
{
    if (s_Instance)
        return;
    s_Instance.reset(new AssetTableXMLProvider(assetTable));
    AssetTable::Instance().RegisterReadonlyProvider(s_Instance.get());
}

void AssetTableXMLProvider::ResetForTests()
{
    if (!s_Instance)
        return;
    if (AssetTable::HasInstance() && AssetTable::Instance().IsRegisterReadonlyProvider(s_Instance.get()))
        AssetTable::Instance().UnregisterProvider(s_Instance.get());
    s_Instance.reset();
}

AssetTableXMLProvider::AssetTableXMLProvider(std::string_view assetTable) : m_Document(new Document)
{
    // pugixml keeps the part of a broken document it read before the fault; a truncated table
    // must not pass for a short one, so a failed parse counts as having no root at all.
    const bool parsed = m_Document->xml.load_buffer(assetTable.data(), assetTable.size());
    const pugi::xml_node root = parsed ? m_Document->xml.child(TAG_ASSET_TABLE.data()) : pugi::xml_node();
    if (!root)
    {
        Engine::Log::Error(fmt::format("Can not find '{0}' node in AssetTable.", TAG_ASSET_TABLE));
        return;
    }
    // The rows live in the root's first element (comments and text before it do not count).
    // An empty holder is a valid table with no rows; a missing holder, a row in its place, or a
    // holder whose children are not rows is a damaged document.
    const pugi::xml_node holder = FirstElementChild(root);
    std::vector<pugi::xml_node> rows;
    for (const pugi::xml_node row : holder.children(TAG_ASSET_INFO.data()))
        rows.push_back(row);
    const bool holderIsARow = holder && std::string_view(holder.name()) == TAG_ASSET_INFO;
    if (!holder || holderIsARow || (rows.empty() && FirstElementChild(holder)))
    {
        Engine::Log::Error(fmt::format("Can not find '{0}' node in AssetTable.", TAG_ASSET_INFO));
        return;
    }
    m_Document->mAssetInfos = std::move(rows);
    mAssetTableCache.clear();
}

AssetTableXMLProvider::~AssetTableXMLProvider() = default;

std::optional<AssetInfo> AssetTableXMLProvider::AssetInfoByAssetID(int assetId)
{
    if (m_Document->mAssetInfos.empty())
        return std::nullopt;
    if (const auto cached = mAssetTableCache.find(assetId); cached != mAssetTableCache.end())
        return cached->second;

    const std::string idText = std::to_string(assetId);
    for (const pugi::xml_node& node : m_Document->mAssetInfos)
    {
        if (AttributeText(node, TAG_ASSET_ID) != idText)
            continue;
        AssetInfo info(assetId, AttributeText(node, TAG_GUID), AttributeText(node, TAG_NAME_WITHOUT_EXT),
                       AttributeText(node, TAG_BUNDLE_NAME), AttributeText(node, TAG_RESOURCE_PATH),
                       AttributeText(node, TAG_EXTENSION));
        return mAssetTableCache.emplace(assetId, std::move(info)).first->second;
    }
    return std::nullopt;
}

int AssetTableXMLProvider::CountOfAssetInfo() const
{
    return static_cast<int>(m_Document->mAssetInfos.size());
}

std::string AssetTableXMLProvider::ToString() const
{
    return "Mirova.AssetTableXMLProvider";
}

std::vector<AssetInfo> AssetTableXMLProvider::AssetInfosByRange(int, int)
{
    ThrowNotSupported("Range Query AssetInfo");
}

std::vector<AssetInfo> AssetTableXMLProvider::AssetInfosByKeyword(std::string_view)
{
    ThrowNotSupported("Keyword Query AssetInfo");
}

void AssetTableXMLProvider::AddAssetInfo(const AssetInfo&)
{
    ThrowNotSupported("Add AssetInfo");
}

void AssetTableXMLProvider::UpdateAssetInfo(const AssetInfo&)
{
    ThrowNotSupported("Update AssetInfo");
}

void AssetTableXMLProvider::DeleteAssetInfo(int)
{
    ThrowNotSupported("Delete AssetInfo");
}

void AssetTableXMLProvider::ClearAll()
{
    ThrowNotSupported("Clear All");
}

void AssetTableXMLProvider::DelaySave()
{
    ThrowNotSupported("Delay Save");
}

void AssetTableXMLProvider::Save()
{
    ThrowNotSupported("Save");
}

}  // namespace Mirova
