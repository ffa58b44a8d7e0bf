/*
 * Builds and empties the pooled records that report how a configuration, data-table or dictionary
 * load ended. Each Create goes through one of two helpers, which take a record from ReferencePool
 * and fill the fields shared by its outcome, then sets the names particular to its kind. Each
 * Clear undoes both halves, so a reused record starts without the texts or user data of an earlier
 * load. A field added to a record therefore needs a line in both its Create and its Clear.
 */
#include "platform/framework/LoadEvents.h"

#include <utility>

namespace Framework
{
namespace
{
// Compiles only for a T with AssetName, Duration and UserData. Returning T* rather than a base
// pointer lets the calling Create fill its own fields without a cast.
template <class T>
T* AcquireSuccess(std::string assetName, float duration, std::any userData)
{
    T* e = ReferencePool::Acquire<T>();
    e->AssetName = std::move(assetName);
    e->Duration = duration;
    e->UserData = std::move(userData);
    return e;
}

// Failure counterpart: ErrorMessage takes the place of the duration, so a failed load reports no
// time.
template <class T>
T* AcquireFailure(std::string assetName, std::string errorMessage, std::any userData)
{
    T* e = ReferencePool::Acquire<T>();
    e->AssetName = std::move(assetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = std::move(userData);
    return e;
}
}  // namespace

LoadConfigSuccessEventArgs* LoadConfigSuccessEventArgs::Create(std::string configName, std::string assetName,
                                                               float duration, std::any userData)
{
    // Moves assetName and userData away; only configName still holds its text afterwards.
    auto* e = AcquireSuccess<LoadConfigSuccessEventArgs>(std::move(assetName), duration, std::move(userData));
    e->ConfigName = std::move(configName);
    return e;
}

void LoadConfigSuccessEventArgs::Clear()
{
    ConfigName.clear();
    // The name resolves to the base instantiation for this record's id. Qualifying the call also
    // bypasses virtual dispatch; a plain Clear() here would call this override again without end.
    LoadSuccessEventArgs::Clear();
}

LoadConfigFailureEventArgs* LoadConfigFailureEventArgs::Create(std::string configName, std::string assetName,
                                                               std::string errorMessage, std::any userData)
{
    auto* e = AcquireFailure<LoadConfigFailureEventArgs>(std::move(assetName), std::move(errorMessage),
                                                         std::move(userData));
    e->ConfigName = std::move(configName);
    return e;
}

void LoadConfigFailureEventArgs::Clear()
{
    ConfigName.clear();
    LoadFailureEventArgs::Clear();
}

// dataRowType and dataTableName are neighbouring strings, so swapped arguments compile without
// complaint.
LoadDataTableSuccessEventArgs* LoadDataTableSuccessEventArgs::Create(std::string dataRowType,
                                                                     std::string dataTableName,
                                                                     std::string assetName, float duration,
                                                                     std::any userData)
{
    auto* e =
        AcquireSuccess<LoadDataTableSuccessEventArgs>(std::move(assetName), duration, std::move(userData));
    e->DataRowType = std::move(dataRowType);
    e->DataTableName = std::move(dataTableName);
    return e;
}

void LoadDataTableSuccessEventArgs::Clear()
{
    DataRowType.clear();
    DataTableName.clear();
    LoadSuccessEventArgs::Clear();
}

// All four texts share one type, so only their order tells them apart: row type, table, asset,
// error.
LoadDataTableFailureEventArgs* LoadDataTableFailureEventArgs::Create(std::string dataRowType,
                                                                     std::string dataTableName,
                                                                     std::string assetName,
                                                                     std::string errorMessage,
                                                                     std::any userData)
{
    auto* e = AcquireFailure<LoadDataTableFailureEventArgs>(std::move(assetName), std::move(errorMessage),
                                                            std::move(userData));
    e->DataRowType = std::move(dataRowType);
    e->DataTableName = std::move(dataTableName);
    return e;
}

void LoadDataTableFailureEventArgs::Clear()
{
    DataRowType.clear();
    DataTableName.clear();
    LoadFailureEventArgs::Clear();
}

LoadDictionarySuccessEventArgs* LoadDictionarySuccessEventArgs::Create(std::string dictionaryName,
                                                                       std::string assetName, float duration,
                                                                       std::any userData)
{
    auto* e =
        AcquireSuccess<LoadDictionarySuccessEventArgs>(std::move(assetName), duration, std::move(userData));
    e->DictionaryName = std::move(dictionaryName);
    return e;
}

void LoadDictionarySuccessEventArgs::Clear()
{
    DictionaryName.clear();
    // Also resets UserData, so an idle record does not keep the requester's object alive.
    LoadSuccessEventArgs::Clear();
}

LoadDictionaryFailureEventArgs* LoadDictionaryFailureEventArgs::Create(std::string dictionaryName,
                                                                       std::string assetName,
                                                                       std::string errorMessage,
                                                                       std::any userData)
{
    auto* e = AcquireFailure<LoadDictionaryFailureEventArgs>(std::move(assetName), std::move(errorMessage),
                                                             std::move(userData));
    e->DictionaryName = std::move(dictionaryName);
    return e;
}

void LoadDictionaryFailureEventArgs::Clear()
{
    DictionaryName.clear();
    // Empties ErrorMessage too; otherwise an old reason could surface in a reused record.
    LoadFailureEventArgs::Clear();
}

}  // namespace Framework
