// Writes the character templates from the body-part table and the base description. The base
// fixes the figure (body variants, hit points, head), the roots (name, tag, component, default
// skin, eye and eyebrow colours) and one palette per theme word of the pieces' object names
// ("top_beach_1": theme word "beach", set 1). Every drawn object also gets its sprite of the body
// atlas, in slot order. Output is ordered JSON, the same bytes for the same input.
#include "data/CharacterTemplates.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include "data/DataTableFormat.h"
#include "platform/engine/FileSystem.h"
#include "shell/Enums.h"

namespace Mirova::CharacterTemplates
{
namespace
{
using json = nlohmann::ordered_json;
// Doubles, so that 0.1 in the base is written back as 0.1.
using Vec3 = std::array<double, 3>;

// ReadBase insists on this palette, because PieceColour falls back to it without a further check.
constexpr const char* kDefaultPalette = "default";
// Eye-colour rows have no dressable slot.
constexpr int kEyeType = -1;


bool IsHexColour(const std::string& text)
{
    // A leading '#' with 6 or 8 digits makes the sizes 7 and 9. The lambda takes unsigned char
    // because isxdigit is undefined for negative char values.
    return text.size() >= 1 && text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

struct HitPoint
{
    std::string name;
    Vec3 position{};
};

// One body shape of the figure. Its shoesHeight ends up in the ShoesInfo component of its object,
// and active decides whether that object starts switched on.
struct BodyVariant
{
    std::string name;
    double shoesHeight = 0;
    bool active = true;
};

// One template file to write. All roots share the figure, collider and pieces; only these fields
// differ between the outputs.
struct Root
{
    std::string name, fileName, tag, component;
    // Adds both the empty "Head" object under Body and the component's path to it, so the two
    // appear together or not at all.
    bool head = false;
    std::string skin, eye, eyebrow;
};

// The colours of one theme. A set maps slot words, as SlotWord gives them, to names in colours;
// ReadPalette reports any name that colours lacks.
struct Palette
{
    std::map<std::string, std::string> colours;
    // The first colour in file order, used for slots a set does not mention. It is kept apart
    // because the map above sorts by name.
    std::string firstColour;
    std::vector<std::map<std::string, std::string>> sets;
};

// The whole base description in checked form. Its contents can be relied on only when ReadBase
// added no problem.
struct Base
{
    std::string controller;
    double animatorSpeed = 1;
    double baseSpeed = 0.1;
    Vec3 colliderCenter{}, colliderSize{};
    std::vector<BodyVariant> variants;
    Vec3 head{};
    std::vector<HitPoint> hitPoints;
    std::vector<Root> roots;
    std::map<std::string, Palette> palettes;
};

// Reads the members of the base, one problem line per fault, the member's path in each line.
class BaseReader
{
public:
    explicit BaseReader(std::vector<std::string>& problems) : m_Problems(problems) {}

    // Reports a missing member and answers null, so the caller skips that branch and goes on to
    // find further faults. The pointer leads into the parsed document and lives as long as that
    // does.
    const json* Member(const json& object, const char* key, const std::string& where)
    {
        if (!object.is_object() || !object.contains(key))
        {
            Problem("{}: '{}' is missing", where, key);
            return nullptr;
        }
        return &object[key];
    }
    // Answers an empty text for a missing or wrongly typed member, after one problem line for
    // either case.
    std::string Text(const json& object, const char* key, const std::string& where)
    {
        const json* value = Member(object, key, where);
        if (value && !value->is_string())
            Problem("{}.{} must be a text", where, key);
        return value && value->is_string() ? value->get<std::string>() : std::string();
    }
    std::string Colour(const json& object, const char* key, const std::string& where)
    {
        std::string text = Text(object, key, where);
        // An empty text is not tested, since Text returns it after reporting a fault and a second
        // line for the same fault would follow.
        if (!text.empty() && !IsHexColour(text))
            Problem("{}.{} is '{}'; a colour is written \"#RRGGBB\" or \"#RRGGBBAA\"", where, key, text);
        return text;
    }
    // For optional members: an absent one takes the fallback silently, while one of another type
    // is reported and takes the fallback too. Flag works the same way.
    double Number(const json& object, const char* key, const std::string& where, double fallback)
    {
        if (!object.is_object() || !object.contains(key))
            return fallback;
        if (!object[key].is_number())
        {
            Problem("{}.{} must be a number", where, key);
            return fallback;
        }
        return object[key].get<double>();
    }
    bool Flag(const json& object, const char* key, const std::string& where, bool fallback)
    {
        if (!object.is_object() || !object.contains(key))
            return fallback;
        if (!object[key].is_boolean())
        {
            Problem("{}.{} must be true or false", where, key);
            return fallback;
        }
        return object[key].get<bool>();
    }
    // Answers zeros after a fault. The list must hold exactly three numbers; a shorter or longer
    // one is refused whole rather than filled up or cut.
    Vec3 Vector(const json& object, const char* key, const std::string& where)
    {
        Vec3 v{};
        const json* value = Member(object, key, where);
        if (!value)
            return v;
        if (!value->is_array() || value->size() != 3 ||
            !std::all_of(value->begin(), value->end(), [](const json& n) { return n.is_number(); }))
        {
            Problem("{}.{} must be three numbers [x, y, z]", where, key);
            return v;
        }
        for (std::size_t i = 0; i < 3; ++i)
            v[i] = (*value)[i].get<double>();
        return v;
    }

    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args)
    {
        m_Problems.push_back("character base: " + fmt::format(format, std::forward<Args>(args)...));
    }

private:
    // The caller's own list, so Build can tell from its growth whether reading failed.
    std::vector<std::string>& m_Problems;
};

// Reads the colours before the sets, because every set entry is checked against the colour names.
Palette ReadPalette(BaseReader& r, const json& node, const std::string& where)
{
    Palette palette;
    const json* colours = r.Member(node, "colors", where);
    if (colours && (!colours->is_object() || colours->empty()))
        r.Problem("{}.colors must be an object of named colours", where);
    else if (colours)
        for (const auto& [name, value] : colours->items())
        {
            // A value that is no string becomes an empty text, which fails the colour test, so one
            // message covers both faults.
            std::string text = value.is_string() ? value.get<std::string>() : std::string();
            if (!IsHexColour(text))
                r.Problem("{}.colors.{} is {}; a colour is written \"#RRGGBB\" or \"#RRGGBBAA\"", where, name,
                          value.dump());
            // A faulty colour is stored under its name as well, so that sets naming it do not
            // raise a second problem.
            palette.colours[name] = text;
            if (palette.firstColour.empty())
                palette.firstColour = text;
        }
    const json* sets = r.Member(node, "sets", where);
    if (sets && (!sets->is_array() || sets->empty()))
        r.Problem("{}.sets must be a list of sets (slot -> colour name)", where);
    else if (sets)
        for (std::size_t i = 0; i < sets->size(); ++i)
        {
            const json& set = (*sets)[i];
            std::map<std::string, std::string> slots;
            if (!set.is_object())
                r.Problem("{}.sets[{}] must be an object (slot -> colour name)", where, i);
            else
                for (const auto& [slot, name] : set.items())
                {
                    std::string colour = name.is_string() ? name.get<std::string>() : std::string();
                    // This check is what lets PieceColour look the name up with at() and not
                    // throw.
                    if (!palette.colours.count(colour))
                        r.Problem("{}.sets[{}].{} names colour {}, which {}.colors lacks", where, i, slot,
                                  name.dump(), where);
                    slots[slot] = colour;
                }
            palette.sets.push_back(std::move(slots));
        }
    return palette;
}

// Reads on past faults so that one run reports as many as it can. The returned base may therefore
// be half filled, and Build throws it away when problems were added.
Base ReadBase(const json& doc, std::vector<std::string>& problems)
{
    BaseReader r(problems);
    Base base;
    if (!doc.is_object())
    {
        r.Problem("the file must hold one JSON object");
        return base;
    }
    base.baseSpeed = r.Number(doc, "baseSpeed", "base", 0.1);
    if (const json* collider = r.Member(doc, "collider", "base"))
    {
        base.colliderCenter = r.Vector(*collider, "center", "collider");
        base.colliderSize = r.Vector(*collider, "size", "collider");
    }
    if (const json* figure = r.Member(doc, "figure", "base"))
    {
        if (const json* animator = r.Member(*figure, "animator", "figure"))
        {
            base.controller = r.Text(*animator, "controller", "figure.animator");
            base.animatorSpeed = r.Number(*animator, "speed", "figure.animator", 1);
        }
        // A bodyVariants that is no list yields no entries here and is then caught by the check on
        // the names below.
        if (const json* variants = r.Member(*figure, "bodyVariants", "figure"))
            for (std::size_t i = 0; variants->is_array() && i < variants->size(); ++i)
            {
                std::string where = fmt::format("figure.bodyVariants[{}]", i);
                const json& v = (*variants)[i];
                base.variants.push_back({r.Text(v, "name", where), r.Number(v, "shoesHeight", where, 0),
                                         r.Flag(v, "active", where, true)});
            }
        // The character code switches exactly these two variants.
        std::set<std::string> names;
        for (const BodyVariant& v : base.variants)
            names.insert(v.name);
        // Both tests are needed: Gbody1, Gbody2, Gbody2 gives the right set of names but has three
        // entries.
        if (names != std::set<std::string>{"Gbody1", "Gbody2"} || base.variants.size() != 2)
            r.Problem("figure.bodyVariants must list Gbody1 and Gbody2 once each");
        base.head = r.Vector(*figure, "head", "figure");
        if (const json* points = r.Member(*figure, "hitPoints", "figure"))
            for (std::size_t i = 0; points->is_array() && i < points->size(); ++i)
            {
                std::string where = fmt::format("figure.hitPoints[{}]", i);
                base.hitPoints.push_back(
                    {r.Text((*points)[i], "name", where), r.Vector((*points)[i], "position", where)});
            }
        // Indexed by HitPart: rightHand, leftHand, rightFoot, leftFoot, rightKnee.
        static const std::array<const char*, 5> kHitParts = {"rightHand", "leftHand", "rightFoot", "leftFoot",
                                                             "rightKnee"};
        // The size is compared first, so the loop below cannot index past the hit points. A wrong
        // count and a wrong order end in the same message.
        bool inOrder = base.hitPoints.size() == kHitParts.size();
        for (std::size_t i = 0; inOrder && i < kHitParts.size(); ++i)
            inOrder = base.hitPoints[i].name == kHitParts[i];
        if (!inOrder)
            r.Problem(
                "figure.hitPoints must be rightHand, leftHand, rightFoot, leftFoot, rightKnee, in that "
                "order");
    }
    if (const json* roots = r.Member(doc, "roots", "base"))
    {
        if (!roots->is_array() || roots->empty())
            r.Problem("roots must be a list of template roots");
        for (std::size_t i = 0; roots->is_array() && i < roots->size(); ++i)
        {
            std::string where = fmt::format("roots[{}]", i);
            const json& node = (*roots)[i];
            Root root;
            root.name = r.Text(node, "name", where);
            root.fileName = r.Text(node, "file", where);
            root.tag = r.Text(node, "tag", where);
            root.component = r.Text(node, "component", where);
            root.head = r.Flag(node, "head", where, false);
            root.skin = r.Colour(node, "skin", where);
            root.eye = r.Colour(node, "eye", where);
            root.eyebrow = r.Colour(node, "eyebrow", where);
            // Generate joins this name to the output folder, so a separator or ".." could lead the
            // file out of it.
            if (root.fileName.find('/') != std::string::npos || root.fileName.find("..") != std::string::npos)
                r.Problem("{}.file '{}' must be a plain file name", where, root.fileName);
            base.roots.push_back(std::move(root));
        }
    }
    if (const json* palettes = r.Member(doc, "palettes", "base"))
    {
        if (!palettes->is_object())
            r.Problem("palettes must be an object (theme word -> palette)");
        else
            for (const auto& [word, node] : palettes->items())
                base.palettes[word] = ReadPalette(r, node, "palettes." + word);
        if (palettes->is_object() && !palettes->contains(kDefaultPalette))
            r.Problem(
                "palettes.{} is missing; pieces of a theme without a palette take their colours from it",
                kDefaultPalette);
    }
    return base;
}

json ToJson(const Vec3& v)
{
    return json::array({v[0], v[1], v[2]});
}

json Material(const std::string& name, const std::string& colour)
{
    return json{{"name", name}, {"color", colour}};
}

json Renderer(json materials)
{
    return json{{"type", "MeshRenderer"}, {"materials", std::move(materials)}};
}

// The piece's flat picture in the body atlas, at the object's origin so that pieces stack;
// skins, eyes and eyebrows take their colour from the object's material.
json Sprite(const std::string& sprite, int order, bool tint)
{
    return json{{"type", "SpriteRenderer"},
                {"atlas", std::to_string(kBodyAtlasId)},
                {"sprite", sprite},
                {"size", json::array({kSpriteWidth, kSpriteHeight})},
                {"pivot", json::array({0.5, 0.0})},
                {"order", order},
                {"billboard", true},
                {"tintFromMaterial", tint}};
}

// Writes "active" only when it is false; an active object has no such member.
json Node(const std::string& name, bool active = true)
{
    json node = {{"name", name}};
    if (!active)
        node["active"] = false;
    return node;
}

json EmptyAt(const std::string& name, const Vec3& position)
{
    json node = Node(name);
    node["position"] = ToJson(position);
    return node;
}

// The theme word and set number of "<slot>_<theme>_<n>"; the word is empty and the number 1
// when the name has another shape.
std::pair<std::string, int> ThemeAndSet(const std::string& objectName)
{
    // In "top_beach_1" the underscores are at 3 and 9, which gives the word "beach" and the number
    // "1". Further underscores stay in the word: "top_old_school_2" gives "old_school" and 2. With
    // fewer than two there is no word.
    std::size_t first = objectName.find('_');
    std::size_t last = objectName.rfind('_');
    if (first == std::string::npos || last == first)
        return {"", 1};
    std::string number = objectName.substr(last + 1);
    int set = 1;
    // At most five digits keep stoi within int. Zero is raised to 1, and a suffix that is no
    // number leaves 1, so set - 1 is never negative in PieceColour.
    if (!number.empty() && number.size() < 6 &&
        std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
        set = std::max(1, std::stoi(number));
    return {objectName.substr(first + 1, last - first - 1), set};
}

// Turns roots into template JSON. It keeps references to the base, the rows and the warnings,
// which must outlive it, and one writer serves all roots so that a warning is not repeated for
// each.
class Writer
{
public:
    Writer(const Base& base, const std::vector<DRBodyParts>& parts, std::vector<std::string>& warnings)
        : m_Base(base), m_Parts(parts), m_Warnings(warnings)
    {
    }

    // Builds the root object: the component with its paths, the collider, and the figure as the
    // single child. The paths are plain text, so they have to match the object names that Figure
    // gives out.
    json Template(const Root& root)
    {
        const std::string figure = std::string(kFigureName);
        // Spells the nesting built in Figure: the figure, then "Body", then "HitPoints". Renaming
        // one of those objects means changing this path too.
        const std::string hitPath = figure + "/Body/HitPoints/";
        json component = {{"type", root.component}, {"baseSpeed", m_Base.baseSpeed}};
        json hitParts = json::array();
        // Keeps the order that ReadBase has checked, as the positions in this list are what
        // HitPart indexes.
        for (const HitPoint& point : m_Base.hitPoints)
            hitParts.push_back(hitPath + point.name);
        component["hitParts"] = std::move(hitParts);
        if (root.head)
            component["Head"] = figure + "/Body/Head";

        json out = Node(root.name);
        out["tag"] = root.tag;
        out["position"] = ToJson({0, 0, 0});
        out["rotation"] = ToJson({0, 0, 0});
        out["scale"] = ToJson({1, 1, 1});
        // The runway's station and finish triggers react to the tagged model's collider.
        out["components"] = json::array({component,
                                         {{"type", "KinematicBody"}},
                                         {{"type", "BoxCollider"},
                                          {"center", ToJson(m_Base.colliderCenter)},
                                          {"size", ToJson(m_Base.colliderSize)},
                                          {"isTrigger", false}}});
        out["children"] = json::array({Figure(root)});
        return out;
    }

private:
    // Puts the Body object first, with the variants, head, eyes, eyebrow, hair and hit points
    // inside it, and then the wearable pieces as its siblings.
    json Figure(const Root& root)
    {
        json body = Node("Body");
        json children = json::array();
        const int bodyOrder = SpriteOrder(static_cast<int>(ClothesType::Body));
        for (const BodyVariant& variant : m_Base.variants)
        {
            // Gbody2 is the variant for heels: its sprite stands on tiptoe.
            json node = Node(variant.name, variant.active);
            // Both materials are given by name, skin and eye, with this root's colours. The same
            // pair is written for body pieces in Materials.
            node["components"] =
                json::array({Renderer(json::array({Material("skin", root.skin), Material("eye", root.eye)})),
                             Sprite(variant.name == "Gbody2" ? kBodySprites[1] : kBodySprites[0], bodyOrder, true),
                             {{"type", "ShoesInfo"}, {"shoesHeight", variant.shoesHeight}}});
            children.push_back(std::move(node));
        }
        json head = Node("Ghead1");
        head["components"] =
            json::array({Renderer(json::array({Material("skin", root.skin)})), Sprite(kBodySprites[2], bodyOrder, true)});
        children.push_back(std::move(head));
        json eyes = Node(kEyesName);
        eyes["components"] = json::array({Renderer(json::array({Material("eye", root.eye)})),
                                          Sprite(kBodySprites[3], SpriteOrder(kEyeType), true)});
        children.push_back(std::move(eyes));
        json eyebrow = Node("eyebrow");
        // The eyebrow material's texture names its brow shape in the body atlas.
        json brows = Sprite(kBodySprites[4], SpriteOrder(static_cast<int>(ClothesType::Eyebrow)), true);
        brows["spriteFromMaterial"] = true;
        eyebrow["components"] = json::array({Renderer(json::array({Material("eyebrow", root.eyebrow)})), brows});
        children.push_back(std::move(eyebrow));
        // The model's own short hair, in its own colour, under any hair piece; an object of its
        // own, as a body piece hides the default head and brings a head of its own.
        json hair = Node(kHairBaseName);
        // No MeshRenderer and so no material here, hence no tint. It shares the eyes' order, which
        // is above the body and below the hair pieces.
        hair["components"] = json::array({Sprite(kBodySprites[5], SpriteOrder(kEyeType), false)});
        children.push_back(std::move(hair));
        json hitPoints = Node("HitPoints");
        hitPoints["children"] = json::array();
        for (const HitPoint& point : m_Base.hitPoints)
            hitPoints["children"].push_back(EmptyAt(point.name, point.position));
        children.push_back(std::move(hitPoints));
        if (root.head)
            children.push_back(EmptyAt("Head", m_Base.head));
        body["children"] = std::move(children);

        json figure = Node(kFigureName);
        figure["components"] = json::array(
            {{{"type", "Animator"}, {"controller", m_Base.controller}, {"speed", m_Base.animatorSpeed}}});
        json pieces = json::array({std::move(body)});
        // Several rows may name the same object; the first wearable one decides its type and
        // colour, and later ones are dropped.
        std::set<std::string> seen;
        for (const DRBodyParts& part : m_Parts)
        {
            // The order of the tests matters: insert comes last, so a row that is not wearable
            // does not claim its name and block a later wearable row.
            if (!IsWearable(part.BodyPartType) || part.ObjectName.empty() ||
                !seen.insert(part.ObjectName).second)
                continue;
            // Pieces are written inactive, so the template by itself shows the bare figure.
            json piece = Node(part.ObjectName, false);
            // Hides the outer JSON body, which has been moved from by now. Only body pieces are
            // tinted, as their material holds the skin colour; other sprites keep their own
            // colours.
            const bool body = part.BodyPartType == static_cast<int>(ClothesType::Body);
            piece["components"] = json::array(
                {Renderer(Materials(part, root)), Sprite(part.ObjectName, SpriteOrder(part.BodyPartType), body)});
            pieces.push_back(std::move(piece));
        }
        figure["children"] = std::move(pieces);
        return figure;
    }

    // A body piece carries the skin and eye materials the character recolours; any other piece
    // one material in its theme's colour.
    json Materials(const DRBodyParts& part, const Root& root)
    {
        if (part.BodyPartType == static_cast<int>(ClothesType::Body))
            return json::array({Material("skin", root.skin), Material("eye", root.eye)});
        return json::array({Material(part.ObjectName, PieceColour(part))});
    }

    // Goes from the object name to a theme word and set, then to the palette, then by the slot
    // word to a colour name. A slot that the set leaves out takes the palette's first colour.
    std::string PieceColour(const DRBodyParts& part)
    {
        auto [word, set] = ThemeAndSet(part.ObjectName);
        auto palette = m_Base.palettes.find(word);
        if (palette == m_Base.palettes.end())
        {
            // The insert succeeds only the first time a word is met, so there is one warning per
            // word, however many pieces or roots use it. Names without a theme share the empty
            // word.
            if (m_NotedWords.insert(word).second)
                m_Warnings.push_back(
                    fmt::format("character base: no palette for theme word '{}' (first met in '{}'); "
                                "its pieces take the '{}' palette",
                                word, part.ObjectName, kDefaultPalette));
            palette = m_Base.palettes.find(kDefaultPalette);
        }
        const Palette& p = palette->second;
        // Set numbers start at 1 and wrap around: with 3 sets, number 3 takes index 2 and number 4
        // takes index 0 again. The remainder is defined because ReadPalette refuses an empty list
        // of sets.
        const auto& slots = p.sets[static_cast<std::size_t>(set - 1) % p.sets.size()];
        auto slot = slots.find(std::string(SlotWord(part.BodyPartType)));
        return slot == slots.end() ? p.firstColour : p.colours.at(slot->second);
    }

    const Base& m_Base;
    const std::vector<DRBodyParts>& m_Parts;
    std::vector<std::string>& m_Warnings;
    // Theme words already warned about, kept across all roots of one Build.
    std::set<std::string> m_NotedWords;
};
}  // namespace

// These words are the keys expected in a palette's sets, so a change here must be made in the base
// file too. An empty word means that the type has no wearable slot; IsWearable rests on that.
std::string_view SlotWord(int type)
{
    switch (static_cast<ClothesType>(type))
    {
        case ClothesType::Hair:
            return "hair";
        case ClothesType::Clothes:
            return "top";
        case ClothesType::Pants:
            return "pants";
        case ClothesType::Shoes:
            return "shoes";
        case ClothesType::Hat:
            return "hat";
        case ClothesType::Decorations:
            return "deco";
        case ClothesType::Body:
            return "body";
        default:
            return "";
    }
}

// Gives the layer number of a sprite, from the body at 0 up to decorations at 8; pants at 3 and
// shoes at 4 come before clothes at 5. A type without a case gets 0, like the body.
int SpriteOrder(int type)
{
    switch (static_cast<ClothesType>(type))
    {
        case ClothesType::Body:
        case ClothesType::Skin:
            return 0;
        case ClothesType::None:  // eye colours
            return 1;
        case ClothesType::Eyebrow:
            return 2;
        case ClothesType::Pants:
            return 3;
        case ClothesType::Shoes:
            return 4;
        case ClothesType::Clothes:
            return 5;
        case ClothesType::Hair:
            return 6;
        case ClothesType::Hat:
            return 7;
        case ClothesType::Decorations:
            return 8;
    }
    return 0;
}

// Derived from SlotWord so the two cannot disagree. Skin, eyebrow and eye-colour rows have no word
// there, and so Figure writes no piece for them.
bool IsWearable(int bodyPartType)
{
    return !SlotWord(bodyPartType).empty();
}

// Gives all templates or none: on a fault the result is empty and problems has grown. Warnings do
// not stop it.
std::vector<Template> Build(const std::vector<DRBodyParts>& parts, const std::string& baseText,
                            std::vector<std::string>& problems, std::vector<std::string>& warnings)
{
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // tested next.
    json doc = json::parse(baseText, nullptr, false);
    if (doc.is_discarded())
    {
        problems.push_back("character base: not JSON");
        return {};
    }
    // The list may hold earlier entries from the caller, so growth is the sign of failure, not a
    // list that is merely not empty.
    const std::size_t before = problems.size();
    Base base = ReadBase(doc, problems);
    if (problems.size() != before)
        return {};
    std::vector<Template> templates;
    std::set<std::string> files;
    Writer writer(base, parts, warnings);
    for (const Root& root : base.roots)
    {
        // Two roots with one file name would overwrite each other in Generate, so the whole build
        // is refused, including templates already made.
        if (!files.insert(root.fileName).second)
        {
            problems.push_back("character base: two roots write '" + root.fileName + "'");
            return {};
        }
        templates.push_back({root.fileName, writer.Template(root).dump(2) + "\n"});
    }
    return templates;
}

// Reads both inputs, parses the table, builds every template in memory and only then touches the
// output folder, so a faulty input leaves existing files as they were. An empty answer means
// success.
std::vector<std::string> Generate(const std::filesystem::path& bodyPartsTable,
                                  const std::filesystem::path& baseFile, const std::filesystem::path& outDir,
                                  std::vector<std::string>& warnings)
{
    std::vector<std::string> problems;
    auto table = Engine::FileSystem::ReadAllText(bodyPartsTable);
    auto base = Engine::FileSystem::ReadAllText(baseFile);
    if (!table)
        problems.push_back("cannot read the body-part table '" + bodyPartsTable.string() + "'");
    if (!base)
        problems.push_back("cannot read the character base '" + baseFile.string() + "'");
    // Tested after both reads, so two unreadable files are reported in one run.
    if (!problems.empty())
        return problems;
    std::vector<DRBodyParts> parts;
    std::string error;
    // The extension picks the parser and is compared exactly: ".bytes" is read as binary, anything
    // else as text.
    bool parsed = bodyPartsTable.extension() == ".bytes"
                      ? DataTableFormat::ParseBinary(DataTableFormat::AsBytes(*table), parts, error)
                      : DataTableFormat::ParseText(*table, parts, error);
    if (!parsed)
        return {bodyPartsTable.string() + ": " + error};
    std::vector<Template> templates = Build(parts, *base, problems, warnings);
    for (std::string& p : problems)
        p = baseFile.string() + ": " + p;
    if (!problems.empty())
        return problems;
    if (!Engine::FileSystem::CreateDirectories(outDir))
        return {"cannot create the folder '" + outDir.string() + "'"};
    // A failed write does not end the loop: the remaining files are still tried, and those already
    // written stay.
    for (const Template& t : templates)
        if (!Engine::FileSystem::WriteAtomic(outDir / t.fileName, t.json, false))
            problems.push_back("cannot write '" + (outDir / t.fileName).string() + "'");
    return problems;
}

}  // namespace Mirova::CharacterTemplates
