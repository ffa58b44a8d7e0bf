// Object trees as JSON: the template format of scenes and prefabs, and the copy that
// Instantiate makes of a live tree.
//
//   { "name": "Player", "active": true, "tag": "Player", "layer": "Default" | 8,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "components": [ { "type": "BoxCollider", "enabled": true, "size": [1, 2, 1], ... } ],
//     "children": [ ... ] }
//
// Object references in component fields are paths: "A/B" from the component's own object,
// "/A/B" from the template root ("/" is the root itself), "../A" from the parent; null or ""
// for none. They are resolved once the whole tree is built.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace Engine
{

class SceneObject;
class World;

namespace ObjectTemplate
{

// Writes `root` and its subtree. References to objects outside the subtree go into
// `externals` and are written as {"external": index}.
nlohmann::json Write(const SceneObject& root, std::vector<SceneObject*>& externals);
// Builds the tree under `parent` without running any component callback; the caller
// activates it. Answers null (and logs, naming `source`) when the JSON is not an object.
SceneObject* Build(World& world, const nlohmann::json& json, SceneObject* parent,
                   const std::vector<SceneObject*>& externals, std::string_view source);

}  // namespace ObjectTemplate
}  // namespace Engine
