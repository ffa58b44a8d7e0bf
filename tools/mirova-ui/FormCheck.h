// The form check: every form template of a resource tree laid out at the phone sizes in every
// language of its texts and measured with the window's own fonts (SdlTextPainter), for texts that
// do not fit their boxes, touch targets under 44 px and sprite names their atlases lack.
// A template is built in a world of its own as the form service builds it (under a root canvas,
// its root stretched over the screen), with every object shown so that every face of the form is
// measured; no form code runs but the form's ArrangeForLanguage (what it does to its own layout
// for a language), so what code would write into a text is not seen, only what the template and
// its localized keys hold. A text that code fills (a toast's message) is measured with the
// dictionary text its form component's `previewTexts` names for it (text path -> key: the
// longest the game shows there), which the game itself never reads. Depends on the content set, the engine's
// UI and renderer and the SDL backend's text measure.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/framework/Language.h"

namespace Engine
{
class SceneObject;
class SdlTextPainter;
class World;
}  // namespace Engine

namespace Framework
{
class LocalizationComponent;
}

namespace MirovaUi
{

struct ScreenSize
{
    int width = 0, height = 0;
    std::string Label() const;  // "540x960"
};

// The window's size and a small phone's size in points. A touch target must measure 44 px at
// each, so the smaller binds: 88 units of the 720-unit reference width.
inline constexpr ScreenSize kCheckSizes[] = {{540, 960}, {360, 640}};
inline constexpr float kMinTouchPixels = 44;

struct FormTemplate
{
    std::string name;  // the file's stem, "UILaunchPage#10003"
    std::filesystem::path file;
    int id = 0;  // the form's id; 0 for a template named by its file
};

struct Problem
{
    std::string form;
    std::string language;  // "*": the same in every language
    std::string size;      // "*": the same at every size
    std::string path;      // below the form's root ("." for the root)
    std::string what;
    // What it is about, in pixels with the origin at the top left, at `size`; empty for problems
    // of the template as a whole.
    Engine::Rect box;
};

// What a run of the check reads once from a resource tree.
class FormContent
{
public:
    // False, with the reason, when the tree has no UIForm table or asset table.
    bool Load(const std::filesystem::path& root, std::string& error);

    const std::filesystem::path& GetRoot() const { return m_Root; }
    // The UIForm table's forms whose template exists, in table order.
    const std::vector<FormTemplate>& GetForms() const { return m_Forms; }
    int GetFormRowCount() const { return m_FormRowCount; }
    // A form by its id, its table name ("UILaunchPage"), its file's stem, or a template file.
    std::optional<FormTemplate> FindForm(std::string_view key) const;

    // The languages to check `forms` in: those with a dictionary and those the templates' own
    // texts name (a locationMapping), in the enumeration's order.
    std::vector<Framework::Language> LanguagesOf(const std::vector<FormTemplate>& forms) const;
    // The dictionary a language shows; a language without one plays in English, as the game
    // falls back to English for a language it does not support. Null when neither exists.
    const std::map<std::string, std::string>* DictionaryOf(Framework::Language language) const;
    bool HasDictionary(Framework::Language language) const { return m_Dictionaries.contains(language); }
    // A template's JSON, read once; null (and `error`) when it cannot be read.
    const nlohmann::json* ReadTemplate(const std::filesystem::path& file, std::string* error = nullptr) const;
    // The file of an asset id's template in this tree; empty when the asset table has none.
    std::filesystem::path AssetFile(int assetId) const;
    const Engine::SpriteCatalog& GetCatalog() const { return m_Catalog; }

private:
    std::filesystem::path m_Root;
    std::vector<FormTemplate> m_Forms;
    int m_FormRowCount = 0;
    std::map<Framework::Language, std::map<std::string, std::string>> m_Dictionaries;
    std::map<int, std::string> m_FormNames;  // id -> table name
    std::map<int, std::string> m_Assets;     // id -> project path
    Engine::SpriteCatalog m_Catalog;
    mutable std::map<std::filesystem::path, nlohmann::json> m_Templates;
};

// One form built in one language, in a world of its own.
class FormStage
{
public:
    // `showAll` shows every object (the check's view); without it the template's own active
    // flags stay (a preview as authored). Texts are filled in either case.
    FormStage(const FormContent& content, const FormTemplate& form, Framework::Language language,
              bool showAll);
    ~FormStage();
    FormStage(const FormStage&) = delete;
    FormStage& operator=(const FormStage&) = delete;

    // Problems that need no layout: unreadable templates, keys without a text, sprites. Sprite
    // problems are the same in every language and come with language "*".
    void CheckTemplate(std::vector<Problem>& out) const;
    // Lays the form out at `size` and measures it.
    void CheckAt(ScreenSize size, Engine::SdlTextPainter& text, std::vector<Problem>& out);
    // The frame a window of `size` would paint.
    void Draw(ScreenSize size, Engine::DrawList& out);

private:
    struct TextSource
    {
        std::string path;  // the Text's object
        std::string key;
        // The key's texts by language name when it comes from a locationMapping; else the
        // key is the dictionary's.
        std::optional<std::map<std::string, std::string>> mapping;
    };
    struct SpriteReference
    {
        std::string path;
        std::string atlas, sprite;
    };

    void Prepare(nlohmann::json& node, const std::string& path, const std::string& templateRoot, int depth);
    void FillTexts();
    void Add(std::vector<Problem>& out, std::string language, std::string size, std::string path,
             std::string what, Engine::Rect box = {}) const;

    const FormContent& m_Content;
    FormTemplate m_Form;
    Framework::Language m_Language;
    bool m_ShowAll;
    std::vector<std::pair<std::string, std::string>> m_TemplateProblems;  // path, what
    std::vector<Problem> m_TextProblems;
    std::vector<TextSource> m_Texts;
    std::vector<SpriteReference> m_Sprites;
    std::unique_ptr<Engine::World> m_World;
    Engine::SceneObject* m_Root = nullptr;
    Framework::LocalizationComponent* m_Localization = nullptr;
    Framework::LocalizationComponent* m_PreviousLocalization = nullptr;
    Engine::SceneRenderer m_Renderer;
    Engine::DrawList m_List;
};

}  // namespace MirovaUi
