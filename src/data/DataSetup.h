// Teaches the framework's data services the game's formats and row types: every table row
// type, the table file parser, the configuration parser and the dictionary parser.
#pragma once

namespace Framework
{
class ConfigComponent;
class DataTableComponent;
class LocalizationComponent;
}  // namespace Framework

namespace Mirova::DataSetup
{

void InstallTableFormats(Framework::DataTableComponent& tables);
void InstallConfigFormat(Framework::ConfigComponent& config);
void InstallDictionaryFormat(Framework::LocalizationComponent& localization);

}  // namespace Mirova::DataSetup
