// Fuzz target: the asset table XML document, read by AssetTableXMLProvider and queried by id.
// Init keeps the first document, so each run resets the provider and the AssetTable front.
#include "FuzzInput.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Mirova::AssetTableXMLProvider::Init(MirovaFuzz::AsText(data, size));
    if (Mirova::AssetTableXMLProvider* provider = Mirova::AssetTableXMLProvider::Instance())
    {
        provider->CountOfAssetInfo();
        provider->ToString();
        // Twice: the second lookup answers from the cache.
        for (int pass = 0; pass < 2; ++pass)
            for (int assetId : {0, 1, 10000, -1})
                provider->AssetInfoByAssetID(assetId);
    }
    Mirova::AssetTable::Instance().AssetInfoByAssetID(10001);
    Mirova::AssetTableXMLProvider::ResetForTests();
    Mirova::AssetTable::DestroyInstance();
    return 0;
}
