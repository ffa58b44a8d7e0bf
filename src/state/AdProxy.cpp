// AdProxy: self-promotion video rotation, the remote video list and the hand-over to the video form.
#include "state/AdProxy.h"

#include <any>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "ads/VideoPlayerData.h"
#include "media/ImageLoader.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{

namespace
{

bool FitsInt(const nlohmann::json& value)
{
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (value.is_number_integer())
    {
        std::int64_t n = value.get<std::int64_t>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    return false;
}

// One column from a video object: absent keeps the default; present must have the column's type.
struct VideoMemberReader
{
    const nlohmann::json& object;
    std::string error;

    template <class T>
    void operator()(const char* name, T& value)
    {
        if (!error.empty())
            return;
        auto member = object.find(name);
        if (member == object.end())
            return;
        if constexpr (std::is_same_v<T, int>)
        {
            if (FitsInt(*member))
                value = member->template get<int>();
            else
                error = fmt::format("member {} is not an int: {}", name, member->dump());
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (member->is_string())
                value = member->template get<std::string>();
            else
                error = fmt::format("member {} is not a string: {}", name, member->dump());
        }
        else
            static_assert(sizeof(T) == 0, "a video column of a type the remote list does not carry");
    }
};

std::optional<std::vector<DRVideoConfig>> ParseVideoList(std::string_view text, std::string& error)
{
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_array())
    {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<DRVideoConfig> rows;
    for (std::size_t i = 0; i < parsed.size(); ++i)
    {
        const nlohmann::json& element = parsed[i];
        if (!element.is_object())
        {
            error = fmt::format("element {} is not an object", i);
            return std::nullopt;
        }
        DRVideoConfig row;
        VideoMemberReader reader{element, {}};
        int id = 0;
        reader("Id", id);
        row.SetId(id);
        row.VisitColumns(reader);
        if (!reader.error.empty())
        {
            error = fmt::format("element {}: {}", i, reader.error);
            return std::nullopt;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

AdProxy::AdProxy(Engine::SettingsStore* settings)
    : ModelProxy<AdModel>(std::string(kProxyName), SaveNewModel::Yes, settings)
{
}

void AdProxy::OnRegister()
{
    const Framework::DataTable<DRVideoConfig>* table =
        GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRVideoConfig>() : nullptr;
    m_allVideoConfigs.clear();
    if (table == nullptr)
        Engine::Log::Error("AdProxy: the video table is not loaded; no self-promotion video is known");
    else
        m_allVideoConfigs.assign(table->begin(), table->end());
    Refresh();
}

void AdProxy::Refresh()
{
    m_VideoConfigs.clear();
    for (const DRVideoConfig& row : m_allVideoConfigs)
    {
        if (row.Plaform != kShownPlatform)
            continue;
        m_VideoConfigs.push_back(row);
        if (!ImageLoader::HasFileInRAM(row.Url))
            if (ImageLoader* loader = ImageLoader::Instance())
                loader->Preload(row.Url);
    }
}

bool AdProxy::OnRemoteConfig(std::string_view config)
{
    std::string error;
    std::optional<std::vector<DRVideoConfig>> rows = ParseVideoList(config, error);
    if (!rows)
    {
        Engine::Log::Warning(fmt::format(
            "AdProxy.OnRemoteConfig: the remote video list is {}; the {} known videos are kept. Text: {}",
            error, m_allVideoConfigs.size(), config));
        return false;
    }
    m_allVideoConfigs = std::move(*rows);
    Refresh();
    return true;
}

bool AdProxy::ShowSelfAd(AdTextCallBack shownCallBack, AdTextCallBack clickCallBack,
                         AdTextCallBack closeCallBack, AdRewardCallBack rewardCallBack,
                         AdFailCallBack failCallBack)
{
    if (m_VideoConfigs.empty())
    {
        Engine::Log::Warning(
            "AdProxy.ShowSelfAd: there is no self-promotion video of platform 1; nothing shown");
        if (failCallBack)
            failCallBack(std::string(), kFailNoVideo);
        return false;
    }
    const int count = static_cast<int>(m_VideoConfigs.size());
    const int index =
        ((Data().AdIndex % count) + count) % count;  // a damaged negative index still picks a row
    const DRVideoConfig& row = m_VideoConfigs[static_cast<std::size_t>(index)];
    const std::string uid = std::to_string(row.UID);
    if (!ImageLoader::HasFileInRAM(row.Url))
    {
        if (failCallBack)
            failCallBack(uid, kFailNotCached);
        return false;
    }

    AdFailCallBack fail = failCallBack;
    std::unique_ptr<VideoPlayerData> data =
        VideoPlayerData::Create(row, std::move(shownCallBack), std::move(clickCallBack),
                                std::move(closeCallBack), std::move(rewardCallBack), std::move(failCallBack));
    // At the top of the range the count starts again from the row just chosen, keeping the rotation.
    Data().AdIndex = Data().AdIndex < INT_MAX ? Data().AdIndex + 1 : index + 1;
    Save();

    std::shared_ptr<VideoPlayerData> userData = UIExtension::SharePooled(data.release());
    Framework::UIComponent* ui = UIExtension::GetUIComponent();
    std::optional<int> opened;
    if (ui != nullptr)
        opened = UIExtension::OpenUIForm(*ui, UIFormType::VideoPlayerUI, std::any(userData));
    if (!opened)
    {
        Engine::Log::Error(
            fmt::format("AdProxy.ShowSelfAd: the video form could not be opened ({}); video {} not shown",
                        ui ? "the open was refused" : "there is no UI service", uid));
        if (fail)
            fail(uid, kFailNoForm);
        return false;
    }
    return true;
}

}  // namespace Mirova
