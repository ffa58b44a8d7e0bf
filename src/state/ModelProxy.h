// ModelProxy<M>: a proxy owning one model object M, stored in the settings store as the JSON of
// its members (M's to_json/from_json) under the proxy's name. Pulls in the full JSON header.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/SettingsStore.h"
#include "platform/engine/SettingsStoreObjects.h"
#include "state/BaseProxy.h"

namespace Mirova
{

// Whether a proxy that found no stored model saves its new one at once.
enum class SaveNewModel
{
    No,
    Yes,
};

template <typename M>
class ModelProxy : public BaseProxy
{
public:
    // Reads the model stored under proxyName; with none, or one that does not read back (kept
    // aside, see KeepDamagedModel), starts from M's defaults.
    explicit ModelProxy(std::string proxyName, SaveNewModel saveNew = SaveNewModel::Yes,
                        Engine::SettingsStore* settings = nullptr)
        : BaseProxy(std::move(proxyName), settings)
    {
        std::optional<M> stored;
        if (Settings() != nullptr && Settings()->HasSetting(ProxyName()))
        {
            stored = Settings()->template GetObject<M>(ProxyName());
            if (!stored)
                KeepDamagedModel();
        }
        if (stored)
        {
            m_Data = std::move(*stored);
            m_LoadedFromStore = true;
        }
        else if (saveNew == SaveNewModel::Yes && Settings() != nullptr)
            ModelProxy::Save();  // only this class's part is built yet
    }

    M& Data() { return m_Data; }
    const M& Data() const { return m_Data; }
    // False when the model is new (nothing stored, or the stored one was damaged).
    bool LoadedFromStore() const { return m_LoadedFromStore; }

protected:
    void WriteModel(Engine::SettingsStore& settings) override { settings.SetObject(ProxyName(), m_Data); }

private:
    M m_Data{};
    bool m_LoadedFromStore = false;
};

}  // namespace Mirova
