// PrefabUtils: what the asset tooling asks of an object about the template it was made from.
// Scene objects keep no link to their template at run time, so in the game every query answers
// none, empty text or 0.
#pragma once

#include <string>

namespace Engine
{
class Object;
}

namespace Mirova::PrefabUtils
{

inline const Engine::Object* GetPrefabFromObject(const Engine::Object* /*object*/)
{
    return nullptr;
}

inline std::string GetPrefabGUIDFromObject(const Engine::Object* /*object*/)
{
    return {};
}

inline int GetPrefabAssetIdFromObject(const Engine::Object* /*object*/)
{
    return 0;
}

}  // namespace Mirova::PrefabUtils
