/*
 * Turns a tree of scene objects into JSON and builds such a tree back in a world. Both directions
 * go through each component's VisitFields: a Writer collects the fields, a Reader fills them in.
 * References cannot be set while nodes are still being created, so the Reader queues them in the
 * BuildContext, and Build visits the components again with a Resolver once the tree is complete.
 * Targets outside the written tree go into an externals list and are stored by index, so Build
 * needs that list in the same order.
 */
#include "platform/engine/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
using nlohmann::json;

// These arrays have the same element order that the Reader expects, so the two sides must change
// together.
json ToJson(Vector2 v) { return json::array({v.x, v.y}); }
json ToJson(Vector3 v) { return json::array({v.x, v.y, v.z}); }
json ToJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json ToJson(Rect r) { return json::array({r.x, r.y, r.width, r.height}); }

// Reads up to N floats from an array into `out` (missing trailing values keep theirs);
// false when the value is not an array of numbers.
template <std::size_t N>
bool ReadFloats(const json& j, std::array<float, N>& out)
{
    if (!j.is_array())
        return false;
    // Reading [5] into {1, 2, 3} gives {5, 2, 3}, and numbers beyond N are ignored. On failure
    // earlier elements may already be overwritten, so callers pass a scratch copy.
    for (std::size_t i = 0; i < N && i < j.size(); ++i)
    {
        if (!j[i].is_number())
            return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadVector3(const json& j, Vector3& v)
{
    std::array<float, 3> a{v.x, v.y, v.z};
    if (!ReadFloats(j, a))
        return false;
    v = {a[0], a[1], a[2]};
    return true;
}

// Where a reference should point; kept until the tree is complete.
struct PendingRef
{
    // Relative paths start from this object, and it is named in the warning when the reference
    // fails.
    SceneObject* from;
    // A weak reference, so Build can skip a component that was destroyed before its references are
    // resolved.
    Ref<Component> component;
    std::string name;
    json value;
    // -1 marks a single reference; 0 and up is the position in a reference list.
    int listIndex = -1;
};

// Fills a component's fields from its JSON object. A missing field keeps its current value without
// a message; one of the wrong kind also keeps it, but logs a warning. Defaults therefore come from
// the component itself.
class Reader final : public FieldVisitor
{
public:
    Reader(const json& fields, std::string_view context, std::vector<PendingRef>& pending, SceneObject& owner,
           Component& component)
        : m_Fields(fields), m_Context(context), m_Pending(pending), m_Owner(owner), m_Component(component)
    {
    }

    void Field(const char* name, bool& v) override { Read(name, v, &json::is_boolean); }
    void Field(const char* name, int& v) override
    {
        if (const json* j = Find(name))
        {
            // Booleans are accepted too, with true giving 1. A number with a fraction takes the
            // next branch and is cut toward zero, so 2.7 becomes 2.
            if (j->is_number_integer() || j->is_boolean())
                v = j->get<int>();
            else if (j->is_number())
                v = static_cast<int>(j->get<double>());
            else
                Bad(name, "a whole number");
        }
    }
    void Field(const char* name, float& v) override { Read(name, v, &json::is_number); }
    void Field(const char* name, double& v) override { Read(name, v, &json::is_number); }
    void Field(const char* name, std::string& v) override { Read(name, v, &json::is_string); }
    void Field(const char* name, Vector2& v) override
    {
        // Starting from the current values lets a short array change just the leading components:
        // [5] sets x and keeps y.
        std::array<float, 2> a{v.x, v.y};
        if (Floats(name, a))
            v = {a[0], a[1]};
    }
    void Field(const char* name, Vector3& v) override
    {
        std::array<float, 3> a{v.x, v.y, v.z};
        if (Floats(name, a))
            v = {a[0], a[1], a[2]};
    }
    void Field(const char* name, Quaternion& v) override
    {
        // Rotations are stored as Euler angles in degrees, so the current value is converted
        // first; [45] then replaces X and keeps the present Y and Z.
        Vector3 e = v.EulerAngles();
        std::array<float, 3> a{e.x, e.y, e.z};
        if (Floats(name, a))
            v = Quaternion::Euler(a[0], a[1], a[2]);
    }
    void Field(const char* name, Color& v) override
    {
        // With three numbers the current alpha is kept.
        std::array<float, 4> a{v.r, v.g, v.b, v.a};
        if (Floats(name, a))
            v = {a[0], a[1], a[2], a[3]};
    }
    void Field(const char* name, Rect& v) override
    {
        std::array<float, 4> a{v.x, v.y, v.width, v.height};
        if (Floats(name, a))
            v = {a[0], a[1], a[2], a[3]};
    }
    // The check admits any number, so fractions in an int list are converted to int rather than
    // refused.
    void Field(const char* name, std::vector<int>& v) override { List(name, v, &json::is_number); }
    void Field(const char* name, std::vector<float>& v) override { List(name, v, &json::is_number); }
    void Field(const char* name, std::vector<std::string>& v) override { List(name, v, &json::is_string); }
    void Field(const char* name, std::vector<Color>& v) override
    {
        const json* j = Find(name);
        if (!j)
            return;
        // Collected separately so that one bad entry leaves the component's current list as it
        // was.
        std::vector<Color> read;
        for (const json& e : j->is_array() ? *j : json::array())
        {
            // Missing channels of a list entry become 1, so [1, 0, 0] is opaque red; there is no
            // earlier colour to keep as in the single-colour case.
            std::array<float, 4> a{1, 1, 1, 1};
            if (!ReadFloats(e, a))
                break;
            read.push_back({a[0], a[1], a[2], a[3]});
        }
        // Stopping early at a bad entry leaves fewer colours than JSON entries, which is how the
        // failure shows here.
        if (!j->is_array() || read.size() != j->size())
        {
            Bad(name, "a list of colours [r, g, b, a]");
            return;
        }
        v = std::move(read);
    }
    void Field(const char* name, json& v) override
    {
        // Raw JSON is handed over unchecked; the component must validate it, as MeshFilter and
        // MeshRenderer do.
        if (const json* j = Find(name))
            v = *j;
    }
    void Reference(const char* name, RefField&) override
    {
        // The RefField is left alone for now, since its target may be a node that has not been
        // built yet.
        if (const json* j = Find(name))
            m_Pending.push_back({&m_Owner, Ref<Component>(&m_Component), name, *j, -1});
    }
    void ReferenceList(const char* name, RefListField& refs) override
    {
        const json* j = Find(name);
        if (!j)
            return;
        if (!j->is_array())
        {
            Bad(name, "a list of object paths");
            return;
        }
        // The slots must exist before resolving: the Resolver assigns by index and skips positions
        // beyond the list's size.
        refs.Resize(j->size());
        for (std::size_t i = 0; i < j->size(); ++i)
            m_Pending.push_back({&m_Owner, Ref<Component>(&m_Component), name, (*j)[i], static_cast<int>(i)});
    }

private:
    const json* Find(const char* name) const
    {
        // The pointer returned below refers into the template's JSON, so it is valid only while
        // that JSON lives unchanged.
        auto it = m_Fields.find(name);
        return it == m_Fields.end() ? nullptr : &*it;
    }
    void Bad(const char* name, const char* expected) const
    {
        Log::Warning(std::string(m_Context) + ": field '" + name + "' should be " + expected + "; kept its default");
    }
    // `check` is the json type test that must pass before get<T>(), which throws on a mismatched
    // type.
    template <class T>
    void Read(const char* name, T& v, bool (json::*check)() const noexcept)
    {
        if (const json* j = Find(name))
        {
            if ((j->*check)())
                v = j->get<T>();
            else
                Bad(name, "of another kind");
        }
    }
    template <std::size_t N>
    bool Floats(const char* name, std::array<float, N>& out)
    {
        const json* j = Find(name);
        if (!j)
            return false;
        // ReadFloats may fail halfway, so it works on a copy and `out` changes only on success.
        std::array<float, N> read = out;
        if (!ReadFloats(*j, read))
        {
            Bad(name, "a list of numbers");
            return false;
        }
        out = read;
        return true;
    }
    template <class T>
    void List(const char* name, std::vector<T>& v, bool (json::*check)() const noexcept)
    {
        const json* j = Find(name);
        if (!j)
            return;
        // Every entry is tested before the old list is cleared, so a list with one bad entry
        // changes nothing.
        if (!j->is_array() || !std::all_of(j->begin(), j->end(), [&](const json& e) { return (e.*check)(); }))
        {
            Bad(name, "a list");
            return;
        }
        v.clear();
        for (const json& e : *j)
            v.push_back(e.get<T>());
    }

    // The members are references and a view, not copies. A Reader serves one VisitFields call, and
    // what it was given must outlive that call.
    const json& m_Fields;
    std::string_view m_Context;
    std::vector<PendingRef>& m_Pending;
    SceneObject& m_Owner;
    Component& m_Component;
};

// Stores a component's fields into one JSON object. The visitor interface passes values by
// non-const reference so that a Reader can change them; the Field methods here only read them.
class Writer final : public FieldVisitor
{
public:
    Writer(json& out, const SceneObject& root, std::vector<SceneObject*>& externals)
        : m_Out(out), m_Root(root), m_Externals(externals)
    {
    }

    void Field(const char* name, bool& v) override { m_Out[name] = v; }
    void Field(const char* name, int& v) override { m_Out[name] = v; }
    void Field(const char* name, float& v) override { m_Out[name] = v; }
    void Field(const char* name, double& v) override { m_Out[name] = v; }
    void Field(const char* name, std::string& v) override { m_Out[name] = v; }
    void Field(const char* name, Vector2& v) override { m_Out[name] = ToJson(v); }
    void Field(const char* name, Vector3& v) override { m_Out[name] = ToJson(v); }
    // Written as Euler angles in degrees, matching the Reader; q and -q therefore give the same
    // output.
    void Field(const char* name, Quaternion& v) override { m_Out[name] = ToJson(v.EulerAngles()); }
    void Field(const char* name, Color& v) override { m_Out[name] = ToJson(v); }
    void Field(const char* name, Rect& v) override { m_Out[name] = ToJson(v); }
    void Field(const char* name, std::vector<int>& v) override { m_Out[name] = v; }
    void Field(const char* name, std::vector<float>& v) override { m_Out[name] = v; }
    void Field(const char* name, std::vector<std::string>& v) override { m_Out[name] = v; }
    void Field(const char* name, std::vector<Color>& v) override
    {
        json list = json::array();
        for (Color c : v)
            list.push_back(ToJson(c));
        m_Out[name] = std::move(list);
    }
    void Field(const char* name, json& v) override { m_Out[name] = v; }
    void Reference(const char* name, RefField& ref) override { m_Out[name] = RefJson(ref.GetTarget()); }
    void ReferenceList(const char* name, RefListField& refs) override
    {
        json list = json::array();
        for (std::size_t i = 0; i < refs.Size(); ++i)
            list.push_back(RefJson(refs.At(i).GetTarget()));
        m_Out[name] = std::move(list);
    }

private:
    // Null stays null, the root becomes "/", and an object below it becomes "/" plus its path from
    // the root. ResolvePath understands these same forms.
    json RefJson(SceneObject* target)
    {
        if (!target)
            return nullptr;
        if (target == &m_Root)
            return "/";
        if (target->IsChildOf(m_Root))
            return "/" + target->GetPath(&m_Root);
        // The index is the position just filled: the first external gets 0. A target referenced
        // twice is listed twice.
        m_Externals.push_back(target);
        return json{{"external", m_Externals.size() - 1}};
    }

    json& m_Out;
    const SceneObject& m_Root;
    std::vector<SceneObject*>& m_Externals;
};

// Points one pending reference at its target, now that the tree is complete.
class Resolver final : public FieldVisitor
{
public:
    // Keeps a reference to `ref`, so the pending entry must outlive the Resolver.
    Resolver(const PendingRef& ref, SceneObject* target) : m_Ref(ref), m_Target(target) {}

    // Plain fields are left untouched in this pass. Components that compare values before and
    // after the visit, such as MeshFilter, see no change and return early.
    void Field(const char*, bool&) override {}
    void Field(const char*, int&) override {}
    void Field(const char*, float&) override {}
    void Field(const char*, double&) override {}
    void Field(const char*, std::string&) override {}
    void Field(const char*, Vector2&) override {}
    void Field(const char*, Vector3&) override {}
    void Field(const char*, Quaternion&) override {}
    void Field(const char*, Color&) override {}
    void Field(const char*, Rect&) override {}
    void Field(const char*, std::vector<int>&) override {}
    void Field(const char*, std::vector<float>&) override {}
    void Field(const char*, std::vector<std::string>&) override {}
    void Field(const char*, std::vector<Color>&) override {}
    void Field(const char*, json&) override {}
    void Reference(const char* name, RefField& ref) override
    {
        // The index test keeps a queued list entry from being assigned to a single reference of
        // the same name.
        if (m_Ref.listIndex < 0 && m_Ref.name == name)
            Assign(ref);
    }
    void ReferenceList(const char* name, RefListField& refs) override
    {
        // The list may have changed size since it was read, so the index is checked again.
        if (m_Ref.listIndex >= 0 && m_Ref.name == name && static_cast<std::size_t>(m_Ref.listIndex) < refs.Size())
            Assign(refs.At(m_Ref.listIndex));
    }
    bool Failed() const { return m_Failed; }

private:
    void Assign(RefField& ref)
    {
        // SetTarget can refuse the target; the failure is remembered so that Build can log it.
        if (!ref.SetTarget(m_Target))
            m_Failed = true;
    }
    const PendingRef& m_Ref;
    SceneObject* m_Target;
    bool m_Failed = false;
};

// State shared by the recursive BuildNode calls and the resolving step after them. `externals` is
// held by reference and `source` as a view, so both must outlive the build.
struct BuildContext
{
    World& world;
    // The first object created; paths beginning with '/' start here.
    SceneObject* root = nullptr;
    const std::vector<SceneObject*>& externals;
    std::string_view source;
    std::vector<PendingRef> pending;
};

// A null result alone is ambiguous: `ok` separates a reference that is meant to be empty from one
// that could not be found.
SceneObject* ResolvePath(const BuildContext& ctx, SceneObject* from, const json& value, bool& ok)
{
    ok = true;
    if (value.is_null())
        return nullptr;
    // An index equal to the list's size already fails. A negative number misses this branch and is
    // then refused for not being a string.
    if (value.is_object() && value.contains("external") && value["external"].is_number_unsigned())
    {
        std::size_t index = value["external"].get<std::size_t>();
        if (index < ctx.externals.size())
            return ctx.externals[index];
        ok = false;
        return nullptr;
    }
    if (!value.is_string())
    {
        ok = false;
        return nullptr;
    }
    std::string_view path = value.get_ref<const std::string&>();
    // An empty path means no reference and is not an error.
    if (path.empty())
        return nullptr;
    SceneObject* current = from;
    // An absolute path is searched from the built root, even if that root was placed under a
    // parent.
    if (path.front() == '/')
    {
        current = ctx.root;
        path.remove_prefix(1);
    }
    // Each ".." climbs one parent: "../../Door" goes up twice and then looks for "Door". Climbing
    // past the top leaves `current` null, so the path fails.
    while (path.starts_with(".."))
    {
        current = current ? current->GetParent() : nullptr;
        path.remove_prefix(2);
        if (path.starts_with("/"))
            path.remove_prefix(1);
    }
    SceneObject* target = current ? current->Find(path) : nullptr;
    ok = target != nullptr;
    return target;
}

// Creates one node and then its subtree, depth first. The object exists before its components are
// added, and the components are read before the children are built, which is why references have
// to wait.
SceneObject* BuildNode(BuildContext& ctx, const json& node, SceneObject* parent)
{
    std::string name = node.value("name", std::string("GameObject"));
    SceneObject* object = ctx.world.CreateObject(name, parent);
    // Holds only for the outermost call; the recursive calls find the root already set.
    if (!ctx.root)
        ctx.root = object;
    std::string context = std::string(ctx.source) + ": '" + object->GetPath(nullptr) + "'";

    if (auto it = node.find("tag"); it != node.end() && it->is_string())
        object->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end())
    {
        // A layer may be given by number or by name. An unknown name is logged and the layer stays
        // unchanged.
        if (it->is_number_integer())
            object->SetLayer(it->get<int>());
        else if (it->is_string())
        {
            int layer = LayerMask::NameToLayer(it->get<std::string>());
            if (layer < 0)
                Log::Warning(context + ": unknown layer '" + it->get<std::string>() + "'");
            else
                object->SetLayer(layer);
        }
    }
    Transform& t = object->GetTransform();
    Vector3 v;
    // A short position array keeps the object's present values for the rest. Below, rotation fills
    // up with 0 and scale with 1, so a scale of [2] means (2, 1, 1).
    if (auto it = node.find("position"); it != node.end() && ReadVector3(*it, v = t.GetLocalPosition()))
        t.SetLocalPosition(v);
    if (auto it = node.find("rotation"); it != node.end() && ReadVector3(*it, v = Vector3{}))
        t.SetLocalEulerAngles(v);
    if (auto it = node.find("scale"); it != node.end() && ReadVector3(*it, v = Vector3::One()))
        t.SetLocalScale(v);

    if (auto it = node.find("components"); it != node.end() && it->is_array())
    {
        for (const json& c : *it)
        {
            // value() throws on anything but an object, so other entries are given an empty type
            // name instead.
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            std::unique_ptr<Component> component = ComponentRegistry::Instance().Create(type);
            if (!component)
            {
                Log::Error(context + ": unknown component type '" + type + "'; skipped");
                continue;
            }
            // The object takes ownership, hence the raw pointer for further use. Adding comes
            // before VisitFields because components may ask for their scene object there, as
            // MeshFilter does for its warnings.
            Component* raw = object->AddComponent(std::move(component));
            std::string componentContext = context + " " + type;
            Reader reader(c, componentContext, ctx.pending, *object, *raw);
            ctx.world.Guarded("VisitFields", [&] { raw->VisitFields(reader); });
            // "enabled" belongs to the template format and is applied here, after the component's
            // own fields.
            if (auto e = c.find("enabled"); e != c.end() && e->is_boolean())
                raw->SetEnabled(e->get<bool>());
        }
    }
    // Children that are not JSON objects are skipped without a message.
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const json& child : *it)
            if (child.is_object())
                BuildNode(ctx, child, object);
    // Deactivate last: children are built under an active parent, activation comes later.
    if (auto it = node.find("active"); it != node.end() && it->is_boolean() && !it->get<bool>())
        object->SetActive(false);
    return object;
}

// Writes one node and its subtree in the shape BuildNode reads. Values equal to the format's
// defaults (active, tag "Untagged", layer 0, enabled) are left out, so a missing key means the
// default.
json WriteNode(const SceneObject& object, const SceneObject& root, std::vector<SceneObject*>& externals)
{
    json node;
    node["name"] = object.GetName();
    if (!object.IsActiveSelf())
        node["active"] = false;
    if (object.GetTag() != "Untagged")
        node["tag"] = object.GetTag();
    if (object.GetLayer() != 0)
        node["layer"] = object.GetLayer();
    const Transform& t = object.GetTransform();
    node["position"] = ToJson(t.GetLocalPosition());
    node["rotation"] = ToJson(t.GetLocalEulerAngles());
    node["scale"] = ToJson(t.GetLocalScale());
    json components = json::array();
    for (const auto& c : object.GetComponents())
    {
        json fields;
        // "type" and "enabled" share one JSON object with the component's own fields. A component
        // field with either name would overwrite the entry, so those names are reserved.
        fields["type"] = c->GetTypeName();
        ComponentRegistry& registry = ComponentRegistry::Instance();
        // BuildNode creates components by type name through this registry, so a type met here for
        // the first time is registered with its factory to make the written template buildable.
        if (!registry.IsRegistered(c->GetTypeName()))
            registry.Register(c->GetTypeName(), c->GetFactory());
        if (!c->IsEnabled())
            fields["enabled"] = false;
        Writer writer(fields, root, externals);
        c->VisitFields(writer);
        components.push_back(std::move(fields));
    }
    if (!components.empty())
        node["components"] = std::move(components);
    if (object.GetChildCount() > 0)
    {
        json children = json::array();
        // Children are written in sibling order, and BuildNode creates them in that same order.
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            children.push_back(WriteNode(*object.GetChild(i), root, externals));
        node["children"] = std::move(children);
    }
    return node;
}
}  // namespace

// Appends to `externals` without clearing it. The stored indexes count from the start of the list,
// so pass the whole list on to Build.
json ObjectTemplate::Write(const SceneObject& root, std::vector<SceneObject*>& externals)
{
    return WriteNode(root, root, externals);
}

// Returns the new root, or null when the template is not a JSON object. Bad fields, unknown
// components and unresolved references are logged, and the rest of the tree is still built.
SceneObject* ObjectTemplate::Build(World& world, const json& json, SceneObject* parent,
                                   const std::vector<SceneObject*>& externals, std::string_view source)
{
    if (!json.is_object())
    {
        Log::Error(std::string(source) + ": an object template must be a JSON object");
        return nullptr;
    }
    BuildContext ctx{world, nullptr, externals, source, {}};
    SceneObject* root = BuildNode(ctx, json, parent);
    // Each queued reference causes one more visit of its component: three references mean one
    // reading visit and three resolving ones. VisitFields must therefore bear being called
    // repeatedly.
    for (const PendingRef& ref : ctx.pending)
    {
        Component* component = ref.component.Get();
        if (!component)
            continue;
        bool ok = true;
        SceneObject* target = ResolvePath(ctx, ref.from, ref.value, ok);
        Resolver resolver(ref, target);
        // Skipped when the path was not found, so the field keeps what it had. An intended null
        // does get here and is assigned.
        if (ok)
            component->VisitFields(resolver);
        if (!ok || resolver.Failed())
            Log::Warning(std::string(source) + ": '" + ref.from->GetPath(nullptr) + "' " + component->GetTypeName() +
                         "." + ref.name + ": reference " + ref.value.dump() + " does not resolve");
    }
    return root;
}

}  // namespace Engine
