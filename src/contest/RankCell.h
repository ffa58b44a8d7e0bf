// RankCell: one row of the leaderboard list, also the floating copy of the player's row. A rival
// row shows its rank, flag and name on the pink backgrounds; the player's row shows the rank, the
// display name (cut to 6 characters and "..." beyond 7), the score and the edit button on the
// white and yellow ones. Flags are the sprites of the Country atlas in name order, one per
// country id. Depends on the engine's Text, Image and Button, SpriteAtlasManager and UserProxy.
//
// Template fields: txtIdxs, txtName, txtScore (Texts), mainBg (the row's own Image when unset),
// mainBgRank, country (Images),
// editBtn (a Button the cell wires itself: its template "onClick" stays empty).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "state/PlayerInfo.h"

namespace Engine
{
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class RankCell final : public Engine::Component
{
    MIROVA_COMPONENT(RankCell)

public:
    static constexpr int NameCut = 6;   // characters kept of a longer display name
    static constexpr int NameKeep = 7;  // names up to this many characters show whole
    static constexpr const char* SelfBg = "Rank_bg_white";
    static constexpr const char* SelfRankBg = "Rank_idxbg_yellow";
    static constexpr const char* RivalBg = "Rank_bg_pink";
    static constexpr const char* RivalRankBg = "Rank_idxbg_pink";
    // The flags' resource path: the atlas "Country" in SpriteAtlas (AtlasID::Country).
    static constexpr const char* CountryPath = "SpriteAtlas/Country";

    // The display name as the player's row shows it (characters are UTF-8 code points).
    static std::string ShownName(std::string_view name);

    void VisitFields(Engine::FieldVisitor& v) override;

    // Rank, name and flag of `info`; then the row's look for IsSelf as it stands.
    void SetInfo(const PlayerInfo& info);
    const PlayerInfo& GetPlayerInfo() const { return playerInfo; }
    bool IsSelf() const { return isSelf; }
    // Backgrounds, edit button, score, flag and name for the player's row or a rival's.
    void SetIsSelf(bool value);
    void SetRankText(int rank);
    void SetScoreText(int score);
    Engine::Text* RankText() const { return txtIdxs.Get(); }
    Engine::Text* ScoreText() const { return txtScore.Get(); }
    Engine::Text* NameText() const { return txtName.Get(); }

    // The edit button's click: calls EditClickCB(row) on the player's row only.
    void OnClickEdit();
    std::function<void(RankCell&)> EditClickCB;

protected:
    void Awake() override { WireEditButton(); }

private:
    void WireEditButton();
    void SetSprite(const Engine::Ref<Engine::Image>& image, const char* sprite);

    Engine::Ref<Engine::Text> txtIdxs;
    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Image> mainBg;
    Engine::Ref<Engine::Image> mainBgRank;
    Engine::Ref<Engine::Image> country;
    Engine::Ref<Engine::Button> editBtn;
    PlayerInfo playerInfo;
    bool isSelf = false;
    bool m_EditWired = false;
};

}  // namespace Mirova
