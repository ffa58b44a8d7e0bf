// BridgeHelper: the scene component that receives the host side's messages, each a method name
// with one text (the console's `bridge` delivers them on the desktop). The latest one created is
// `Instance`. The campaign flag lives in the preference store. Depends on the event bus, the
// preference store, the analytics facade and the world's scenes.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Mirova
{

class BridgeHelper final : public Engine::Component
{
    MIROVA_COMPONENT(BridgeHelper)

public:
    // The scene a phone shows while the game starts; on the desktop, the start scene, which
    // stays loaded under the game's scenes. The game counts as loading while nothing else is.
    static constexpr std::string_view LoadingSceneName = "Launcher";

    inline static BridgeHelper* Instance = nullptr;

    // The player came from a paid campaign (the stored flag is 1).
    static bool isNonOrganic();

    // Stores 1 under KEY_NON_ORGANIC_CAMPAINUSER and fires OnCampaignChecked (205) without
    // arguments; the text is not read.
    void showRedeemEntrance(std::string_view text);
    // Sends the analytics event "track_source" with `media_source` = the text.
    void RecordMediaSource(std::string_view mediaSource);
    // Logs the type; while the game is still loading it is kept as `pushType` for later,
    // otherwise the known types are recognised and nothing further happens.
    void HandlePush(std::string_view type);
    // Hands `text` to the message named `method`; false (logged) for a name it does not know.
    bool Deliver(std::string_view method, std::string_view text);

    const std::string& GetPushType() const { return pushType; }
    // No scene but the loading scene is loaded.
    bool IsStillLoading() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string pushType;
};

}  // namespace Mirova
