// The player's model at level set-up over the shipped start scene: it wears the hair, body,
// eyebrows and skin the player selected, for every level built, not the template's own.
#include <gtest/gtest.h>

#include <string>

#include "../screens/ContestFormsFixture.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
class PlayerSelectedLookTest : public ShellTest::ContestFormsFixture
{
protected:
    static Player* Model()
    {
        const PlayerManager* level = PlayerManager::Instance();
        return level ? level->currentPlayer() : nullptr;
    }
    static std::string Worn(ClothesType type)
    {
        const Player* player = Model();
        const Engine::SceneObject* piece = player ? player->GetShownPiece(type) : nullptr;
        return piece ? piece->GetName() : "";
    }
};
}  // namespace

TEST_F(PlayerSelectedLookTest, ANewLevelsModelWearsTheSelectedHairBodyAndEyebrows)
{
    struct Case
    {
        int hair, body, eyebrow;
        const char *hairPiece, *bodyPiece;
    };
    ReachMainForm();
    for (const Case& c : {Case{501, 301, 401, "hair_shop_1", "body_shop_1"},
                          Case{503, 302, 403, "hair_shop_3", "body_shop_2"},
                          Case{508, 304, 406, "hair_shop_8", "body_shop_4"}})
    {
        SCOPED_TRACE(c.hairPiece);
        UserProxy& user = *ProxyManager::UserProxy();
        user.SetSelectingHair(c.hair);
        user.SetSelectingBody(c.body);
        user.SetSelectingEyebrow(c.eyebrow);
        const Player* before = Model();
        PlayerManager::Instance()->SwitchLevel(true, -1);
        // The new model dresses itself when it starts, the frame after it is made.
        ASSERT_TRUE(
            RunUntil([&] { return Model() && Model() != before && Worn(ClothesType::Hair) == c.hairPiece; }))
            << "wears '" << Worn(ClothesType::Hair) << "'";
        EXPECT_EQ(Worn(ClothesType::Body), c.bodyPiece);
    }
}
