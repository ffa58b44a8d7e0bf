// Atlas index reader: one JSON index per atlas, checked field by field; a damaged index is logged
// and left out, so one bad atlas costs its sprites, not the frame.
#include "platform/engine/render/SpriteCatalog.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Engine
{

namespace
{

// Leaves `out` untouched on failure: a missing key, a number written as 1.0, or a value outside
// minimum..INT_MAX. Callers can therefore chain several reads with || and stop at the first bad
// one.
bool ReadInt(const nlohmann::json& object, const char* key, int& out, int minimum)
{
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return false;
    // Read as 64 bits so that the range test sees the value before it is narrowed: 4294967297 is
    // refused here, whereas narrowing it first could turn it into 1.
    auto value = it->get<long long>();
    if (value < minimum || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

// Empty when the index is sound (and `atlas` filled), else what is wrong with it.
std::string ParseIndexJson(const nlohmann::json& json, AtlasInfo& atlas)
{
    // The checks return at the first failure, so `atlas` may be half filled when a reason comes
    // back and must then be dropped. Each failure needs a non-empty text, because ParseIndex takes
    // an empty one for success.
    if (!json.is_object())
        return "not a JSON object";
    auto name = json.find("atlas");
    // The type test has to precede get_ref, which throws when the value is not a string.
    if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return "\"atlas\" must be a non-empty string";
    atlas.name = name->get<std::string>();
    if (!ReadInt(json, "assetId", atlas.assetId, 0))
        return "\"assetId\" must be a non-negative integer";
    auto image = json.find("image");
    if (image == json.end() || !image->is_string())
        return "\"image\" must be a string";
    const auto& imageName = image->get_ref<const std::string&>();
    // The picture lies beside its index: a bare file name, never a path out of the folder.
    if (imageName.empty() || imageName == "." || imageName == ".." ||
        imageName.find_first_of("/\\") != std::string::npos)
        return "\"image\" must be a file name beside the index";
    atlas.image = imageName;
    if (!ReadInt(json, "width", atlas.width, 1) || !ReadInt(json, "height", atlas.height, 1))
        return "\"width\" and \"height\" must be positive integers";
    auto sprites = json.find("sprites");
    if (sprites == json.end() || !sprites->is_object())
        return "\"sprites\" must be an object";
    for (const auto& [spriteName, entry] : sprites->items())
    {
        if (!entry.is_object())
            return "sprite '" + spriteName + "' is not an object";
        SpriteInfo info;
        if (!ReadInt(entry, "x", info.x, 0) || !ReadInt(entry, "y", info.y, 0) ||
            !ReadInt(entry, "w", info.w, 1) || !ReadInt(entry, "h", info.h, 1))
            return "sprite '" + spriteName + "' needs integer x, y >= 0 and w, h >= 1";
        // Widened to 64 bits because x and w may each reach INT_MAX, and their int sum would
        // overflow. Touching the edge is allowed: in a picture 1024 wide, x 928 with w 96 ends at
        // 1024 and passes, while x 929 fails.
        if (info.x + static_cast<long long>(info.w) > atlas.width ||
            info.y + static_cast<long long>(info.h) > atlas.height)
            return "sprite '" + spriteName + "' lies outside the picture";
        // Optional: without it the pivot stays at the centre, (0.5, 0.5). Integers are accepted
        // too, and the values are not held to 0..1.
        if (auto pivot = entry.find("pivot"); pivot != entry.end())
        {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() ||
                !(*pivot)[1].is_number())
                return "sprite '" + spriteName + "' pivot must be [x, y]";
            info.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        }
        // Without this key tw and th keep -1, which is how Trimmed() tells "no trim given" from a
        // trim of zero width.
        if (auto trim = entry.find("trim"); trim != entry.end())
        {
            int t[4] = {};
            bool sound = trim->is_array() && trim->size() == 4;
            // `sound` is tested before each element access, so a value that is not an array of
            // four is never indexed. Even positions (x, w) are bounded by the sprite's width, odd
            // ones (y, h) by its height.
            for (std::size_t k = 0; sound && k < 4; ++k)
            {
                sound = (*trim)[k].is_number_integer() && (*trim)[k].get<long long>() >= 0 &&
                        (*trim)[k].get<long long>() <= (k % 2 == 0 ? info.w : info.h);
                if (sound)
                    t[k] = (*trim)[k].get<int>();
            }
            // Each number fitting alone is not enough, so the far edges are tested as well. For a
            // 96 x 96 sprite, [10, 4, 70, 88] ends at 80 and 92 and passes; [40, 4, 70, 88] ends
            // at 110 and is refused.
            if (!sound || t[0] + t[2] > info.w || t[1] + t[3] > info.h)
                return "sprite '" + spriteName + "' trim must be [x, y, w, h] inside the sprite";
            info.tx = t[0];
            info.ty = t[1];
            info.tw = t[2];
            info.th = t[3];
        }
        atlas.sprites.emplace(spriteName, info);
    }
    return {};
}

}  // namespace

bool SpriteCatalog::ParseIndex(std::string_view text, AtlasInfo& atlas, std::string& why)
{
    // The false argument turns parse exceptions off; bad text yields a discarded value instead,
    // which becomes a reason like any other failure.
    auto json = nlohmann::json::parse(text, nullptr, false);
    why = json.is_discarded() ? std::string("not JSON") : ParseIndexJson(json, atlas);
    return why.empty();
}

int SpriteCatalog::LoadFolder(const std::filesystem::path& resourceRoot)
{
    auto folder = resourceRoot / "SpriteAtlas";
    if (!FileSystem::IsDirectory(folder))
    {
        Log::Warning("SpriteCatalog: no atlas folder '" + folder.string() + "'; sprites have no sizes.");
        return 0;
    }
    std::vector<std::filesystem::path> indexes;
    std::error_code ec;
    // The error_code forms keep a failing directory from throwing. An error ends the listing, is
    // logged below, and the indexes found so far are still loaded.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        if (it->path().extension() == ".asset" && it->is_regular_file(ec))
            indexes.push_back(it->path());
    }
    if (ec)
        Log::Error("SpriteCatalog: could not list '" + folder.string() + "': " + ec.message() + ".");
    // Directory order is the file system's; sort so that duplicates resolve the same way everywhere.
    std::sort(indexes.begin(), indexes.end());
    int loaded = 0;
    // LoadIndex refuses repeats, so among duplicates the first path in sorted order wins. Refused
    // or damaged files are not counted.
    for (const auto& index : indexes)
        loaded += LoadIndex(index) ? 1 : 0;
    return loaded;
}

bool SpriteCatalog::LoadIndex(const std::filesystem::path& indexFile)
{
    auto text = FileSystem::ReadAllText(indexFile);
    if (!text)
    {
        Log::Error("SpriteCatalog: could not read atlas index '" + indexFile.string() + "'; skipped.");
        return false;
    }
    // Filled locally and moved into the catalog only at the end, so a failure on the way leaves
    // the catalog as it was.
    AtlasInfo atlas;
    std::string why;
    if (!ParseIndex(*text, atlas, why))
    {
        Log::Error("SpriteCatalog: atlas index '" + indexFile.string() + "' is malformed (" + why +
                   "); skipped.");
        return false;
    }
    std::string idText = std::to_string(atlas.assetId);
    // Names and id texts share one map, so both must be free: an atlas named "40005" also clashes
    // with an earlier one whose id is 40005.
    if (m_ByKey.contains(atlas.name) || m_ByKey.contains(idText))
    {
        Log::Error("SpriteCatalog: atlas index '" + indexFile.string() + "' repeats atlas '" + atlas.name +
                   "' (" + idText + "), already read; skipped.");
        return false;
    }
    atlas.image = indexFile.parent_path() / atlas.image;
    // The position the atlas will take, read before push_back. The map holds positions rather than
    // pointers because the vector may move its elements as it grows.
    std::size_t slot = m_Atlases.size();
    m_ByKey.emplace(atlas.name, slot);
    m_ByKey.emplace(std::move(idText), slot);
    m_Atlases.push_back(std::move(atlas));
    return true;
}

const AtlasInfo* SpriteCatalog::FindAtlas(std::string_view key) const
{
    auto it = m_ByKey.find(key);
    // The pointer leads into m_Atlases, so loading another index may invalidate it; look the atlas
    // up again after a load.
    return it == m_ByKey.end() ? nullptr : &m_Atlases[it->second];
}

// Null covers both an unknown atlas and an unknown sprite; `atlas` may be a name or an id text, as
// in FindAtlas.
const SpriteInfo* SpriteCatalog::FindSprite(std::string_view atlas, std::string_view sprite) const
{
    const AtlasInfo* info = FindAtlas(atlas);
    if (!info)
        return nullptr;
    auto it = info->sprites.find(sprite);
    return it == info->sprites.end() ? nullptr : &it->second;
}

}  // namespace Engine
