// Argument records of the six load notifications of the configuration, data-table and
// dictionary services (ids from EventId). Pooled: make them with Create, and the
// notification pool returns them after delivery. Depends on GameEventArgs.
#pragma once

#include <any>
#include <string>

#include "platform/framework/GameEventArgs.h"

namespace Framework
{

namespace detail
{
// The fields every load success shares.
template <int Id>
class LoadSuccessEventArgs : public GameEventArgs
{
public:
    static constexpr int kEventId = Id;
    int GetId() const override { return Id; }
    void Clear() override
    {
        AssetName.clear();
        Duration = 0;
        UserData.reset();
    }

    std::string AssetName;
    float Duration = 0;  // seconds the asset took to arrive
    std::any UserData;   // as given to the load request
};

// The fields every load failure shares.
template <int Id>
class LoadFailureEventArgs : public GameEventArgs
{
public:
    static constexpr int kEventId = Id;
    int GetId() const override { return Id; }
    void Clear() override
    {
        AssetName.clear();
        ErrorMessage.clear();
        UserData.reset();
    }

    std::string AssetName;
    std::string ErrorMessage;
    std::any UserData;
};
}  // namespace detail

class LoadConfigSuccessEventArgs final : public detail::LoadSuccessEventArgs<EventId::LoadConfigSuccess>
{
public:
    static LoadConfigSuccessEventArgs* Create(std::string configName, std::string assetName, float duration,
                                              std::any userData);
    void Clear() override;
    std::string ConfigName;
};

class LoadConfigFailureEventArgs final : public detail::LoadFailureEventArgs<EventId::LoadConfigFailure>
{
public:
    static LoadConfigFailureEventArgs* Create(std::string configName, std::string assetName,
                                              std::string errorMessage, std::any userData);
    void Clear() override;
    std::string ConfigName;
};

class LoadDataTableSuccessEventArgs final : public detail::LoadSuccessEventArgs<EventId::LoadDataTableSuccess>
{
public:
    static LoadDataTableSuccessEventArgs* Create(std::string dataRowType, std::string dataTableName,
                                                 std::string assetName, float duration, std::any userData);
    void Clear() override;
    std::string DataRowType;    // the registered row type name ("DRTheme")
    std::string DataTableName;  // the table name (empty for the main table of its row type)
};

class LoadDataTableFailureEventArgs final : public detail::LoadFailureEventArgs<EventId::LoadDataTableFailure>
{
public:
    static LoadDataTableFailureEventArgs* Create(std::string dataRowType, std::string dataTableName,
                                                 std::string assetName, std::string errorMessage,
                                                 std::any userData);
    void Clear() override;
    std::string DataRowType;
    std::string DataTableName;
};

class LoadDictionarySuccessEventArgs final
    : public detail::LoadSuccessEventArgs<EventId::LoadDictionarySuccess>
{
public:
    static LoadDictionarySuccessEventArgs* Create(std::string dictionaryName, std::string assetName,
                                                  float duration, std::any userData);
    void Clear() override;
    std::string DictionaryName;
};

class LoadDictionaryFailureEventArgs final
    : public detail::LoadFailureEventArgs<EventId::LoadDictionaryFailure>
{
public:
    static LoadDictionaryFailureEventArgs* Create(std::string dictionaryName, std::string assetName,
                                                  std::string errorMessage, std::any userData);
    void Clear() override;
    std::string DictionaryName;
};

}  // namespace Framework
