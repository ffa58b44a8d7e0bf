// The two character templates (the player's model and the rival's), generated at build time from
// the body-part table and a hand-written base description: the figure, its hit points, the roots'
// differences and the theme palettes. Every wearable piece becomes an inactive child
// "Player/<ObjectName>" of both templates; it, the body variants, the head, the eyes and the
// eyebrows carry a mesh material (which the game recolours) and a sprite of the body atlas.
// Depends on the body-part rows and nlohmann-json.
#pragma once

#include <string_view>

#include <filesystem>
#include <string>
#include <vector>

#include "data/rows/DRBodyParts.h"
#include "shell/GameConstants.h"

namespace Mirova::CharacterTemplates
{

// The name of the figure object below each template root; pieces hang below it.
inline constexpr const char* kFigureName = "Player";

// The atlas of the on-body sprites (paper-doll frames the art build draws, feet at the bottom
// centre), where every piece's sprite is named after its object, and the figure's own sprites.
inline constexpr int kBodyAtlasId = AtlasID::Body;
inline constexpr const char* kBodySprites[] = {"figure_body_1", "figure_body_2", "figure_head",
                                               "figure_eyes",   "figure_eyebrows", "figure_hair_base"};
// The eye sprite's object below "Player/Body", tinted by its own eye material.
inline constexpr const char* kEyesName = "eyes";
// The object below "Player/Body" drawing the model's own short hair (no material).
inline constexpr const char* kHairBaseName = "hairBase";
// Every sprite frame in world units: the figure is 1.7 units tall, standing on its pivot.
inline constexpr double kSpriteWidth = 0.85, kSpriteHeight = 1.7;

// The paint order of a body-part type's sprite (higher in front): body 0, eyes 1, eyebrows 2,
// trousers 3, shoes 4, top 5, hair 6, hat 7, decoration 8.
int SpriteOrder(int bodyPartType);

// Body-part types whose ObjectName names an object of the model (hair, tops, trousers, shoes,
// hats, decorations, bodies); eyebrow, skin and eye rows name a material or a colour instead.
bool IsWearable(int bodyPartType);
// The first word of a wearable piece's object name by body-part type ("hair", "top", "pants",
// "shoes", "hat", "deco", "body"); empty for the types that name no object.
std::string_view SlotWord(int bodyPartType);

struct Template
{
    std::string fileName;  // "Player#20001.prefab"
    std::string json;      // the template text, as written
};

// Builds every root the base describes. `problems` gets one line per fault of the base (a
// missing or wrong-shaped member, an unknown colour name); with any fault nothing is answered.
// Pieces of a theme the base has no palette for are coloured from the "default" palette and
// noted in `warnings`.
std::vector<Template> Build(const std::vector<DRBodyParts>& parts, const std::string& baseText,
                            std::vector<std::string>& problems, std::vector<std::string>& warnings);

// Reads the table (text or binary form) and the base, writes every template into `outDir`.
// Answers the problems; none means every file was written.
std::vector<std::string> Generate(const std::filesystem::path& bodyPartsTable,
                                  const std::filesystem::path& baseFile, const std::filesystem::path& outDir,
                                  std::vector<std::string>& warnings);

}  // namespace Mirova::CharacterTemplates
