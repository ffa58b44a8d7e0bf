// Commands of the headless game console. Forms are found by serial id, form type id, form type
// name or asset name; widgets by path below the form's root or by a name unique in the form.
#include "console/GameConsole.h"

#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "analytics/Tarnel.h"
#include "console/ConsoleAds.h"
#include "console/ConsoleBridge.h"
#include "console/ConsoleCalls.h"
#include "console/ConsoleCharacter.h"
#include "console/ConsoleLevel.h"
#include "console/ConsoleMedia.h"
#include "console/ConsoleRemote.h"
#include "console/ConsoleRoom.h"
#include "console/ConsoleSound.h"
#include "console/ConsoleWebView.h"
#include "console/ConsoleVideo.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScratchCover.h"
#include "platform/engine/ui/UI.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/services/DesktopAdNetwork.h"
#include "platform/services/DesktopPublisherBridge.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
using nlohmann::json;

constexpr double kDefaultUntilTimeout = 30.0;
constexpr double kMaxRunSeconds = 24.0 * 3600.0;  // one command never runs more game time than this
constexpr long kMaxRunFrames = static_cast<long>(kMaxRunSeconds * 45.0);
constexpr long kDefaultLogLines = 10;
constexpr double kOpenSeconds = 10.0;  // `open` waits this long at most for the form to load

struct FormTypeName
{
    UIFormType type;
    const char* name;
};

constexpr FormTypeName kFormTypeNames[] = {
    {UIFormType::UIMainForm, "UIMainForm"},
    {UIFormType::SettingUI, "SettingUI"},
    {UIFormType::ScoreGuideUI, "ScoreGuideUI"},
    {UIFormType::LaunchUI, "LaunchUI"},
    {UIFormType::GlobalToast, "GlobalToast"},
    {UIFormType::RandomShoesUI, "RandomShoesUI"},
    {UIFormType::SuccessDialog, "SuccessDialog"},
    {UIFormType::FailDialog, "FailDialog"},
    {UIFormType::ShopUI, "ShopUI"},
    {UIFormType::UnlockClothes, "UnlockClothes"},
    {UIFormType::LoadingUI, "LoadingUI"},
    {UIFormType::TreasureUI, "TreasureUI"},
    {UIFormType::GroupLeaderBoardUI, "GroupLeaderBoardUI"},
    {UIFormType::GlobalLeaderBoardUI, "GlobalLeaderBoardUI"},
    {UIFormType::LuckySpinUI, "LuckySpinUI"},
    {UIFormType::OlympicUI, "OlympicUI"},
    {UIFormType::BounceLevelUI, "BounceLevelUI"},
    {UIFormType::DressingRoomUI, "DressingRoomUI"},
    {UIFormType::PrepareFightUI, "PrepareFightUI"},
    {UIFormType::TreasureChestUITest, "TreasureChestUITest"},
    {UIFormType::LuckSpinUITest, "LuckSpinUITest"},
    {UIFormType::GeneralReward, "GeneralReward"},
    {UIFormType::ScratchCardUI, "ScratchCardUI"},
    {UIFormType::BigTreasureUI, "BigTreasureUI"},
    {UIFormType::OpenChestUI, "OpenChestUI"},
    {UIFormType::VideoPlayerUI, "VideoPlayerUI"},
    {UIFormType::CheckNetwork, "CheckNetwork"},
    {UIFormType::DebugUI, "DebugUI"},
    {UIFormType::KelmoBackDoor, "KelmoBackDoor"},
    {UIFormType::FloatRoot, "FloatRoot"},
    {UIFormType::ClothesDebugUI, "ClothesDebugUI"},
};

const char* FormTypeNameOf(int type)
{
    for (const auto& entry : kFormTypeNames)
        if (static_cast<int>(entry.type) == type)
            return entry.name;
    return nullptr;
}

std::optional<int> FormTypeByName(const std::string& name)
{
    for (const auto& entry : kFormTypeNames)
        if (name == entry.name)
            return static_cast<int>(entry.type);
    return std::nullopt;
}

// A form's user data from console JSON: nothing, a flag, a whole number (int), a number (float),
// a text; objects and arrays stay JSON.
std::any UserDataFromJson(const nlohmann::json& value)
{
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        return value.get<int>();
    if (value.is_number())
        return value.get<float>();
    if (value.is_string())
        return value.get<std::string>();
    return value;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::optional<long> ParseWhole(const std::string& text)
{
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 ||
        value > kMaxRunSeconds)
        return std::nullopt;
    return value;
}

std::optional<json> ParseJson(const std::string& text)
{
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

std::string Ok()
{
    return "ok";
}
std::string Ok(const json& value)
{
    return "ok " + value.dump();
}
std::string Error(const std::string& message)
{
    return "error " + message;
}

json FormJson(const Framework::UIFormLogic& form)
{
    const char* typeName = FormTypeNameOf(form.GetFormType());
    return {{"id", form.GetSerialId()},
            {"type", form.GetFormType()},
            {"name", typeName ? json(typeName) : json(form.GetUIFormAssetName())},
            {"asset", form.GetUIFormAssetName()}};
}

// Serial id, then form type id; form type name, then asset name.
Framework::UIFormLogic* FindForm(const std::string& key)
{
    if (!GameEntry::UI)
        return nullptr;
    const auto forms = GameEntry::UI->GetAllLoadedUIForms();
    const std::optional<long> number = ParseWhole(key);
    const std::optional<int> type = number ? std::optional<int>() : FormTypeByName(key);
    if (number)
        for (auto* form : forms)
            if (form->GetSerialId() == *number)
                return form;
    for (auto* form : forms)
        if ((number && form->GetFormType() == *number) || (type && form->GetFormType() == *type))
            return form;
    for (auto* form : forms)
        if (form->GetUIFormAssetName() == key)
            return form;
    return nullptr;
}

// A path below `root`, else the one object of that name in the subtree. Sets `error` when neither.
Engine::SceneObject* FindWidget(Engine::SceneObject& root, const std::string& path, std::string& error)
{
    if (Engine::SceneObject* found = root.Find(path))
        return found;
    std::vector<Engine::SceneObject*> subtree;
    root.CollectSubtree(subtree);
    Engine::SceneObject* match = nullptr;
    int count = 0;
    for (auto* object : subtree)
        if (object != &root && object->GetName() == path)
        {
            match = object;
            ++count;
        }
    if (count == 1)
        return match;
    error = count == 0 ? "path not found: '" + path + "'"
                       : "'" + path + "' names " + std::to_string(count) + " objects; give its path";
    return nullptr;
}

// The name that stands for the ad network's overlay where a form is expected: its full-screen ad
// and banner are no form of the game's, but a player taps them as one.
constexpr std::string_view kAdOverlayKey = "ads";

// The root object of an open form, or of the ad overlay for `ads`; sets `error` when none.
Engine::SceneObject* FindFormRoot(Engine::World& world, const std::string& formKey, std::string& error)
{
    if (formKey == kAdOverlayKey)
        if (Engine::SceneObject* overlay = world.FindObject("AdNetworkOverlay"))
            return overlay;
    if (Framework::UIFormLogic* form = FindForm(formKey))
        return &form->GetSceneObject();
    error = "unknown form '" + formKey + "'";
    return nullptr;
}

// A widget of an open form (FORM and PATH as the console takes them); sets `error` when either
// is not found.
Engine::SceneObject* FindFormWidget(Engine::World& world, const std::string& formKey, const std::string& path,
                                    std::string& error)
{
    Engine::SceneObject* root = FindFormRoot(world, formKey, error);
    return root ? FindWidget(*root, path, error) : nullptr;
}

// The rectangle on the screen of the element at `path` in the form `formKey`, in pixels (origin
// bottom-left, as `tap` takes points), after a layout pass; null with `error` set when the form
// or the element is not found or it is not a UI element under a canvas.
std::optional<Engine::Rect> ScreenRect(Engine::World& world, const std::string& formKey,
                                       const std::string& path, std::string& error)
{
    Engine::SceneObject* target = FindFormWidget(world, formKey, path, error);
    if (!target)
        return std::nullopt;
    auto* rect = target->GetComponent<Engine::RectTransform>();
    const Engine::Canvas* canvas = Engine::Canvas::FindRootCanvas(*target);
    if (!rect || !canvas)
    {
        error = "'" + path + "' is not a UI element under a canvas";
        return std::nullopt;
    }
    Engine::UILayout::RebuildAll(world);
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector2 min = canvas->CanvasToScreenPoint(Engine::Vector2(corners[0].x, corners[0].y));
    const Engine::Vector2 max = canvas->CanvasToScreenPoint(Engine::Vector2(corners[2].x, corners[2].y));
    return Engine::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

// Pixels to two decimals, so an answer reads the same on every machine.
double Pixels(float value)
{
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

json WidgetJson(const Engine::SceneObject& object)
{
    json node = {{"name", object.GetName()}, {"active", object.IsActiveSelf()}};
    if (const auto* text = object.GetComponent<Engine::Text>())
        node["text"] = text->GetText();
    if (const auto* image = object.GetComponent<Engine::Image>())
        node["sprite"] = image->GetSprite();
    if (const auto* selectable = object.GetComponent<Engine::Selectable>())
        node["interactable"] = selectable->IsInteractable();
    // An erasable cover: its erased share (four decimals) and whether the pointer scratches it.
    if (const auto* cover = object.GetComponent<Engine::ScratchCover>())
    {
        node["erased"] = std::round(static_cast<double>(cover->GetErasedFraction()) * 10000) / 10000;
        node["scratching"] = cover->GetOperation();
    }
    // A video surface: whether it plays, how far (seconds, two decimals) and its sound's volume.
    if (const auto* video = object.GetComponent<Engine::VideoPlayer>())
        node["video"] = {
            {"prepared", video->IsPrepared()},
            {"playing", video->IsPlaying()},
            {"seconds", std::round(video->GetTime() * 100) / 100},
            {"soundVolume", video->GetSoundVoice() ? json(video->GetSoundVolume()) : json(nullptr)}};
    // A picture of memory: the size of what it shows ([0, 0] released, null without a texture).
    if (const auto* raw = object.GetComponent<Engine::RawImage>())
        node["texture"] = raw->GetTexture()
                              ? json::array({raw->GetTexture()->GetWidth(), raw->GetTexture()->GetHeight()})
                              : json(nullptr);
    json children = json::array();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        children.push_back(WidgetJson(*object.GetChild(i)));
    node["children"] = std::move(children);
    return node;
}

json SettingJson(const Engine::SettingsStore& store, const std::string& key)
{
    switch (store.GetKind(key))
    {
        case Engine::SettingKind::Bool:
            return store.GetBool(key);
        case Engine::SettingKind::Int:
            return store.GetInt(key);
        case Engine::SettingKind::Float:
            return store.GetFloat(key);
        case Engine::SettingKind::String:
            return store.GetString(key);
        case Engine::SettingKind::Object:
            return store.GetObject(key).value_or(json());
        case Engine::SettingKind::None:
            break;
    }
    return nullptr;
}

bool SetSetting(Engine::SettingsStore& store, const std::string& key, const json& value)
{
    if (value.is_null())
    {
        store.RemoveSetting(key);
        return true;
    }
    if (value.is_boolean())
        return store.SetBool(key, value.get<bool>());
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max())
        return store.SetInt(key, value.get<int>());
    if (value.is_number())
        return store.SetFloat(key, value.get<float>());
    if (value.is_string())
        return store.SetString(key, value.get<std::string>());
    return store.SetObject(key, value);
}

// The store keeps one type per key and answers the default for any other, so a type is told
// by reading with two different defaults: only the stored type answers the same both times.
json PrefJson(const Engine::PreferenceStore& prefs, const std::string& key)
{
    if (!prefs.HasKey(key))
        return nullptr;
    if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1))
        return prefs.GetInt(key);
    if (prefs.GetFloat(key, 0.0f) == prefs.GetFloat(key, 1.0f))
        return prefs.GetFloat(key);
    return prefs.GetString(key);
}

// Runs frames until the world's input has sampled everything injected (a press and its release
// are taken a frame apart, as from a device).
void RunInputFrames(const Engine::Input& input, const std::function<void()>& frame)
{
    constexpr int kMaxInputFrames = 16;
    for (int i = 0; i < kMaxInputFrames && input.HasPendingInput(); ++i)
        frame();
}

std::optional<float> ParsePixels(const std::string& text)
{
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A press and release at a screen point (pixels, origin bottom-left) through the world's input,
// as the window sends a tap: the UI and the game's input both see it.
std::string TapCommand(Engine::World& world, const std::vector<std::string>& args,
                       const std::function<void()>& frame)
{
    const auto x = args.size() == 2 ? ParsePixels(args[0]) : std::nullopt;
    const auto y = args.size() == 2 ? ParsePixels(args[1]) : std::nullopt;
    if (!x || !y)
        return Error("tap takes: tap X Y (screen pixels, origin at the bottom left)");
    Engine::Input& input = world.GetInput();
    input.InjectPointerDown({*x, *y});
    input.InjectPointerUp({*x, *y});
    RunInputFrames(input, frame);
    return Ok();
}

// A press at the first point, moves in STEPS equal steps to the second and a release there
// (pixels, origin bottom-left), through the world's input as the window sends a mouse drag.
std::string DragCommand(Engine::World& world, const std::vector<std::string>& args,
                        const std::function<void()>& frame)
{
    constexpr long kMaxSteps = 200;
    std::vector<std::optional<float>> points;
    for (std::size_t i = 0; i < 4 && i < args.size(); ++i)
        points.push_back(ParsePixels(args[i]));
    const std::optional<long> steps = args.size() == 5 ? ParseWhole(args[4]) : std::optional<long>(10);
    if ((args.size() != 4 && args.size() != 5) ||
        std::any_of(points.begin(), points.end(), [](const auto& p) { return !p; }) || !steps || *steps < 1 ||
        *steps > kMaxSteps)
        return Error(
            "drag takes: drag X1 Y1 X2 Y2 [STEPS] (screen pixels, origin at the bottom left; 1 to 200 "
            "steps, 10 unless told)");
    const Engine::Vector2 from{*points[0], *points[1]}, to{*points[2], *points[3]};
    Engine::Input& input = world.GetInput();
    input.InjectPointerDown(from);
    // One move a frame, as a real drag arrives.
    for (long i = 1; i <= *steps; ++i)
    {
        input.InjectPointerMove(
            Engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(*steps)));
        RunInputFrames(input, frame);
    }
    input.InjectPointerUp(to);
    RunInputFrames(input, frame);
    return Ok();
}

// A press and release of a key ("Escape", "Back", "Return", "A", "F1", ...).
std::string KeyCommand(Engine::World& world, const std::vector<std::string>& args,
                       const std::function<void()>& frame)
{
    if (args.size() != 1)
        return Error("key takes: key NAME (Escape, Back, Return, Space, A to Z, F1 to F12, ...)");
    const Engine::KeyCode key = Engine::KeyCodeFromName(args[0]);
    if (key == Engine::KeyCode::None)
        return Error("unknown key '" + args[0] + "'");
    Engine::Input& input = world.GetInput();
    input.InjectKeyDown(key);
    input.InjectKeyUp(key);
    RunInputFrames(input, frame);
    return Ok();
}
}  // namespace

std::string CurrentProcedureName()
{
    if (!GameEntry::Procedure)
        return {};
    const Framework::ProcedureBase* procedure = GameEntry::Procedure->GetCurrentProcedure();
    if (!procedure)
        return {};
    const char* mangled = typeid(*procedure).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

GameConsole::GameConsole(Engine::World& world, std::function<void()> stepFrame)
    : m_World(world), m_StepFrame(std::move(stepFrame))
{
    if (!m_StepFrame)
        m_StepFrame = [this] { m_World.Tick(kFrameSeconds); };
    m_LogSubscription = Engine::Log::Subscribe(
        [this](const Engine::LogLine& line)
        {
            m_Log.push_back(std::string("[") + Engine::LogLevelName(line.level) + "] " +
                            std::string(line.text));
            if (m_Log.size() > kKeptLogLines)
                m_Log.pop_front();
        });
    auto bind = [this](std::string (GameConsole::*handler)(const Args&))
    { return [this, handler](const Args& args) { return (this->*handler)(args); }; };
    m_Commands = {
        {"frames", bind(&GameConsole::Frames)},
        {"seconds", bind(&GameConsole::Seconds)},
        {"until", bind(&GameConsole::Until)},
        {"procedure", bind(&GameConsole::Procedure)},
        {"forms", bind(&GameConsole::Forms)},
        {"ui", bind(&GameConsole::Ui)},
        {"click", bind(&GameConsole::Click)},
        {"rect", bind(&GameConsole::Rect)},
        {"type", bind(&GameConsole::Type)},
        {"setting", bind(&GameConsole::Setting)},
        {"open", bind(&GameConsole::Open)},
        {"close", bind(&GameConsole::Close)},
        {"pref", bind(&GameConsole::Pref)},
        {"log", bind(&GameConsole::LogLines)},
        {"quit", bind(&GameConsole::Quit)},
        {"state", bind(&GameConsole::State)},
        {"call", bind(&GameConsole::Call)},
        {"events", bind(&GameConsole::Events)},
        {"ab", bind(&GameConsole::Ab)},
        {"tap", [this](const Args& args) { return TapCommand(m_World, args, [this] { RunFrames(1); }); }},
        {"key", [this](const Args& args) { return KeyCommand(m_World, args, [this] { RunFrames(1); }); }},
        {"drag", [this](const Args& args) { return DragCommand(m_World, args, [this] { RunFrames(1); }); }},
        {"character",
         [this](const Args& args)
         {
             json result;
             std::string error;
             if (args.size() != 1)
                 return Error("character takes: character player|enemy");
             return ConsoleCharacter::Describe(m_World, args[0], result, error) ? Ok(result) : Error(error);
         }},
        {"level",
         [](const Args& args)
         {
             json result;
             std::string error;
             if (!args.empty())
                 return Error("level takes no arguments");
             return ConsoleLevel::Describe(result, error) ? Ok(result) : Error(error);
         }},
        {"room",
         [](const Args& args)
         {
             json result;
             std::string error;
             if (!args.empty())
                 return Error("room takes no arguments");
             return ConsoleRoom::Describe(result, error) ? Ok(result) : Error(error);
         }},
        {"remote",
         [this](const Args& args)
         {
             // `remote wait [SECONDS]` first runs frames until the fetch has answered, for at most
             // SECONDS of real time (a download runs on the wall clock, frames on the game's).
             const auto seconds = args.size() == 2 ? ParseWhole(args[1]) : std::optional<long>(15);
             if (!(args.empty() || (args[0] == "wait" && args.size() <= 2 && seconds && *seconds > 0)))
                 return Error("remote takes: remote [wait [SECONDS]]");
             if (!args.empty())
                 ConsoleRemote::WaitForFetch(std::chrono::seconds(*seconds), [this] { RunFrames(1); });
             json result;
             std::string error;
             return ConsoleRemote::Describe(result, error) ? Ok(result) : Error(error);
         }},
        {"bridge",
         [this](const Args& args)
         {
             // A message from the host side: its name, then the rest of the line as its one text.
             if (args.empty())
                 return Error("bridge takes: bridge METHOD [TEXT]");
             json result;
             std::string error;
             return ConsoleBridge::Deliver(args[0], Tail(2), result, error) ? Ok(result) : Error(error);
         }},
        {"media",
         [this](const Args& args)
         {
             // Loads through the remote-media cache, waiting (real time) for a download.
             if (args.size() != 1)
                 return Error("media takes: media URL (a picture .png/.jpg or a video .mp4)");
             json result;
             std::string error;
             return ConsoleMedia::Load(
                        args[0], std::chrono::seconds(20), [this] { RunFrames(1); }, result, error)
                        ? Ok(result)
                        : Error(error);
         }},
        {"pause",
         [this](const Args& args)
         {
             // What the window reports on focus loss, minimising or going to the background.
             if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
                 return Error("pause takes: pause on|off");
             m_World.SetApplicationPaused(args[0] == "on");
             return Ok({{"paused", m_World.IsApplicationPaused()}});
         }},
        {"ads",
         [this](const Args& args)
         {
             // The ad network stand-in: its state, its close button and a tap on what it shows.
             if (args.size() <= 1 && (args.empty() || args[0] == "close" || args[0] == "click"))
             {
                 json result;
                 std::string error;
                 const bool done = args.empty()         ? ConsoleAds::Describe(result, error)
                                   : args[0] == "close" ? ConsoleAds::Close(result, error)
                                                        : ConsoleAds::Click(result, error);
                 return done ? Ok(result) : Error(error);
             }
             if (!args.empty() && args[0] == "wait")
             {
                 const auto timeout = args.size() == 2   ? ParseSeconds(args[1])
                                      : args.size() == 1 ? std::optional<double>(kDefaultUntilTimeout)
                                                         : std::nullopt;
                 if (!timeout)
                     return Error("ads takes: ads wait [timeout-s]");
                 json result;
                 std::string error;
                 const long frames = std::lround(*timeout / kFrameSeconds);
                 return ConsoleAds::Wait(
                            frames, kFrameSeconds, [this] { return !m_Quit && (m_StepFrame(), true); },
                            result, error)
                            ? Ok(result)
                            : Error(error);
             }
             // "fail": the ad manager drives no service, so every ad request finds no fill (a
             // rewarded one ends in its fail callback); "watch": the installed service again.
             if (args[0] != "rewarded")
                 return Error(
                     "ads takes: ads, ads close, ads click, ads wait [timeout-s] or ads rewarded watch|fail");
             if (args.size() != 2 || (args[1] != "watch" && args[1] != "fail"))
                 return Error("ads takes: ads rewarded watch|fail");
             CPAdManager::SetSdk(args[1] == "watch" ? &Services::AdNetwork() : nullptr);
             return Ok({{"rewarded", args[1]}});
         }},
        {"sound",
         [this](const Args& args)
         {
             json result;
             std::string error;
             return ConsoleSound::Run(
                        args, [this] { RunFrames(1); }, result, error)
                        ? Ok(result)
                        : Error(error);
         }},
        {"browser",
         [](const Args& args)
         {
             // What the headless run handed to the system browser; the window opens it instead.
             if (!args.empty())
                 return Error("browser takes no arguments");
             return Ok({{"opened", Services::UrlOpener::GetRecorder().GetOpenedUrls()}});
         }},
        {"webview",
         [](const Args& args)
         {
             json result;
             std::string error;
             return ConsoleWebView::Run(args, result, error) ? Ok(result) : Error(error);
         }},
        {"video",
         [this](const Args& args)
         {
             // The debug video surface: `video play PATH [loop]`, `video stop`, `video`.
             json result;
             if (args.empty())
             {
                 ConsoleVideo::Describe(m_World, result);
                 return Ok(result);
             }
             if (args[0] == "stop" && args.size() == 1)
             {
                 ConsoleVideo::Stop(m_World, result);
                 return Ok(result);
             }
             if (args[0] != "play" || args.size() < 2)
                 return Error("video takes: video, video play PATH [loop] or video stop");
             // The path is the rest of the line (it may hold spaces), less a final "loop".
             std::string path = Tail(2);
             const bool loop = args.size() > 2 && args.back() == "loop";
             if (loop)
                 path.erase(path.find_last_not_of(" \t", path.size() - 5) + 1);
             std::string error;
             return ConsoleVideo::Play(m_World, path, loop, result, error) ? Ok(result) : Error(error);
         }},
        {"pick",
         [](const Args& args)
         {
             json result;
             std::string error;
             const auto piece = args.size() == 1 ? ParseWhole(args[0]) : std::nullopt;
             if (!piece || *piece < std::numeric_limits<int>::min() ||
                 *piece > std::numeric_limits<int>::max())
                 return Error("pick takes: pick ID (the id of an offered piece, see level)");
             return ConsoleLevel::Pick(static_cast<int>(*piece), result, error) ? Ok(result) : Error(error);
         }},
    };
}

GameConsole::~GameConsole()
{
    Engine::Log::Unsubscribe(m_LogSubscription);
}

std::string GameConsole::Execute(const std::string& line)
{
    const std::string text = Trim(line);
    if (text.empty() || text.front() == '#')
        return {};
    const Args words = SplitWords(text);
    if (words.front() == "expect")
    {
        const auto separator = text.rfind(" == ");
        if (separator == std::string::npos || separator < 6)
            return Error("expect takes: expect COMMAND == JSON");
        const auto expected = ParseJson(Trim(text.substr(separator + 4)));
        if (!expected)
            return Error("bad JSON after '==': " + Trim(text.substr(separator + 4)));
        const std::string command = Trim(text.substr(6, separator - 6));
        if (command.empty() || SplitWords(command).front() == "expect")
            return Error("expect needs a command other than expect");
        const std::string answer = Execute(command);
        std::optional<json> actual;
        if (answer == "ok")
            actual = json(nullptr);
        else if (answer.rfind("ok ", 0) == 0)
            actual = ParseJson(answer.substr(3));
        if (actual && *actual == *expected)
            return Ok();
        m_Failed = true;
        return "fail " + expected->dump() + " " + (actual ? actual->dump() : answer);
    }
    const auto command = m_Commands.find(words.front());
    if (command == m_Commands.end())
        return Error("unknown command '" + words.front() + "'");
    m_Line = text;
    return command->second(Args(words.begin() + 1, words.end()));
}

std::string GameConsole::Tail(std::size_t words) const
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < words; ++i)
    {
        pos = m_Line.find_first_not_of(" \t", pos);
        pos = pos == std::string::npos ? pos : m_Line.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return {};
    }
    return Trim(m_Line.substr(pos));
}

void GameConsole::RunFrames(long frames)
{
    for (long i = 0; i < frames && !m_Quit; ++i)
        m_StepFrame();
}

std::string GameConsole::Frames(const Args& args)
{
    const auto frames = args.size() == 1 ? ParseWhole(args[0]) : std::nullopt;
    if (!frames || *frames < 0 || *frames > kMaxRunFrames)
        return Error("frames takes a whole number from 0 to " + std::to_string(kMaxRunFrames));
    RunFrames(*frames);
    return Ok();
}

std::string GameConsole::Seconds(const Args& args)
{
    const auto seconds = args.size() == 1 ? ParseSeconds(args[0]) : std::nullopt;
    if (!seconds)
        return Error("seconds takes a number of seconds from 0 to " + std::to_string(long(kMaxRunSeconds)));
    RunFrames(std::lround(*seconds / kFrameSeconds));
    return Ok();
}

std::string GameConsole::Until(const Args& args)
{
    if (args.size() < 2 || args.size() > 3 || (args[0] != "procedure" && args[0] != "form"))
        return Error("until takes: until procedure NAME [timeout-s] | until form NAME|ID [timeout-s]");
    const auto timeout =
        args.size() == 3 ? ParseSeconds(args[2]) : std::optional<double>(kDefaultUntilTimeout);
    if (!timeout)
        return Error("bad timeout '" + args[2] + "'");
    const bool procedure = args[0] == "procedure";
    auto reached = [&]
    { return procedure ? CurrentProcedureName() == args[1] : FindForm(args[1]) != nullptr; };
    const long frames = std::lround(*timeout / kFrameSeconds);
    for (long i = 0; !reached(); ++i)
    {
        if (i >= frames || m_Quit)
            return Error(fmt::format("timed out after {} s waiting for {} '{}'", *timeout, args[0], args[1]));
        m_StepFrame();
    }
    return Ok();
}

std::string GameConsole::Procedure(const Args& args)
{
    if (!args.empty())
        return Error("procedure takes no arguments");
    const std::string name = CurrentProcedureName();
    return name.empty() ? Ok(nullptr) : Ok(name);
}

std::string GameConsole::Forms(const Args& args)
{
    if (!args.empty())
        return Error("forms takes no arguments");
    json list = json::array();
    if (GameEntry::UI)
        for (const auto* form : GameEntry::UI->GetAllLoadedUIForms())
            list.push_back(FormJson(*form));
    return Ok(list);
}

std::string GameConsole::Ui(const Args& args)
{
    if (args.empty() || args.size() > 2)
        return Error("ui takes: ui FORM [PATH]");
    std::string error;
    Engine::SceneObject* object = FindFormRoot(m_World, args[0], error);
    if (!object)
        return Error(error);
    if (args.size() == 2 && !(object = FindWidget(*object, args[1], error)))
        return Error(error);
    return Ok(WidgetJson(*object));
}

// Press and release at the element's centre, as a player's tap: whatever is drawn on top there
// takes it. Answers what was hit: its form's name and its path below that form's root.
std::string GameConsole::Click(const Args& args)
{
    if (args.size() != 2)
        return Error("click takes: click FORM PATH");
    std::string error;
    const std::optional<Engine::Rect> rect = ScreenRect(m_World, args[0], args[1], error);
    if (!rect)
        return Error(error);
    Engine::EventSystem* events = Engine::EventSystem::GetCurrent(m_World);
    if (!events)
        return Error("no event system: the UI takes no input");
    const Engine::Vector2 centre = rect->Center();
    const Engine::RaycastResult hit = events->Raycast(centre);
    Engine::PointerEvent press;
    press.position = centre;
    press.type = Engine::PointerEventType::Pressed;
    Engine::PointerEvent release = press;
    release.type = Engine::PointerEventType::Released;
    events->InjectPointer(press);
    events->InjectPointer(release);
    events->ProcessInput();
    json hitJson = nullptr;
    if (hit.IsValid())
    {
        const auto* hitForm = hit.object->GetComponentInParent<Framework::UIFormLogic>();
        hitJson = {{"form", hitForm ? FormJson(*hitForm)["name"] : json(nullptr)},
                   {"path", hit.object->GetPath(hitForm ? &hitForm->GetSceneObject() : nullptr)}};
    }
    return Ok({{"hit", hitJson}});
}

// Where a player would see the element: its rectangle in screen pixels (origin bottom-left) and
// the screen's size, so a front end can map it to its window.
std::string GameConsole::Rect(const Args& args)
{
    if (args.size() != 2)
        return Error("rect takes: rect FORM PATH");
    std::string error;
    const std::optional<Engine::Rect> rect = ScreenRect(m_World, args[0], args[1], error);
    if (!rect)
        return Error(error);
    const Engine::Vector2 screen = m_World.GetScreenSize();
    return Ok({{"x", Pixels(rect->x)},
               {"y", Pixels(rect->y)},
               {"width", Pixels(rect->width)},
               {"height", Pixels(rect->height)},
               {"screen", {{"width", Pixels(screen.x)}, {"height", Pixels(screen.y)}}}});
}

// Text typed into a form's text field, as the window's text input delivers it: the field takes the
// focus first (as a tap on it gives it), then gets the text. Answers the field's text.
std::string GameConsole::Type(const Args& args)
{
    if (args.size() < 3)
        return Error("type takes: type FORM PATH TEXT");
    std::string error;
    Engine::SceneObject* target = FindFormWidget(m_World, args[0], args[1], error);
    if (!target)
        return Error(error);
    auto* input = target->GetComponent<Engine::InputField>();
    if (!input || !target->IsActiveInHierarchy())
        return Error("'" + args[1] + "' is not a shown text field");
    Engine::EventSystem* events = Engine::EventSystem::GetCurrent(m_World);
    if (!events)
        return Error("no event system: the UI takes no input");
    if (!input->IsFocused())
    {
        // Still selected but no longer focused (hidden and shown again): select it anew.
        if (events->GetSelected() == target)
            events->SetSelected(nullptr);
        events->SetSelected(target);
    }
    if (!input->IsFocused())
        return Error("'" + args[1] + "' does not take the focus (not interactable)");
    events->InjectText(Tail(3));
    events->ProcessInput();
    return Ok({{"text", input->GetText()}});
}

// Opens a form by form type name or id with its user data, then runs frames until it has loaded
// (or its load failed): the answer is the open form, as `forms` lists it.
std::string GameConsole::Open(const Args& args)
{
    if (args.empty())
        return Error("open takes: open FORM [JSON] (FORM a form name such as UIMainForm or its id)");
    const std::optional<long> number = ParseWhole(args[0]);
    const std::optional<int> type =
        number ? std::optional<int>(static_cast<int>(*number)) : FormTypeByName(args[0]);
    if (!type || (number && (*number < 0 || *number > std::numeric_limits<int>::max())))
        return Error("unknown form '" + args[0] + "'");
    std::any userData;
    if (args.size() > 1)
    {
        const auto value = ParseJson(Tail(2));
        if (!value)
            return Error("bad JSON: " + Tail(2));
        userData = UserDataFromJson(*value);
    }
    if (!GameEntry::UI)
        return Error("no UI service");
    const std::optional<int> serial =
        UIExtension::OpenUIForm(*GameEntry::UI, static_cast<UIFormType>(*type), userData);
    if (!serial)
        return Error("'" + args[0] +
                     "' was not opened: no UIForm row or asset entry, or it is open or loading already");
    if (*serial < 0)
        return Ok({{"queued", true}});
    const long frames = std::lround(kOpenSeconds / kFrameSeconds);
    for (long i = 0; i < frames && !m_Quit && GameEntry::UI->IsLoadingUIForm(*serial); ++i)
        m_StepFrame();
    if (const Framework::UIFormLogic* form = GameEntry::UI->GetUIForm(*serial))
        return Ok(FormJson(*form));
    return Error("'" + args[0] + "' did not load (see log)");
}

std::string GameConsole::Close(const Args& args)
{
    if (args.size() != 1)
        return Error("close takes: close FORM");
    Framework::UIFormLogic* form = FindForm(args[0]);
    if (!form || !GameEntry::UI)
        return Error("unknown form '" + args[0] + "'");
    UIExtension::CloseUIForm(*GameEntry::UI, *form);
    return Ok();
}

std::string GameConsole::Setting(const Args& args)
{
    if (!GameEntry::Setting)
        return Error("no settings service");
    Engine::SettingsStore& store = GameEntry::Setting->Store();
    if (args.size() == 2 && args[0] == "get")
        return Ok(SettingJson(store, args[1]));
    if (args.size() >= 3 && args[0] == "set")
    {
        const auto value = ParseJson(Tail(3));
        if (!value)
            return Error("bad JSON: " + Tail(3));
        return SetSetting(store, args[1], *value) ? Ok()
                                                  : Error("setting '" + args[1] + "' refused (see log)");
    }
    return Error("setting takes: setting get KEY | setting set KEY JSON");
}

std::string GameConsole::Pref(const Args& args)
{
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Instance();
    if (args.size() == 2 && args[0] == "get")
        return Ok(PrefJson(prefs, args[1]));
    if (args.size() >= 3 && args[0] == "set")
    {
        const auto value = ParseJson(Tail(3));
        if (!value)
            return Error("bad JSON: " + Tail(3));
        const std::string& key = args[1];
        if (value->is_null())
            prefs.DeleteKey(key);
        else if (value->is_number_integer() && *value >= std::numeric_limits<int>::min() &&
                 *value <= std::numeric_limits<int>::max())
            prefs.SetInt(key, value->get<int>());
        else if (value->is_number())
            prefs.SetFloat(key, value->get<float>());
        else if (value->is_string())
            prefs.SetString(key, value->get<std::string>());
        else
            return Error("a preference holds a whole number, a number or text, not " + value->dump());
        return Ok();
    }
    return Error("pref takes: pref get KEY | pref set KEY JSON");
}

// The last N lines, or with TEXT the last N of those that contain it.
std::string GameConsole::LogLines(const Args& args)
{
    const auto count = args.empty() ? std::optional<long>(kDefaultLogLines) : ParseWhole(args[0]);
    if (!count || *count < 0 || *count > static_cast<long>(kKeptLogLines))
        return Error("log answers 0 to " + std::to_string(kKeptLogLines) + " lines (it keeps the last " +
                     std::to_string(kKeptLogLines) + "), not '" + args[0] + "'");
    const std::string filter = args.size() > 1 ? Tail(2) : std::string();
    // The answer is built before it is logged anywhere, so it shows the lines before this command.
    std::vector<std::string> lines;
    for (auto line = m_Log.rbegin(); line != m_Log.rend() && lines.size() < static_cast<std::size_t>(*count);
         ++line)
        if (filter.empty() || line->find(filter) != std::string::npos)
            lines.push_back(*line);
    return Ok(json(std::vector<std::string>(lines.rbegin(), lines.rend())));
}

std::string GameConsole::State(const Args& args)
{
    if (args.empty() || args.size() > 2)
        return Error("state takes: state item|user|theme|shop|attribute|olympic|ad [MEMBER]");
    json result;
    std::string error;
    return ConsoleCalls::State(args[0], args.size() == 2 ? args[1] : std::string(), result, error)
               ? Ok(result)
               : Error(error);
}

std::string GameConsole::Call(const Args& args)
{
    if (args.empty())
        return Error("call takes: call NAME ARGS...");
    json result;
    std::string error;
    return ConsoleCalls::Call(args[0], Args(args.begin() + 1, args.end()), result, error) ? Ok(result)
                                                                                          : Error(error);
}

// The analytics lines the desktop publisher stand-in wrote last, oldest first, each as its JSON.
std::string GameConsole::Events(const Args& args)
{
    constexpr std::size_t kKept = Services::DesktopPublisherBridge::kKeptLines;
    const auto count = args.empty()       ? std::optional<long>(kDefaultLogLines)
                       : args.size() == 1 ? ParseWhole(args[0])
                                          : std::nullopt;
    if (!count || *count < 0 || *count > static_cast<long>(kKept))
        return Error("events answers 0 to " + std::to_string(kKept) + " analytics lines (it keeps the last " +
                     std::to_string(kKept) + ")");
    const auto* publisher = dynamic_cast<const Services::DesktopPublisherBridge*>(&Tarnel::Tarnel::Bridge());
    if (!publisher)
        return Error(
            "events: no analytics lines here (the publisher SDK's desktop stand-in is not installed)");
    const auto& lines = publisher->RecentLines();
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(*count), lines.size());
    // Joined as written: each line is one JSON object already, and re-parsing would sort its keys.
    std::string answer = "ok [";
    for (auto line = lines.end() - static_cast<long>(n); line != lines.end(); ++line)
    {
        if (answer.size() > 4)
            answer += ',';
        answer += *line;
    }
    return answer + "]";
}

namespace
{
std::string AbFlag(bool on)
{
    return on ? "true" : "false";
}
template <typename Group>
std::string AbNumber(Group group)
{
    return std::to_string(static_cast<int>(group));
}
}  // namespace

// Each A/B accessor as the game reads it now, "Name value", the asked ones followed by their test
// and parameter. Reading them is a read like the game's: a test not yet read is triggered.
std::string GameConsole::Ab(const Args& args)
{
    if (!args.empty())
        return Error("ab takes no arguments");
    using AB = ABTestManager;
    struct Asked
    {
        const char* accessor;
        const char* test;
        std::string (*read)();
    };
    const Asked asked[] = {
        {"HasDiversionEntrance", "DIV_DIVERSION_ENTRANCE", [] { return AbFlag(AB::HasDiversionEntrance()); }},
        {"CurOlympicType", "DIV_OLYMPIC_TYPE", [] { return AbNumber(AB::CurOlympicType()); }},
        {"HasDressingRoom", "DIV_DRESSING_ROOM", [] { return AbFlag(AB::HasDressingRoom()); }},
        {"HasAdOptimize", "DIV_AD_OPTIMIZE", [] { return AbFlag(AB::HasAdOptimize()); }},
        {"CurSpeedType", "DIV_SPEEDER", [] { return AbNumber(AB::CurSpeedType()); }},
        {"CurDressupBackType", "DIV_DRESSROOM_BACK", [] { return AbNumber(AB::CurDressupBackType()); }},
    };
    std::vector<std::string> lines;
    for (const Asked& group : asked)
    {
        std::string line = std::string(group.accessor) + " " + group.read();
        if (const auto test = AB::abMap.find(group.test); test != AB::abMap.end())
            line += " " + test->second.diversion + " " + test->second.paramname1;
        lines.push_back(std::move(line));
    }
    lines.push_back("Interval " + AbNumber(AB::Interval));
    lines.push_back("ShortenInter " + AbNumber(AB::ShortenInter));
    lines.push_back("GetClotherRoadType " + AbNumber(AB::GetClotherRoadType));
    lines.push_back("GetIsSideCamera " + AbFlag(AB::GetIsSideCamera));
    lines.push_back("HasSettlementProp " + AbFlag(AB::HasSettlementProp));
    lines.push_back("HasPlayerAtt " + AbFlag(AB::HasPlayerAtt));
    lines.push_back("IsRadicalRewardedAds " + AbFlag(AB::IsRadicalRewardedAds));
    lines.push_back("HasLucky " + AbFlag(AB::HasLucky));
    lines.push_back("HasShop3D " + AbFlag(AB::HasShop3D));
    lines.push_back("HasSuperStar " + AbFlag(AB::HasSuperStar));
    return Ok(json(lines));
}

std::string GameConsole::Quit(const Args& args)
{
    if (!args.empty())
        return Error("quit takes no arguments");
    m_Quit = true;
    return Ok();
}

}  // namespace Mirova
