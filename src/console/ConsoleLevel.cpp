/*
 * Reports the running level as JSON and lets the console choose one of the pieces on offer. Both
 * entry points first fetch the level controller through one helper, which supplies the error when
 * there is none. The report gathers the controller's values, with null standing for a missing
 * theme, user proxy or piece. A pick looks up its id in the current offer and hands the matching
 * row to the controller, so the ids to pass are those the report lists under "offered".
 */
#include "console/ConsoleLevel.h"

#include <nlohmann/json.hpp>

#include <string>

#include "console/ConsoleCharacter.h"
#include "data/rows/DRBodyParts.h"
#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/PlayerManager.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

namespace Mirova::ConsoleLevel
{
namespace
{
using nlohmann::json;

// Falls back to the raw number when the value has no slot name, so an unexpected type in a data
// row still shows up in the answer.
json TypeJson(int type)
{
    const char* name = ConsoleCharacter::ClothesTypeName(static_cast<ClothesType>(type));
    return name ? json(name) : json(type);
}

json PieceJson(const DRBodyParts& piece)
{
    return {{"id", piece.Id()},
            {"theme", piece.Theme},
            {"type", TypeJson(piece.BodyPartType)},
            {"object", piece.ObjectName}};
}

// Null stands for no piece, which keeps it distinct from any numeric id.
json PieceId(const DRBodyParts* piece)
{
    return piece ? json(piece->Id()) : json(nullptr);
}

// `error` is written only when the answer is null; on success it keeps whatever the caller had in
// it.
PlayerManager* Level(std::string& error)
{
    PlayerManager* level = PlayerManager::Instance();
    if (!level)
        error = "no level: the catwalk scene is not loaded";
    return level;
}
}  // namespace

bool Describe(json& result, std::string& error)
{
    const PlayerManager* level = Level(error);
    if (!level)
        return false;
    const DRTheme* theme = level->currentTheme();
    const DRThemeNames* name = level->themeName();
    // Empty station references are skipped, so a position in this array can be lower than the
    // station's index in the controller's list.
    json stations = json::array();
    for (const auto& station : level->patterns())
        if (const ChangePattern* pattern = station.Get())
            stations.push_back(TypeJson(static_cast<int>(pattern->clothesType)));
    json offered = json::array();
    for (const DRBodyParts* piece : level->bodyPartsWaitToChosen())
        if (piece)
            offered.push_back(PieceJson(*piece));
    const UserProxy* user = ProxyManager::UserProxy();
    result = {
        {"themeId", theme ? json(theme->Id()) : json(nullptr)},
        {"theme", name ? json(name->ThemeName) : json(nullptr)},
        {"level", user ? json(user->Level()) : json(nullptr)},
        {"stations", std::move(stations)},
        {"currentStep", level->currentStep()},
        {"score", level->CurrentScore()},
        {"rivalScore", level->CurrentEnemyScore()},
        {"perfect", level->PerfectCount()},
        {"rivalPerfect", level->EnemyPerfectCount()},
        {"offered", std::move(offered)},
        {"correct", PieceId(level->correctPart())},
        {"playerPick", PieceId(level->currentSelectingBodyParts())},
        {"rivalPick", PieceId(level->enemySelectingBodyParts())},
        {"correctSteps", level->correctSteps()},
        {"isGameStart", level->isGameStart()},
        {"gamePause", level->GamePause()},
        {"isWin", level->isWin()},
        {"failTimes", level->failTimes()},
        {"olympicId", level->OlympicId()},
        {"playerReferees", level->PlayerRefPoints()},
        {"rivalReferees", level->EnemyRefPoints()},
    };
    return true;
}

bool Pick(int pieceId, json& result, std::string& error)
{
    PlayerManager* level = Level(error);
    if (!level)
        return false;
    const auto& offered = level->bodyPartsWaitToChosen();
    if (offered.empty())
    {
        error = "nothing is on offer: the player is not at a station";
        return false;
    }
    // The lookup goes by id within the offer, so a valid piece that is not offered now is refused.
    // The function returns straight after the controller call and never resumes the loop, whatever
    // that call does to the list.
    for (const DRBodyParts* piece : offered)
        if (piece && piece->Id() == pieceId)
        {
            const auto type = static_cast<ClothesType>(piece->BodyPartType);
            level->PlayerChangeClothes(*piece, PlayerManager::ChoiceCameraOffset(type));
            const DRTheme* theme = level->currentTheme();
            // Correct means the piece's theme equals the level's: a piece of theme 2 in a level
            // with theme id 2 answers true. Without a level theme the answer is false.
            result = {{"piece", pieceId}, {"correct", theme != nullptr && piece->Theme == theme->Id()}};
            return true;
        }
    // Lists the ids that would have worked, each with a leading space, as in "piece 7 is not on
    // offer (offered: 512 513)".
    error = "piece " + std::to_string(pieceId) + " is not on offer (offered:";
    for (const DRBodyParts* piece : offered)
        if (piece)
            error += " " + std::to_string(piece->Id());
    error += ")";
    return false;
}

}  // namespace Mirova::ConsoleLevel
