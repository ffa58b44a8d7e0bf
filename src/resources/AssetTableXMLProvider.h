// AssetTableXMLProvider: the asset table read from the XML document "Configs/AssetTable.xml",
// queried lazily by id and cached. Registers itself read-only with AssetTable. XML via pugixml
// (kept in the .cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/AssetInfo.h"
#include "resources/IAssetTableProvider.h"

namespace Mirova
{

class AssetTableXMLProvider : public IAssetTableProvider
{
public:
    static constexpr std::string_view ASSET_TABLE_RES_PATH = "Configs/AssetTable.xml";
    static constexpr std::string_view TAG_ASSET_TABLE = "AssetTable";
    static constexpr std::string_view TAG_ASSET_INFO = "AssetInfo";
    static constexpr std::string_view TAG_ASSET_ID = "AID";
    static constexpr std::string_view TAG_NAME_WITHOUT_EXT = "NWE";
    static constexpr std::string_view TAG_GUID = "GID";
    static constexpr std::string_view TAG_BUNDLE_NAME = "BDN";
    static constexpr std::string_view TAG_RESOURCE_PATH = "RPA";
    static constexpr std::string_view TAG_EXTENSION = "EXT";

    // Parses the document text once and registers the provider read-only with AssetTable; later
    // calls keep the first document. A document without the "AssetTable" root or without the
    // element holding the "AssetInfo" rows logs one error line and leaves the provider empty.
    static void Init(std::string_view assetTable);
    // Null until Init.
    static AssetTableXMLProvider* Instance() { return s_Instance.get(); }
    // Tests only: unregisters the instance from AssetTable (when it is registered there) and
    // destroys it, so the next Init reads a new document. Pointers from Instance() dangle after.
    static void ResetForTests();

    ~AssetTableXMLProvider() override;
    AssetTableXMLProvider(const AssetTableXMLProvider&) = delete;
    AssetTableXMLProvider& operator=(const AssetTableXMLProvider&) = delete;

    // The first "AssetInfo" in document order whose "AID" text is exactly the id's decimal text
    // ("0042" is not 42). Found rows are cached; an unknown id is scanned for again next time.
    std::optional<AssetInfo> AssetInfoByAssetID(int assetId) override;
    int CountOfAssetInfo() const override;
    // The document is read once; nothing to reload.
    void Reload() override {}
    std::string ToString() const override;

    // The editing operations of writable providers; each throws AssetTableError
    // ("AssetTableXMLProvider Not Support ... Method.").
    std::vector<AssetInfo> AssetInfosByRange(int fromAssetId, int toAssetId);
    std::vector<AssetInfo> AssetInfosByKeyword(std::string_view keyword);
    void AddAssetInfo(const AssetInfo& assetInfo);
    void UpdateAssetInfo(const AssetInfo& assetInfo);
    void DeleteAssetInfo(int assetId);
    void ClearAll();
    void DelaySave();
    void Save();

private:
    explicit AssetTableXMLProvider(std::string_view assetTable);

    struct Document;  // the parsed document and its "AssetInfo" elements (mAssetInfos)
    std::unique_ptr<Document> m_Document;
    std::unordered_map<int, AssetInfo> mAssetTableCache;

    inline static std::unique_ptr<AssetTableXMLProvider> s_Instance;
};

}  // namespace Mirova
