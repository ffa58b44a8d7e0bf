/*
 * Connects the framework's table, configuration and localization services to the game's own
 * parsers by handing each one a callback. The callbacks hold no state: they pass the content on to
 * the format code and return its verdict, with the reason in the error string. Tables get their
 * row types registered as well, and loading by name checks for those, so the table formats have to
 * be installed before the first table is requested.
 */
#include "data/DataSetup.h"

#include "data/ConfigFormat.h"
#include "data/DataRowTypes.h"
#include "data/DataTableFormat.h"
#include "platform/engine/Asset.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"

namespace Mirova::DataSetup
{

void InstallTableFormats(Framework::DataTableComponent& tables)
{
    // Registers each type under its class name, the same "DR" name that LoadDataTable builds from
    // a table name.
    ForEachTableRowType([&]<class Row>() { tables.RegisterRowType<Row>(Row::kRowTypeName); });
    Framework::DataTableParser parser;
    // Both callbacks only cut a file into rows; decoding the columns is left to whatever stands
    // behind addRow.
    parser.parseText = [](std::string_view text, const Framework::DataTableParser::TextRowSink& addRow,
                          std::string& error) { return DataTableFormat::SplitText(text, addRow, error); };
    parser.parseBytes = [](std::span<const std::uint8_t> bytes, const Framework::DataTableParser::BinaryRowSink& addRow,
                           std::string& error) { return DataTableFormat::SplitBinary(bytes, addRow, error); };
    tables.SetDataTableParser(std::move(parser));
}

void InstallConfigFormat(Framework::ConfigComponent& config)
{
    config.SetConfigParser(
        [](const Engine::TextAsset& asset, std::vector<Framework::ConfigEntry>& entries, std::string& error) {
            // The asset itself decides the form, so callers need not say which one they loaded.
            // AsBytes makes a view and copies nothing.
            return asset.IsBinary() ? ConfigFormat::ParseBinary(DataTableFormat::AsBytes(asset.GetBytes()), entries, error)
                                    : ConfigFormat::ParseText(asset.GetText(), entries, error);
        });
}

void InstallDictionaryFormat(Framework::LocalizationComponent& localization)
{
    localization.SetDictionaryParser([](const Engine::TextAsset& asset,
                                        std::vector<std::pair<std::string, std::string>>& entries, std::string& error) {
        if (asset.IsBinary())
        {
            // Refused before any parsing, so binary content never reaches the text parser and the
            // entries stay untouched.
            error = "a dictionary is read from its text form only";
            return false;
        }
        return ConfigFormat::ParseDictionary(asset.GetText(), entries, error);
    });
}

}  // namespace Mirova::DataSetup
