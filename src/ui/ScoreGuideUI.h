// ScoreGuideUI: the rating prompt (form ScoreGuideUI, 10002). Show() opens it only while no
// rating was submitted, "later" was chosen fewer than LATER_SHOW_TIMES times and more than a day
// has passed since the last "later", and only when the remote record "evaluationShouldShow"
// asks for it (the app's version, its dots removed, below the record's version, or its
// should_show). The counts and the time of the last "later" are settings, saved when the prompt
// closes. A rating below five stars hides the panel, shows the thank-you picture `toast` and the
// toast form with the thanks, and closes 2 s later; five stars open the store page. Depends on
// GuiForm, the settings and dictionary services, RemoteConfigManager, TimeUtils, TLog and
// NativeSample (the store page).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/FormCloseTimer.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class ScoreGuideUI final : public GuiForm
{
    MIROVA_COMPONENT(ScoreGuideUI)

public:
    using CloseAction = std::function<void()>;

    static constexpr int SUBMIT_SHOW_TIMES = 1;
    static constexpr int LATER_SHOW_TIMES = 2;
    static constexpr int LATER_SHOW_INTERVAL = 86400;
    static constexpr std::string_view PREFSKEY_SUBMIT_COUNT = "PrefsKey-Submit-Count";
    static constexpr std::string_view PREFSKEY_LATER_COUNT = "PrefsKey-Later-Count";
    static constexpr std::string_view PREFSKEY_TIMESTAMP = "PrefsKey-Timestamp";
    static constexpr int StarCount = 5;
    static constexpr float ThanksSeconds = 2;
    static constexpr float DisabledSubmitAlpha = 0.7f;
    // Dictionary keys: the tip on the first showing, on later ones, and the thanks.
    static constexpr std::string_view FirstTipKey = "8";
    static constexpr std::string_view AgainTipKey = "12";
    static constexpr std::string_view ThanksKey = "11";

    // What Show decides on.
    struct Inputs
    {
        std::string_view appVersion;
        std::string_view record;  // the "evaluationShouldShow" JSON
        int submitCount = 0;
        int laterCount = 0;
        std::string_view laterTimestamp;  // Unix seconds as decimal text
        std::int64_t now = 0;             // Unix seconds
    };
    static bool ShouldOpen(const Inputs& inputs);
    // The version with its dots removed, as a decimal integer: "1.2.3" reads 123. None when what
    // is left is empty, holds anything but digits or does not fit.
    static std::optional<long long> VersionNumber(std::string_view version);

    // Opens the prompt (user data: closeAction) when ShouldOpen holds for the stored counts, the
    // remote record and now; otherwise runs closeAction at once.
    static void Show(CloseAction closeAction = {});

    ScoreGuideUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // count: 1 … 5.
    void OnLightStar(int count);
    void OnLaterButton();
    void OnSubmitButton();

    int GetStarCount() const { return starCount; }
    Engine::Image* GetStar(std::size_t index) const
    {
        return index < stars.size() ? stars[index].Get() : nullptr;
    }
    Engine::Button* GetSubmitButton() const { return submitButton.Get(); }
    Engine::Text* GetTipText() const { return tipText.Get(); }
    Engine::Text* GetUsText() const { return usText.Get(); }
    Engine::SceneObject* GetPanel() const { return Panle.Get(); }
    const std::string& GetSelectSprite() const { return selectSprite; }
    const std::string& GetUnSelectSprite() const { return unSelectSprite; }

private:
    void SetSubmitStyle(float alpha);
    void LogAction(std::string_view action);

    Engine::Ref<Engine::Text> usText;
    Engine::Ref<Engine::Text> tipText;
    std::vector<Engine::Ref<Engine::Image>> stars;  // StarCount of them
    std::string selectSprite;
    std::string unSelectSprite;
    Engine::Ref<Engine::Button> laterButton;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::SceneObject> toast;
    Engine::Ref<Engine::SceneObject> Panle;
    Engine::Ref<Engine::Image> submitImage;
    Engine::Ref<Engine::Text> submitText;
    int starCount = 0;
    CloseAction actionOnClose;
    FormCloseTimer m_ThanksTimer;
};

}  // namespace Mirova
