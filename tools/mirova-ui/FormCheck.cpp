// The form check's content and its one-form stages.
#include "FormCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "data/AssetUtility.h"
#include "data/ConfigFormat.h"
#include "data/ContentSet.h"
#include "platform/backends/sdl/SdlTextPainter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIRaycaster.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameEntry.h"
#include "ui/GuiForm.h"

namespace MirovaUi
{
namespace
{
using Framework::Language;
using nlohmann::json;

// Nested inner forms deeper than this are taken for a loop.
constexpr int kMaxInnerFormDepth = 4;
// The painter places lines and glyphs on whole pixels.
constexpr float kSlack = 0.5f;
// Float rounding of a size that is exactly the minimum.
constexpr float kTouchSlack = 0.01f;
// The rest of the file stem is parsed as a language name: "uiText_English.csv" gives "English". A
// stem without this prefix is skipped by Load.
constexpr std::string_view kDictionaryPrefix = "uiText_";

// A locationMapping key names the field of its component that holds the text it fills; the
// launch page's disclaimer is the one whose field has another name.
constexpr std::pair<std::string_view, std::string_view> kMappingFieldAliases[] = {
    {"statementGoogleText", "m_textShenming"},
};

// A missing field, a field of another type and an empty string all come back as "", so callers
// test only for emptiness and malformed template data never throws here.
std::string StringField(const json& object, const char* name)
{
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty parent adds no slash: "" and "A" give "A", "A" and "B" give "A/B". Paths therefore
// start below the form's root, whose own name is left out, which is the form SceneObject::Find is
// given in FillTexts.
std::string JoinPath(const std::string& parent, std::string_view name)
{
    return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

// A template reference as a path from the form's root: "A/B" from `from`, "/A/B" from the
// template's root (`templateRoot`: an inner form's own root), "../A" from the parent. None
// when it climbs out of the form.
std::optional<std::string> ResolveReference(const std::string& from, const std::string& templateRoot,
                                            std::string_view reference)
{
    // Works on a stack of path segments: the base fills it, each name pushes and each ".." pops.
    // From "Panel/Row", "../Title" leaves [Panel] after the pop and ends as "Panel/Title".
    std::vector<std::string> parts;
    std::string_view base = from;
    if (reference.starts_with('/'))
    {
        // For the outer form templateRoot is empty, so "/A/B" becomes "A/B"; for an inner form
        // built at "Panel/Inner" it becomes "Panel/Inner/A/B".
        base = templateRoot;
        reference.remove_prefix(1);
    }
    auto split = [](std::string_view path, auto&& each)
    {
        while (!path.empty())
        {
            const std::size_t slash = path.find('/');
            each(path.substr(0, slash));
            // The last segment has to leave the loop here: npos + 1 wraps to 0, so remove_prefix
            // would take nothing off and the loop would not end.
            if (slash == std::string_view::npos)
                break;
            path.remove_prefix(slash + 1);
        }
    };
    split(base, [&](std::string_view part) { parts.emplace_back(part); });
    bool escaped = false;
    split(reference,
          [&](std::string_view part)
          {
              // Doubled slashes yield empty segments and are ignored like ".", so "A//B" and
              // "A/./B" both mean "A/B".
              if (part.empty() || part == ".")
                  return;
              if (part != "..")
                  parts.emplace_back(part);
              else if (parts.empty())
                  escaped = true;
              else
                  parts.pop_back();
          });
    // One climb past the outermost root voids the whole reference, even if later segments name
    // something valid. Climbing out of an inner form into the form around it is still allowed,
    // because the inner form's path starts with the outer one's.
    if (escaped)
        return std::nullopt;
    std::string path;
    for (const std::string& part : parts)
        path = JoinPath(path, part);
    return path;
}

// Every {"atlas": ..., "sprite": ...} pair in a component's fields, nested ones included.
template <class Each>
void ForEachSpriteField(const json& value, Each&& each)
{
    if (value.is_object())
    {
        // An object with a sprite name but no atlas is still passed on, with an empty atlas, so
        // that CheckTemplate can report it. An empty sprite name counts as no sprite.
        auto sprite = value.find("sprite");
        if (sprite != value.end() && sprite->is_string() && !sprite->get<std::string>().empty())
            each(StringField(value, "atlas"), sprite->get<std::string>());
        // Only objects and arrays are descended into. An object that is itself a pair is searched
        // too, so pairs nested inside it are found as well.
        for (const auto& [key, field] : value.items())
            if (field.is_structured())
                ForEachSpriteField(field, each);
    }
    else if (value.is_array())
        for (const json& item : value)
            ForEachSpriteField(item, each);
}

// Pixels to a tenth, without a trailing ".0".
std::string Pixels(float value)
{
    // 12.34 becomes "12.3" and 44 becomes "44". The text is for messages; the checks compare the
    // unrounded floats.
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

// The root itself has an empty path below itself and is written ".", the same mark the template
// problems use.
std::string PathBelow(const Engine::SceneObject& object, const Engine::SceneObject& root)
{
    const std::string path = object.GetPath(&root);
    return path.empty() ? "." : path;
}

// Bounds of a drawn item's corners, top-left origin.
Engine::Rect ScreenBounds(const Engine::UIDrawItem& item, float screenHeight)
{
    // Starts from the first corner and widens over the others, so corners in any order, as a
    // rotated or mirrored item may have them, still give a non-negative width and height.
    float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
    for (const Engine::Vector2& c : item.corners)
    {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // The corners count y upwards, so the top edge is the screen height less the largest y: on a
    // 960 px screen, corners at y 100 and 148 give a top of 812 and a height of 48.
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

// The smallest rectangle round both, gaps included: x spans 10 to 30 and 40 to 60 join into one
// starting at 10 and 50 wide.
Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b)
{
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}
}  // namespace

std::string ScreenSize::Label() const
{
    return fmt::format("{}x{}", width, height);
}

// FormContent --------------------------------------------------------------------------------

bool FormContent::Load(const std::filesystem::path& root, std::string& error)
{
    m_Root = root;
    std::vector<std::string> problems;  // the content check's to report; the rows that read count
    Mirova::ContentSet set = Mirova::ContentSet::Read(root, problems);
    // Either table being empty makes the tree unusable: forms come from the first and their files
    // from the second.
    if (set.UIForm.empty() || set.Assets.empty())
    {
        error = "no UIForm table or asset table under " + root.string();
        return false;
    }
    // Has to be set before the loop below, since AssetFile looks ids up in it.
    m_Assets = set.Assets;
    // Counts every row, also those whose template file is absent, so it can be larger than
    // GetForms().size().
    m_FormRowCount = static_cast<int>(set.UIForm.size());
    for (const Mirova::DRUIForm& row : set.UIForm)
    {
        m_FormNames[row.Id()] = row.AssetName;
        // Two things can drop a row from m_Forms: an id the asset table lacks, which gives an
        // empty path, and a path with no file behind it. The row's name is kept in m_FormNames
        // either way.
        const std::filesystem::path file = AssetFile(row.Id());
        if (!file.empty() && Engine::FileSystem::Exists(file))
            m_Forms.push_back({file.stem().string(), file, row.Id()});
    }

    // With the error code a missing Localization folder gives an empty range instead of an
    // exception, and the tree simply has no dictionaries.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Localization", ec))
    {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".csv" || !stem.starts_with(kDictionaryPrefix))
            continue;
        const auto language =
            Framework::ParseLanguage(std::string_view(stem).substr(kDictionaryPrefix.size()));
        auto text = Engine::FileSystem::ReadAllText(entry.path());
        std::vector<std::pair<std::string, std::string>> entries;
        std::string parseError;
        if (!language || !text || !Mirova::ConfigFormat::ParseDictionary(*text, entries, parseError))
            continue;  // the content check reports it
        // The entry is created only after the file has parsed, so HasDictionary is false for a
        // language whose file failed and DictionaryOf falls back to English for it. A key that
        // occurs twice keeps its last value.
        auto& dictionary = m_Dictionaries[*language];
        for (auto& [key, value] : entries)
            dictionary[key] = std::move(value);
    }
    m_Catalog.LoadFolder(root);
    return true;
}

std::filesystem::path FormContent::AssetFile(int assetId) const
{
    auto it = m_Assets.find(assetId);
    if (it == m_Assets.end())
        return {};
    // The asset table holds project paths that begin with the asset root; that prefix is cut so
    // the rest can be joined to this tree's root. A path without the prefix is joined as it
    // stands.
    std::string_view path = it->second;
    if (path.starts_with(Mirova::AssetUtility::AssetRoot))
        path.remove_prefix(Mirova::AssetUtility::AssetRoot.size());
    return m_Root / path;
}

std::optional<FormTemplate> FormContent::FindForm(std::string_view key) const
{
    // The loaded forms are tried first, in table order, and the first match wins; a key is read as
    // a path on disk only when none matches. Forms whose template is absent are not in m_Forms, so
    // their id or table name finds nothing here.
    for (const FormTemplate& form : m_Forms)
    {
        auto name = m_FormNames.find(form.id);
        if (form.name == key || std::to_string(form.id) == key ||
            (name != m_FormNames.end() && name->second == key))
            return form;
    }
    const std::filesystem::path file(key);
    std::error_code ec;
    // A form named by its file need not belong to the tree. Its id stays 0.
    if (file.extension() == ".prefab" && std::filesystem::is_regular_file(file, ec))
        return FormTemplate{file.stem().string(), file};
    return std::nullopt;
}

const nlohmann::json* FormContent::ReadTemplate(const std::filesystem::path& file, std::string* error) const
{
    // Failed files stay in the cache as discarded values, so they are not read again. The cache is
    // a std::map, whose elements do not move on insertion, so a returned pointer stays valid while
    // further templates are read.
    if (auto it = m_Templates.find(file); it != m_Templates.end())
        return it->second.is_discarded() ? nullptr : &it->second;
    json& parsed = m_Templates[file];
    auto text = Engine::FileSystem::ReadAllText(file);
    // With exceptions turned off, a syntax error yields a discarded value. Valid JSON that is not
    // an object, such as an array, is turned into the same marker below, so callers that get a
    // pointer can rely on an object.
    parsed = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
    if (!parsed.is_object())
        parsed = json(json::value_t::discarded);
    if (parsed.is_discarded())
    {
        if (error)
            *error = text ? "the template is not a JSON object" : "the template cannot be read";
        return nullptr;
    }
    return &parsed;
}

std::vector<Language> FormContent::LanguagesOf(const std::vector<FormTemplate>& forms) const
{
    // The set removes duplicates and sorts by enumeration value, which gives the returned order. A
    // name ParseLanguage does not know is left out.
    std::set<Language> languages;
    for (const auto& [language, dictionary] : m_Dictionaries)
        languages.insert(language);
    // Languages only a template's own texts name (the launch page's locationMapping).
    auto collect = [&](const json& node, auto&& self) -> void
    {
        if (node.is_object())
        {
            if (auto mapping = node.find("locationMapping"); mapping != node.end() && mapping->is_object())
                for (const auto& [key, texts] : mapping->items())
                    if (texts.is_object())
                        for (const auto& [name, text] : texts.items())
                            if (auto language = Framework::ParseLanguage(name))
                                languages.insert(*language);
            // Looks through the whole node, the mapping included, because components and child
            // objects sit at any depth. The lambda is handed to itself as `self`, since a lambda
            // held in an auto variable cannot name itself.
            for (const auto& [key, value] : node.items())
                self(value, self);
        }
        else if (node.is_array())
            for (const json& value : node)
                self(value, self);
    };
    for (const FormTemplate& form : forms)
        if (const json* json = ReadTemplate(form.file))
            collect(*json, collect);
    return {languages.begin(), languages.end()};
}

const std::map<std::string, std::string>* FormContent::DictionaryOf(Language language) const
{
    // Tries the language, then English. The caller cannot tell from the result which one it got;
    // FillTexts asks HasDictionary to name the right one in its message.
    for (Language candidate : {language, Language::English})
        if (auto it = m_Dictionaries.find(candidate); it != m_Dictionaries.end())
            return &it->second;
    return nullptr;
}

// FormStage ----------------------------------------------------------------------------------

FormStage::FormStage(const FormContent& content, const FormTemplate& form, Language language, bool showAll)
    : m_Content(content),
      m_Form(form),
      m_Language(language),
      m_ShowAll(showAll),
      m_Renderer(&content.GetCatalog())
{
    std::string error;
    // The content is held by reference and read again in Prepare, FillTexts and CheckTemplate, so
    // it must outlive the stage. When the template fails, m_World stays null, Draw gives an empty
    // list and CheckAt adds nothing, while CheckTemplate still reports the reason.
    const json* original = content.ReadTemplate(form.file, &error);
    if (!original)
    {
        m_TemplateProblems.emplace_back(".", error);
        return;
    }
    // Prepare rewrites the JSON, and the original lives in the content's cache, which the stages
    // for other languages share; hence the copy.
    json prepared = *original;
    Prepare(prepared, "", "", 0);

    m_World = std::make_unique<Engine::World>();
    m_World->SetScreenSize(
        {static_cast<float>(kCheckSizes[0].width), static_cast<float>(kCheckSizes[0].height)});
    // The dictionary as the game's localization service holds it, for widgets that read it.
    Engine::SceneObject* service = m_World->CreateObject("Localization");
    m_Localization = service->AddComponent<Framework::LocalizationComponent>();
    m_Localization->SetLanguage(language);
    if (const auto* dictionary = content.DictionaryOf(language))
        for (const auto& [key, value] : *dictionary)
            m_Localization->AddRawString(key, value);
    // GameEntry::Localization is shared by the whole process, so the old pointer is kept for the
    // destructor. Stages alive at the same time must be destroyed in reverse order of creation: a
    // later stage has saved the earlier one's component and puts it back when it goes.
    m_PreviousLocalization = Mirova::GameEntry::Localization;
    Mirova::GameEntry::Localization = m_Localization;

    // As the form service and GuiForm place a form: a group root canvas over the screen, the
    // form's root a canvas of its own stretched over it.
    Engine::SceneObject* group = m_World->CreateObject("UI Group - Check");
    Engine::RectTransform::Require(*group);
    group->AddComponent<Engine::Canvas>();
    m_Root = m_World->Instantiate(prepared, group, form.file.string());
    if (!m_Root)
    {
        m_TemplateProblems.emplace_back(".", "the template does not build");
        return;
    }
    if (!m_Root->GetComponent<Engine::Canvas>())
        m_Root->AddComponent<Engine::Canvas>();
    m_Root->GetComponent<Engine::Canvas>()->SetOverrideSorting(true);
    Engine::RectTransform::Require(*m_Root).StretchToParent();
    // The texts gathered by Prepare need the built objects, so this follows Instantiate. It also
    // comes before ArrangeForLanguage, which then runs on a form that already holds its texts.
    FillTexts();
    if (auto* logic = m_Root->GetComponent<Mirova::GuiForm>())
        logic->ArrangeForLanguage(language);
}

FormStage::~FormStage()
{
    // Null when the constructor stopped before replacing the shared pointer, in which case there
    // is nothing to put back. Members are destroyed after this body, so the pointer is changed
    // while m_World still exists.
    if (m_Localization)
        Mirova::GameEntry::Localization = m_PreviousLocalization;
}

void FormStage::Prepare(json& node, const std::string& path, const std::string& templateRoot, int depth)
{
    if (!node.is_object())
        return;
    // Set on every node of the tree, inner forms included, through the recursion.
    if (m_ShowAll)
        node["active"] = true;
    std::vector<json> innerForms;
    // Erasing an InnerFormLoader moves the iterator on by itself, so the loop header has no
    // increment; each other way through the body must advance `c`.
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (auto c = components->begin(); c != components->end();)
        {
            if (!c->is_object())
            {
                ++c;
                continue;
            }
            // A copy, not a view: the component's "type" may be rewritten below, and the later
            // comparisons need the original value.
            const std::string type = StringField(*c, "type");
            ForEachSpriteField(*c,
                               [&](std::string atlas, std::string sprite) {
                                   m_Sprites.push_back({path, std::move(atlas), std::move(sprite)});
                               });
            // An empty field means the component's own object; otherwise the reference is resolved
            // from this object, or from the root of the template it belongs to when it starts with
            // "/".
            auto reference = [&](const std::string& field) -> std::optional<std::string>
            { return field.empty() ? path : ResolveReference(path, templateRoot, field); };

            if (type == "LocalizationText")
            {
                const std::string key = StringField(*c, "KeyString");
                auto open = c->find("IsOpenLocalize");
                // Localization is on unless IsOpenLocalize is a boolean false; a missing or
                // non-boolean value counts as on.
                if (!key.empty() && (open == c->end() || !open->is_boolean() || open->get<bool>()))
                    m_Texts.push_back({path, key, std::nullopt});
                // Until the widget is registered its text element is a plain Text.
                if (!Engine::ComponentRegistry::Instance().IsRegistered(type))
                {
                    (*c)["type"] = "Text";
                    c->erase("KeyString");
                    c->erase("IsOpenLocalize");
                }
            }
            else if (type == "LocalizationForUndeal")
            {
                const std::string key = StringField(*c, "localizationKey");
                // An empty "text" field points at this object itself. A reference that leaves the
                // form, or an empty key, adds no text and no problem.
                if (auto target = reference(StringField(*c, "text")); target && !key.empty())
                    m_Texts.push_back({*target, key, std::nullopt});
            }
            // Texts the form's code fills, shown with the dictionary text its template names.
            if (auto preview = c->find("previewTexts"); preview != c->end() && preview->is_object())
                for (const auto& [field, key] : preview->items())
                {
                    auto target = reference(field);
                    // Sources are filled in the order they are gathered, so when two name the same
                    // Text the later one's text stays. Here that lets a preview replace the
                    // component's own localized key.
                    if (target && !field.empty() && key.is_string() && !key.get<std::string>().empty())
                        m_Texts.push_back({*target, key.get<std::string>(), std::nullopt});
                    else
                        m_TemplateProblems.emplace_back(
                            path.empty() ? "." : path,
                            fmt::format(
                                "previewTexts \"{}\" should name a text below it and a dictionary key",
                                field));
                }
            if (auto mapping = c->find("locationMapping"); mapping != c->end() && mapping->is_object())
                for (const auto& [key, texts] : mapping->items())
                {
                    if (!texts.is_object())
                        continue;
                    // The mapping key doubles as the field name unless the alias table gives
                    // another: "statementGoogleText" is looked up under "m_textShenming".
                    std::string field = key;
                    for (const auto& [alias, name] : kMappingFieldAliases)
                        if (key == alias)
                            field = name;
                    auto target = reference(StringField(*c, field.c_str()));
                    // The contains test is needed because a missing field and an empty one both
                    // read as "", and "" resolves to this object. A mapping whose field the
                    // component lacks is passed over without a problem.
                    if (!target || !c->contains(field))
                        continue;
                    std::map<std::string, std::string> byLanguage;
                    for (const auto& [name, text] : texts.items())
                        if (text.is_string())
                            byLanguage[name] = text.get<std::string>();
                    m_Texts.push_back({*target, key, std::move(byLanguage)});
                }
            if (type == "CanvasGroup" && m_ShowAll)
                (*c)["alpha"] = 1;
            if (type == "InnerFormLoader")
            {
                // The sub-panel the loader would load when it wakes, built in place.
                auto id = c->find("innerformId");
                const json* inner = nullptr;
                // The outer form is at depth 0, so loaders at depths 0 to 3 are expanded and one
                // at depth 4 is reported instead. A form that loads itself thus ends after four
                // nested copies.
                if (id != c->end() && id->is_number_integer() && depth < kMaxInnerFormDepth)
                    inner = m_Content.ReadTemplate(m_Content.AssetFile(id->get<int>()));
                if (inner)
                {
                    // Held back until the node's own children are done, then copied in under this
                    // node. Erasing the loader keeps it out of the built form, where its sub-panel
                    // is already in place; erase returns the next component, so `c` must not be
                    // advanced again.
                    innerForms.push_back(*inner);
                    c = components->erase(c);
                    continue;
                }
                m_TemplateProblems.emplace_back(
                    path.empty() ? "." : path,
                    fmt::format("InnerFormLoader {} has no template to load",
                                id != c->end() ? id->dump() : "without innerformId"));
            }
            ++c;
        }
    // Has to run before the inner forms are appended: they would otherwise be prepared here as
    // ordinary children, with the outer templateRoot, and then a second time below.
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (json& child : *children)
            if (child.is_object())
                Prepare(child, JoinPath(path, StringField(child, "name")), templateRoot, depth);
    for (json& inner : innerForms)
    {
        // The inner root's name is part of the path, because it becomes a child object of this
        // node. The same path is its templateRoot, so a "/Title" inside an inner form "Inner"
        // under "Panel" means "Panel/Inner/Title".
        const std::string innerPath = JoinPath(path, StringField(inner, "name"));
        Prepare(inner, innerPath, innerPath, depth + 1);
        // When the node has no "children", the subscript creates a null value and push_back turns
        // it into an array.
        node["children"].push_back(std::move(inner));
    }
}

void FormStage::FillTexts()
{
    const std::string languageName(Framework::LanguageName(m_Language));
    for (const TextSource& source : m_Texts)
    {
        const std::string shown = source.path.empty() ? "." : source.path;
        // The empty path is the form's root, taken directly rather than looked up by name. A path
        // with no object and an object with no Text end in the same problem.
        Engine::SceneObject* object = source.path.empty() ? m_Root : m_Root->Find(source.path);
        Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        if (!text)
        {
            Add(m_TextProblems, languageName, "*", shown,
                fmt::format("text \"{}\" has no Text to show it", source.key));
            continue;
        }
        if (source.mapping)
        {
            // Mapping texts are keyed by language name and fall back to English like the
            // dictionaries, but each mapping on its own. When both are absent the Text keeps what
            // the template gave it.
            auto it = source.mapping->find(languageName);
            if (it == source.mapping->end())
                it = source.mapping->find("English");
            if (it == source.mapping->end())
                Add(m_TextProblems, languageName, "*", shown,
                    fmt::format("locationMapping \"{}\" has no text in {} or English", source.key,
                                languageName));
            else
                text->SetText(it->second);
            continue;
        }
        const auto* dictionary = m_Content.DictionaryOf(m_Language);
        auto value =
            dictionary ? dictionary->find(source.key) : std::map<std::string, std::string>::const_iterator();
        // The null test must come first: without a dictionary `value` is a default-constructed
        // iterator that may not be compared. The fallback is per dictionary, not per key, so a key
        // missing from a language's own dictionary is reported even if English has it.
        if (!dictionary || value == dictionary->end())
            Add(m_TextProblems, languageName, "*", shown,
                fmt::format("key \"{}\" is not in the {} dictionary", source.key,
                            m_Content.HasDictionary(m_Language) ? languageName : "English"));
        else
            text->SetText(value->second);
    }
}

void FormStage::Add(std::vector<Problem>& out, std::string language, std::string size, std::string path,
                    std::string what, Engine::Rect box) const
{
    // Fills in the form's name, so callers pass only what differs. `out` may be the caller's list
    // or the stage's own m_TextProblems.
    out.push_back({m_Form.name, std::move(language), std::move(size), std::move(path), std::move(what), box});
}

void FormStage::CheckTemplate(std::vector<Problem>& out) const
{
    for (const auto& [path, what] : m_TemplateProblems)
        Add(out, "*", "*", path, what);
    // Gathered once by FillTexts during construction and copied here, so calling this again yields
    // the same list.
    out.insert(out.end(), m_TextProblems.begin(), m_TextProblems.end());
    const Engine::SpriteCatalog& catalog = m_Content.GetCatalog();
    for (const SpriteReference& ref : m_Sprites)
    {
        const std::string path = ref.path.empty() ? "." : ref.path;
        // Looked up before the empty name is tested, but used only in the last branch, where it is
        // known not to be null.
        const Engine::AtlasInfo* atlas = catalog.FindAtlas(ref.atlas);
        if (ref.atlas.empty())
            Add(out, "*", "*", path,
                fmt::format("sprite \"{}\" names no atlas (the window draws atlas sprites only)",
                            ref.sprite));
        else if (!atlas)
            Add(out, "*", "*", path,
                fmt::format("sprite \"{}\": atlas \"{}\" is not in SpriteAtlas/", ref.sprite, ref.atlas));
        else if (!catalog.FindSprite(ref.atlas, ref.sprite))
            Add(out, "*", "*", path,
                fmt::format("sprite \"{}\" is not in atlas {} ({})", ref.sprite, atlas->assetId,
                            atlas->name));
    }
}

void FormStage::Draw(ScreenSize size, Engine::DrawList& out)
{
    // Cleared before the world is tested, so a stage that was not built hands back an empty list
    // and not the previous frame.
    out.Clear();
    if (!m_World)
        return;
    m_World->SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    out.screenSize = m_World->GetScreenSize();
    m_Renderer.Build(*m_World, out);
}

void FormStage::CheckAt(ScreenSize size, Engine::SdlTextPainter& text, std::vector<Problem>& out)
{
    if (!m_World || !m_Root)
        return;
    // Comes first because it gives the world this size: the texts below are read from the list it
    // fills, and the hit areas further down are collected from the same world.
    Draw(size, m_List);
    const std::string language(Framework::LanguageName(m_Language));
    const std::string label = size.Label();

    // Texts: what the window's painter would lay out in each block, against the block.
    for (const Engine::DrawCommand& command : m_List.commands)
    {
        if (command.kind != Engine::DrawCommand::Kind::Text)
            continue;
        const Engine::DrawText& block = m_List.texts[command.first];
        // A block without a source object cannot be given a path, so it is not measured.
        if (!block.source)
            continue;
        const Engine::SdlTextPainter::TextExtent extent = text.Measure(block);
        const Engine::Rect& box = block.rect;
        const std::string measured = fmt::format(
            "{} line{}, {} x {} px in a {} x {} px box", extent.lines, extent.lines == 1 ? "" : "s",
            Pixels(extent.width), Pixels(extent.height), Pixels(box.width), Pixels(box.height));
        const std::string path = PathBelow(block.source->GetSceneObject(), *m_Root);
        // At most one problem per block, a cut word before an overflow. With the half pixel of
        // slack, a text 100.5 px high passes in a 100 px box and one of 100.6 px does not.
        if (!extent.brokenWord.empty())
            Add(out, language, label, path,
                fmt::format("text is cut: \"{}\" is wider than the box ({})", extent.brokenWord, measured),
                box);
        else if (extent.height > box.height + kSlack || extent.width > box.width + kSlack)
            Add(out, language, label, path, "text overflows: " + measured, box);
    }

    // Touch targets: an interactable widget's hit area is the raycast targets it takes taps from
    // (its own graphic and those below it that no other widget nearer claims).
    std::vector<Engine::UIDrawItem> items;
    Engine::UIRaycaster().CollectDrawList(*m_World, items);
    std::map<const Engine::Selectable*, Engine::Rect> hitAreas;
    for (const Engine::UIDrawItem& item : items)
    {
        if (!item.graphic->IsRaycastTarget())
            continue;
        // Climbs from the graphic to the form's root; stopping at the root's parent keeps the root
        // itself in the search.
        for (const Engine::SceneObject* o = &item.graphic->GetSceneObject(); o && o != m_Root->GetParent();
             o = o->GetParent())
            if (const auto* widget = o->GetComponent<Engine::Selectable>())
            {
                const Engine::Rect bounds = ScreenBounds(item, static_cast<float>(size.height));
                auto [it, added] = hitAreas.emplace(widget, bounds);
                if (!added)
                    it->second = Union(it->second, bounds);
                // The nearest widget takes the graphic and the climb ends, so a button inside a
                // larger widget does not add to the larger one's area.
                break;
            }
    }
    // Taken from the object tree and not from hitAreas, because a widget that no raycast target
    // leads to has no entry there, and that is the case reported below.
    std::vector<Engine::Selectable*> widgets;
    m_Root->GetComponentsInChildren(widgets);
    for (const Engine::Selectable* widget : widgets)
    {
        if (!widget->IsInteractable())
            continue;
        const std::string path = PathBelow(widget->GetSceneObject(), *m_Root);
        auto area = hitAreas.find(widget);
        if (area == hitAreas.end())
        {
            Add(out, language, label, path,
                fmt::format("{} cannot be tapped: no raycast target on it or below it",
                            widget->GetTypeName()));
            continue;
        }
        const Engine::Rect& r = area->second;
        // Both sides must reach the minimum: at 44 px with 0.01 of slack, 43.995 passes, while an
        // area 100 wide and 40 high is reported.
        if (r.width < kMinTouchPixels - kTouchSlack || r.height < kMinTouchPixels - kTouchSlack)
            Add(out, language, label, path,
                fmt::format("{} is {} x {} px, under the {} px touch size", widget->GetTypeName(),
                            Pixels(r.width), Pixels(r.height), Pixels(kMinTouchPixels)),
                r);
    }
}

}  // namespace MirovaUi
