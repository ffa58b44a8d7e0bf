// The content rules that look at asset files rather than rows: every wearable piece is an object
// of both character templates, every eyebrow and eye material and every effect and sound the
// tables name is a file of the tree, and every piece has its on-body sprite and its icon in the
// built atlases. Part of the checker declared in ContentCheckInternal.h.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "data/AssetUtility.h"
#include "data/CharacterTemplates.h"
#include "data/ContentCheckInternal.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "shell/GameConstants.h"

namespace Mirova::ContentCheck::detail
{
namespace
{
using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int kPlayerTemplate = 20001;
constexpr int kEnemyTemplate = 20002;

// "#RRGGBB" or "#RRGGBBAA", as materials are written.
bool IsColourText(const json& value)
{
    if (!value.is_string())
        return false;
    const std::string& text = value.get_ref<const std::string&>();
    return !text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// The names of the children of `node` (an object template), or none when it has no list.
std::set<std::string> ChildNames(const json& node)
{
    std::set<std::string> names;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const json& child : *it)
            if (child.is_object() && child.contains("name") && child["name"].is_string())
                names.insert(child["name"].get<std::string>());
    return names;
}

const json* Child(const json& node, std::string_view name)
{
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const json& child : *it)
            if (child.is_object() && child.value("name", std::string()) == name)
                return &child;
    return nullptr;
}

class FileRules
{
public:
    FileRules(const fs::path& root, const ContentSet& set, std::vector<std::string>& problems,
              std::vector<std::string>& notes)
        : m_Root(root), s(set), m_Problems(problems), m_Notes(notes)
    {
    }

    void RunAll()
    {
        CharacterTemplate(kPlayerTemplate, true);
        CharacterTemplate(kEnemyTemplate, false);
        Materials();
        // The clothes-change, hit, magic-hit and star effects of the characters.
        for (int id = 12007; id <= 12010; ++id)
            JsonFile(id, "the characters' effects");
        for (const DRSound& sound : s.Sound)
            if (s.Assets.count(sound.AssetId))
                File(sound.AssetId, fmt::format("Sound {}", sound.Id()));
        Sprites();
        Skeletons();
    }

private:
    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args)
    {
        m_Problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // The asset's file below the tree when its row exists and the file is there; a missing
    // file is reported with `where`. Rows without a file of their own are the asset-table rules'.
    std::optional<fs::path> File(int assetId, std::string_view where)
    {
        auto row = s.Assets.find(assetId);
        if (row == s.Assets.end() || !row->second.starts_with(AssetUtility::AssetRoot))
            return std::nullopt;
        const fs::path file = m_Root / row->second.substr(AssetUtility::AssetRoot.size());
        if (!Engine::FileSystem::Exists(file))
        {
            Problem("{}: asset {} names '{}', which is not in the resource tree", where, assetId,
                    row->second);
            return std::nullopt;
        }
        return file;
    }

    std::optional<json> JsonFile(int assetId, std::string_view where)
    {
        std::optional<fs::path> file = File(assetId, where);
        if (!file)
            return std::nullopt;
        auto text = Engine::FileSystem::ReadAllText(*file);
        json doc = text ? json::parse(*text, nullptr, false) : json();
        if (!doc.is_object())
        {
            Problem("{}: asset {} ('{}') is not a JSON object", where, assetId, s.Assets.at(assetId));
            return std::nullopt;
        }
        return doc;
    }

    // The skeletal animations each form plays on its own template.
    struct Played
    {
        UIFormType form;
        const char* what;
        std::vector<const char*> names;
    };
    inline static const Played kPlayed[] = {
        {UIFormType::LuckSpinUITest, "the gift box", {"open"}},
        {UIFormType::BigTreasureUI, "the big chest", {"idle", "open", "openidle"}},
    };

    // Every skeletal animation in a form template parses, and every bone names an object below the
    // animation's own; the reward spin's gift box and the big chest have the animations their forms
    // play. Forms without a template file are the form rules' concern.
    void Skeletons()
    {
        for (const DRUIForm& form : s.UIForm)
        {
            auto row = s.Assets.find(form.Id());
            if (row == s.Assets.end() || !row->second.starts_with(AssetUtility::AssetRoot))
                continue;
            const fs::path file = m_Root / row->second.substr(AssetUtility::AssetRoot.size());
            if (!Engine::FileSystem::Exists(file))
                continue;
            auto text = Engine::FileSystem::ReadAllText(file);
            const json doc = text ? json::parse(*text, nullptr, false) : json();
            std::set<std::string> animations;
            SkeletonsBelow(doc, form.Id(), doc.value("name", std::string()), animations);
            for (const Played& played : kPlayed)
                if (form.Id() == static_cast<int>(played.form))
                    for (const char* name : played.names)
                        if (!animations.count(name))
                            Problem("UIForm {}: {} has no skeletal animation \"{}\"", form.Id(), played.what,
                                    name);
        }
    }

    void SkeletonsBelow(const json& node, int formId, const std::string& path,
                        std::set<std::string>& animations)
    {
        if (!node.is_object())
            return;
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const json& component : *it)
            {
                if (!component.is_object() || component.value("type", std::string()) != "SkeletonAnimation")
                    continue;
                std::string error;
                const json skeleton = component.value("skeleton", json());
                std::optional<Engine::SkeletonData> data = Engine::SkeletonData::Parse(skeleton, error);
                if (!data)
                {
                    Problem("UIForm {} '{}': {}", formId, path, error);
                    continue;
                }
                for (const Engine::SkeletonBone& bone : data->bones)
                    if (!FindBelow(node, bone.path))
                        Problem("UIForm {} '{}': bone \"{}\" names '{}', which is no object below it", formId,
                                path, bone.name, bone.path);
                for (const Engine::SkeletonClip& clip : data->animations)
                    animations.insert(clip.name);
            }
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (const json& child : *it)
                SkeletonsBelow(child, formId, path + "/" + child.value("name", std::string()), animations);
    }

    static const json* FindBelow(const json& node, std::string_view path)
    {
        const json* at = &node;
        while (at && !path.empty())
        {
            const std::size_t slash = path.find('/');
            at = Child(*at, path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return at;
    }

    void CharacterTemplate(int assetId, bool player)
    {
        const std::string where = fmt::format("character template {}", assetId);
        std::optional<json> doc = JsonFile(assetId, where);
        if (!doc)
            return;
        const std::string& path = s.Assets.at(assetId);
        const std::string figureName = CharacterTemplates::kFigureName;
        const json* figure = Child(*doc, figureName);
        const json* body = figure ? Child(*figure, "Body") : nullptr;
        std::vector<std::string> needed = {"Gbody1", "Gbody2", "Ghead1", "eyebrow", "HitPoints"};
        if (player)
            needed.push_back("Head");
        const std::set<std::string> bodyParts = body ? ChildNames(*body) : std::set<std::string>();
        for (const std::string& name : needed)
            if (!bodyParts.count(name))
                Problem("{}: '{}' has no object '{}/Body/{}', which the character uses", where, path,
                        figureName, name);
        const std::set<std::string> pieces = figure ? ChildNames(*figure) : std::set<std::string>();
        for (const DRBodyParts& part : s.BodyParts)
            if (CharacterTemplates::IsWearable(part.BodyPartType) && !pieces.count(part.ObjectName))
                Problem("BodyParts {}: ObjectName '{}' has no object '{}/{}' in character template {} ('{}')",
                        part.Id(), part.ObjectName, figureName, part.ObjectName, assetId, path);
    }

    void Materials()
    {
        for (const DRBodyParts& part : s.BodyParts)
        {
            const bool eyebrow = part.BodyPartType == Slot(ClothesType::Eyebrow);
            if (!eyebrow && part.BodyPartType != kEyeSlot)
                continue;
            int id = 0;
            // A name that is no id, or an id without a row, is the body-part rules' to report.
            if (!DataCodec::ParseInt(part.ObjectName, id) || !s.Assets.count(id))
                continue;
            std::optional<json> doc =
                JsonFile(id, fmt::format("BodyParts {} {} material", part.Id(), eyebrow ? "eyebrow" : "eye"));
            if (doc && !IsColourText(doc->value("color", json())))
                Problem(
                    "BodyParts {}: material {} ('{}') needs a \"color\" written \"#RRGGBB\" or \"#RRGGBBAA\"",
                    part.Id(), id, s.Assets.at(id));
            if (doc && eyebrow)
                if (const auto texture = doc->find("texture");
                    texture != doc->end() && texture->is_string() && !texture->get<std::string>().empty())
                    m_BrowShapes.push_back({part.Id(), id, texture->get<std::string>()});
        }
    }

    // The index of a built atlas; none when the table has no row for it (the asset-table rules'
    // to report), when the build has not made it (noted: its rules are skipped) or when it is
    // damaged (a problem).
    std::optional<Engine::AtlasInfo> Atlas(int atlasId, std::string_view what)
    {
        auto row = s.Assets.find(atlasId);
        if (row == s.Assets.end() || !row->second.starts_with(AssetUtility::AssetRoot))
            return std::nullopt;
        const fs::path file = m_Root / row->second.substr(AssetUtility::AssetRoot.size());
        if (!Engine::FileSystem::Exists(file))
        {
            m_Notes.push_back(fmt::format("sprite atlas {} ('{}') is not built; the {} are not checked", atlasId,
                                          row->second, what));
            return std::nullopt;
        }
        Engine::SpriteCatalog catalog;
        if (!catalog.LoadIndex(file))
        {
            Problem("sprite atlas {}: the index '{}' cannot be read", atlasId, row->second);
            return std::nullopt;
        }
        return catalog.GetAtlases().front();
    }

    // Every piece's on-body sprite (named after its object), the figure's own sprites and every
    // row's icon.
    void Sprites()
    {
        const int bodyId = CharacterTemplates::kBodyAtlasId;
        if (std::optional<Engine::AtlasInfo> body = Atlas(bodyId, "on-body sprites"))
        {
            for (const char* sprite : CharacterTemplates::kBodySprites)
                if (!body->sprites.count(sprite))
                    Problem("sprite atlas {} ('{}') has no sprite '{}', which the character templates draw the "
                            "figure with",
                            bodyId, body->name, sprite);
            std::set<std::string> named;
            for (const DRBodyParts& part : s.BodyParts)
                if (CharacterTemplates::IsWearable(part.BodyPartType) && !part.ObjectName.empty() &&
                    !body->sprites.count(part.ObjectName) && named.insert(part.ObjectName).second)
                    Problem("BodyParts {}: ObjectName '{}' has no on-body sprite in atlas {} ('{}')", part.Id(),
                            part.ObjectName, bodyId, body->name);
            // An eyebrow material's texture is the brow shape the model is drawn with.
            for (const BrowShape& brow : m_BrowShapes)
                if (!body->sprites.count(brow.sprite))
                    Problem("BodyParts {}: eyebrow material {} names the texture '{}', which atlas {} ('{}') has "
                            "no sprite of",
                            brow.row, brow.material, brow.sprite, bodyId, body->name);
        }
        if (std::optional<Engine::AtlasInfo> icons = Atlas(AtlasID::Clothes, "piece icons"))
        {
            std::set<std::string> named;
            for (const DRBodyParts& part : s.BodyParts)
                if (!part.ImageName.empty() && !icons->sprites.count(part.ImageName) &&
                    named.insert(part.ImageName).second)
                    Problem("BodyParts {}: ImageName '{}' has no icon in atlas {} ('{}')", part.Id(), part.ImageName,
                            AtlasID::Clothes, icons->name);
        }
    }

    struct BrowShape
    {
        int row = 0;
        int material = 0;
        std::string sprite;
    };

    const fs::path& m_Root;
    const ContentSet& s;
    std::vector<BrowShape> m_BrowShapes;  // gathered by Materials(), checked by Sprites()
    std::vector<std::string>& m_Problems;
    std::vector<std::string>& m_Notes;
};
}  // namespace

void CheckFiles(const fs::path& root, const ContentSet& set, std::vector<std::string>& problems,
                std::vector<std::string>& notes)
{
    FileRules(root, set, problems, notes).RunAll();
}

}  // namespace Mirova::ContentCheck::detail
