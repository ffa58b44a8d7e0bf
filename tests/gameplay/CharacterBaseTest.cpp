/*
 * Drives character models built from JSON through dressing, motion, attacks, effects and skin
 * changes, and reads the outcome from scene objects, animators, materials and the captured log.
 * CharacterBaseTest installs the hand-made tables and builds one model before each test; its
 * helpers turn row ids into calls and piece names into scene lookups. ShippedCharacterTest uses
 * the built resource tree instead and makes its models inside the test. In both, the tables are
 * installed before a model is made, and a LogCapture has to exist before the call whose messages
 * are checked.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "gameplay/CharacterBase.h"
#include "gameplay/Enemy.h"
#include "gameplay/Player.h"
#include "gameplay/ShoesInfo.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"
#include "util/ColorTool.h"

using namespace Mirova;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneObject;

namespace
{
class CharacterBaseTest : public TestSupport::CharacterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture prepares rows and resources, InstallAll() puts them into use, and the
        // model comes last because it is dressed from them.
        CharacterFixture::SetUp();
        InstallAll();
        model = MakeModel(ModelTemplate());
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use model
        // without a null check.
        ASSERT_NE(model, nullptr);
    }

    // The path starts below the root: the figure is a child named "Player", whatever the root
    // itself is called. Gives null for a piece the template does not have.
    SceneObject* Piece(const std::string& name) const
    {
        return model->GetSceneObject().Find("Player/" + name);
    }
    // An absent piece counts as not shown, just like one switched off, so a negative check depends
    // on the exact name.
    bool Shown(const std::string& name) const
    {
        SceneObject* piece = Piece(name);
        return piece && piece->IsActiveSelf();
    }
    SceneObject* Below(const std::string& path) const { return model->GetSceneObject().Find(path); }
    // Dereferences without a check; the path must name an object that has a MeshRenderer.
    Engine::MeshRenderer& RendererAt(const std::string& path) const
    {
        return *Below(path)->GetComponent<Engine::MeshRenderer>();
    }
    // Row() throws on an unknown id, so a mistyped id ends the test instead of passing as a change
    // that did nothing.
    void PutOn(int id, bool effect = false) { model->Change(Row(id), effect); }
    std::vector<Engine::Animator*> Animators() const
    {
        std::vector<Engine::Animator*> out;
        for (const auto& a : model->animators)
            out.push_back(a.Get());
        return out;
    }
    // Looks at direct children only and returns all matches, so a second copy of an effect shows
    // up in the count.
    std::vector<SceneObject*> ChildrenNamed(SceneObject& parent, const std::string& name) const
    {
        std::vector<SceneObject*> found;
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i)
            if (parent.GetChild(i)->GetName() == name)
                found.push_back(parent.GetChild(i));
        return found;
    }

    // The component of an object that the world created; the fixture just points to it.
    CharacterBase* model = nullptr;
};

void ExpectNear(Engine::Vector3 a, Engine::Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(CharacterBaseTest, CreatedModelHoldsItsTemplateFieldsAndEveryAnimatorBelowIt)
{
    EXPECT_FLOAT_EQ(model->baseSpeed, 0.1f);
    ASSERT_EQ(model->hitParts.size(), 5u);
    EXPECT_EQ(model->hitParts[static_cast<int>(HitPart::rightFoot)]->GetName(), "rightFoot");
    // One animator sits on the figure and one on its Body child, so the search has to go deeper
    // than one level.
    EXPECT_EQ(Animators().size(), 2u);
    EXPECT_EQ(model->currentMotion, PlayerMotion::idle);
    EXPECT_EQ(dynamic_cast<Player*>(model)->Head->GetName(), "Head");
    EXPECT_TRUE(model->activeClothes.empty());
}

// Tops and trousers: a dress takes the trousers off, a plain top without trousers brings the
// default ones (row 333) back.
TEST_F(CharacterBaseTest, DressHidesTrousersAndAPlainTopBringsTheDefaultTrousersBack)
{
    PutOn(258);
    EXPECT_TRUE(Shown("top_base_1"));
    EXPECT_TRUE(Shown("pants_base_1")) << "a plain top with no trousers worn puts row 333 on";
    EXPECT_TRUE(model->hasPants);

    // The jeans are of the same type as the default trousers and so take their place.
    PutOn(103);
    EXPECT_FALSE(Shown("pants_base_1"));
    EXPECT_TRUE(Shown("jeans"));

    // Row 101 has NoPants set. The top goes because the dress is of the same type, the jeans
    // because of that flag.
    PutOn(101);
    EXPECT_TRUE(Shown("dress_gala"));
    EXPECT_FALSE(Shown("top_base_1"));
    EXPECT_FALSE(Shown("jeans"));
    EXPECT_FALSE(model->hasPants);

    // The jeans worn before the dress are not remembered: the model goes back to row 333, not to
    // row 103.
    PutOn(102);
    EXPECT_TRUE(Shown("top_stripes"));
    EXPECT_FALSE(Shown("dress_gala"));
    EXPECT_TRUE(Shown("pants_base_1"));
    EXPECT_FALSE(Shown("jeans"));
    EXPECT_EQ(model->GetShownPiece(ClothesType::Pants), Piece("pants_base_1"));
    EXPECT_TRUE(model->hasPants);

    PutOn(258);
    EXPECT_TRUE(Shown("pants_base_1")) << "trousers worn: a plain top changes nothing below";
}

TEST_F(CharacterBaseTest, ASecondPieceOfATypeHidesTheFirst)
{
    struct Case
    {
        ClothesType type;
        int first, second;
        const char *firstName, *secondName;
    };
    // Both ids of a case are rows of the same type in HandRows(), and the names are their
    // ObjectName values.
    const Case cases[] = {
        {ClothesType::Hair, 108, 109, "hair_bob", "hair_long"},
        {ClothesType::Hat, 110, 111, "hat_cap", "hat_beret"},
        {ClothesType::Shoes, 104, 105, "sneakers", "heels"},
        {ClothesType::Decorations, 106, 107, "handbag", "glasses"},
        {ClothesType::Body, 1791, 1792, "body_1", "body_2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firstName);
        PutOn(c.first);
        EXPECT_TRUE(Shown(c.firstName));
        PutOn(c.second);
        EXPECT_FALSE(Shown(c.firstName));
        EXPECT_TRUE(Shown(c.secondName));
        EXPECT_EQ(model->GetShownPiece(c.type), Piece(c.secondName));
    }
    EXPECT_TRUE(Shown("hair_long") && Shown("hat_beret")) << "slots are independent";
}

TEST_F(CharacterBaseTest, HighShoesSwitchToTheSecondBodyAndLiftTheModelKeepingXAndZ)
{
    // One step moves z from the template's 5 to 5.1. The later checks then show that the lift
    // keeps the current position and does not return to the starting one.
    model->OnUpdate();
    // The heels' row has SelectBody2 set, and the ShoesInfo on Gbody2 gives the height of 0.06.
    PutOn(105);
    EXPECT_FALSE(Below("Player/Body/Gbody1")->IsActiveSelf());
    EXPECT_TRUE(Below("Player/Body/Gbody2")->IsActiveSelf());
    ExpectNear(model->GetTransform().GetPosition(), {1, 0.06f, 5.1f});

    PutOn(104);
    EXPECT_TRUE(Below("Player/Body/Gbody1")->IsActiveSelf());
    EXPECT_FALSE(Below("Player/Body/Gbody2")->IsActiveSelf());
    ExpectNear(model->GetTransform().GetPosition(), {1, 0, 5.1f});

    // A variant without ShoesInfo stands at 0.
    PutOn(105);
    world->Destroy(Below("Player/Body/Gbody2")->GetComponent<ShoesInfo>());
    Frames(1);
    // The model stood at 0.06 before the component was destroyed, so a height of 0 here is a real
    // change.
    PutOn(105);
    EXPECT_FLOAT_EQ(model->GetTransform().GetPosition().y, 0);
}

TEST_F(CharacterBaseTest, ADecorationThatHidesWhenFinishedGoesWhenTheModelStops)
{
    PutOn(107);
    model->ChangeState(PlayerMotion::walk);
    model->ChangeState(PlayerMotion::idle);
    EXPECT_TRUE(Shown("glasses")) << "HideWhenFinish not set";

    // Row 106 has HideWhenFinish set, unlike row 107 above, and wearing it sets the flag that the
    // next stop acts on.
    PutOn(106);
    EXPECT_TRUE(model->shouldHideDecoration);
    // Hiding hangs on the change to idle, not on being idle. The model must therefore walk first
    // before the handbag can go.
    model->ChangeState(PlayerMotion::idle);
    EXPECT_TRUE(Shown("handbag")) << "already idle: nothing happens";
    model->ChangeState(PlayerMotion::walk);
    EXPECT_TRUE(Shown("handbag"));
    model->ChangeState(PlayerMotion::idle);
    EXPECT_FALSE(Shown("handbag"));
    EXPECT_EQ(Animators()[0]->GetInteger("MotionType"), 0);
}

TEST_F(CharacterBaseTest, WalkTypeMinusOneKeepsTheStyleAndANewOneFiresTheTriggerOnce)
{
    PutOn(105);  // heels: walk type 2
    EXPECT_EQ(model->currentWalkType, 2);
    for (Engine::Animator* a : Animators())
    {
        EXPECT_EQ(a->GetInteger("WalkType"), 2);
        EXPECT_EQ(a->GetTriggerCount("ChangeWalkState"), 1);
    }
    PutOn(101);  // dress: walk type 2 as well
    PutOn(108);  // hair: -1
    // The count stays at 1 for two reasons: the dress asks for style 2, which is already set, and
    // -1 asks for no change at all.
    EXPECT_EQ(model->currentWalkType, 2);
    EXPECT_EQ(Animators()[0]->GetTriggerCount("ChangeWalkState"), 1);

    // 0 is a real style, unlike -1, so going from 2 to 0 fires the trigger a second time.
    model->ChangeWalkType(0);
    EXPECT_EQ(Animators()[1]->GetInteger("WalkType"), 0);
    EXPECT_EQ(Animators()[1]->GetTriggerCount("ChangeWalkState"), 2);
}

TEST_F(CharacterBaseTest, DancingTwiceDrawsTheDanceOnce)
{
    // Two numbers are scripted, but the second call finds the model already dancing and draws
    // none. The 4 picks the dance and the 2 is left over.
    world->GetRandom().ScriptInts({4, 2});
    model->ChangeState(PlayerMotion::dance);
    model->ChangeState(PlayerMotion::dance);
    EXPECT_EQ(world->GetRandom().ScriptedLeft(), 1u);
    for (Engine::Animator* a : Animators())
    {
        EXPECT_EQ(a->GetInteger("MotionType"), static_cast<int>(PlayerMotion::dance));
        EXPECT_EQ(a->GetInteger("DanceMove"), static_cast<int>(DanceMove::dance_house));
        EXPECT_EQ(a->GetCurrentStateName(), "dance/dance_house");
    }
    // Without this the first draw of the loop would take the leftover 2 and not a random number.
    world->GetRandom().ClearScript();
    for (int i = 0; i < 50; ++i)
    {
        model->RandomDance();
        const int move = Animators()[0]->GetInteger("DanceMove");
        // Valid moves run from 1 to 6; 0 and 7 must not come up.
        ASSERT_GE(move, 1);
        ASSERT_LT(move, 7);
    }
}

TEST_F(CharacterBaseTest, AttacksSetTheMotionAndTheAttackType)
{
    // The flag chooses the motion, true for kick and false for hit, while the attack type reaches
    // the animators as a number of its own: 4 for flykick, 2 for slap.
    model->Attack(true, static_cast<int>(AttackType::flykick));
    EXPECT_EQ(model->currentMotion, PlayerMotion::kick);
    EXPECT_EQ(Animators()[0]->GetInteger("AttackType"), 4);
    EXPECT_EQ(Animators()[0]->GetCurrentStateName(), "kick");
    model->Attack(false, static_cast<int>(AttackType::slap));
    EXPECT_EQ(model->currentMotion, PlayerMotion::hit);
    EXPECT_EQ(Animators()[1]->GetInteger("AttackType"), 2);

    model->PlayAnimationByName("Victory");
    EXPECT_EQ(Animators()[1]->GetCurrentStateName(), "Victory");
}

TEST_F(CharacterBaseTest, ResumingAfterAPauseRunsAtSpeedOneWhileTheStepKeepsTheLevelSpeed)
{
    model->ChangeSpeed(2);
    EXPECT_FLOAT_EQ(model->baseSpeed, 0.06f);
    for (Engine::Animator* a : Animators())
        EXPECT_FLOAT_EQ(a->GetSpeed(), 2);
    model->PauseAnimation();
    for (Engine::Animator* a : Animators())
        EXPECT_FLOAT_EQ(a->GetSpeed(), 0);
    model->PlayAnimation();
    for (Engine::Animator* a : Animators())
        EXPECT_FLOAT_EQ(a->GetSpeed(), 1);
    EXPECT_FLOAT_EQ(model->baseSpeed, 0.06f);
    model->OnUpdate();
    model->OnUpdate();
    // Two steps of 0.06 from z = 5 give 5.12.
    ExpectNear(model->GetTransform().GetPosition(), {1, 0, 5.12f});
}

TEST_F(CharacterBaseTest, SkinColoursBothBodyVariantsThroughSharedCopiesAndTheBodyPiece)
{
    // Held from before the change, so the test can later tell a new material from a recoloured old
    // one.
    const std::shared_ptr<Engine::Material> templateSkin =
        RendererAt("Player/Body/Gbody2").GetSharedMaterial();
    LogCapture log;
    // Item 301 leads to row 1791, the piece body_1, which replaces the separate head Ghead1. This
    // test registers no UserProxy, hence the warning about the skin.
    model->ChangeBody(301);
    EXPECT_FALSE(Below("Player/Body/Ghead1")->IsActiveSelf());
    EXPECT_TRUE(Shown("body_1"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no user proxy")) << "without the proxy the skin is left";

    // Item 201 leads to row 1781, whose ObjectName is not an object but the colour "8D5A3B".
    model->ChangeSkin(201);
    const Engine::Color skin = ColorTool::HexToColor("8D5A3B");
    auto& body1 = RendererAt("Player/Body/Gbody1");
    auto& body2 = RendererAt("Player/Body/Gbody2");
    ASSERT_EQ(body2.GetMaterialCount(), 2u);
    // The lists hold shared pointers, so equality means the very same material objects, not just
    // equal colours.
    EXPECT_EQ(body1.GetSharedMaterials(), body2.GetSharedMaterials()) << "the same copies on both variants";
    EXPECT_EQ(body1.GetSharedMaterial()->GetColor(), skin);
    EXPECT_NE(body2.GetSharedMaterial(), templateSkin);
    EXPECT_NE(templateSkin->GetColor(), skin) << "the variant's old material is left alone";
    EXPECT_EQ(RendererAt("Player/body_1").GetSharedMaterial()->GetColor(), skin);
    EXPECT_NE(RendererAt("Player/body_1").GetSharedMaterials()[1]->GetColor(), skin)
        << "the eye is untouched";

    // A second change must keep both variants on one common set of materials.
    model->ChangeSkin(202);
    EXPECT_EQ(body1.GetSharedMaterials(), body2.GetSharedMaterials());
    EXPECT_EQ(body2.GetSharedMaterial()->GetColor(), ColorTool::HexToColor("F6D7C3"));
}

TEST_F(CharacterBaseTest, SkinWithoutABodyPieceColoursOnlyTheBaseBody)
{
    LogCapture log;
    // No ChangeBody() came before, so there is no worn body piece to colour. The base body is
    // coloured all the same and the gap is logged.
    model->ChangeSkin(201);
    EXPECT_EQ(RendererAt("Player/Body/Gbody1").GetSharedMaterial()->GetColor(),
              ColorTool::HexToColor("8D5A3B"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no body piece"));
    // No row has 299 as its BelongItem.
    model->ChangeSkin(299);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no body part belongs to item 299"));
}

TEST_F(CharacterBaseTest, EyesReplaceMaterialOneOfTheBodyPiece)
{
    model->ChangeBody(301);
    auto& body = RendererAt("Player/body_1");
    // A copy of the list, not a reference, so the old material pointers are still there to compare
    // after the change.
    const auto before = body.GetSharedMaterials();
    // Item 601 leads to row 1761 and from there to material asset 14102, which is "eye_2".
    model->ChangeEye(601);
    const auto& after = body.GetSharedMaterials();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1]->GetName(), "eye_2");
    EXPECT_EQ(after[1]->GetTexture(), "iris");
    // The skin entry is compared by value here and by pointer in the next check: equal content,
    // but a different object.
    EXPECT_EQ(*after[0], *before[0]);
    EXPECT_NE(after[0], before[0]) << "the other entries are copies";
    EXPECT_EQ(before[1]->GetName(), "eye") << "the old list is untouched";
    ASSERT_NE(Below("Player/Body/eyes"), nullptr);
    EXPECT_EQ(RendererAt("Player/Body/eyes").GetSharedMaterial()->GetName(), "eye_2") << "the drawn eyes follow";

    LogCapture log;
    model->ChangeEye(602);  // its material asset is not in the asset table
    // A failed load leaves the eye that was set before.
    EXPECT_EQ(body.GetSharedMaterials()[1]->GetName(), "eye_2");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "did not load"));
}

TEST_F(CharacterBaseTest, EyebrowsShowTheMeshWithTheirMaterialAndAModelWithoutThemIgnoresThem)
{
    // Switched off first, so that finding it active proves ChangeEyebrow() turned it on.
    Below("Player/Body/eyebrow")->SetActive(false);
    model->ChangeEyebrow(401);
    EXPECT_TRUE(Below("Player/Body/eyebrow")->IsActiveSelf());
    EXPECT_EQ(RendererAt("Player/Body/eyebrow").GetSharedMaterial()->GetName(), "eyebrow_1");
    // Row 1701 carries walk type 3, which is applied together with the material.
    EXPECT_EQ(model->currentWalkType, 3);

    LogCapture log;
    model->ChangeEyebrow(402);  // "brow" is no asset id
    EXPECT_TRUE(log.Contains(LogLevel::Error, "should name a material asset id"));
    EXPECT_EQ(RendererAt("Player/Body/eyebrow").GetSharedMaterial()->GetName(), "eyebrow_1");

    // Built without the eyebrow child and with an Enemy component, so the call also goes through a
    // model that is not a Player.
    CharacterBase* browless = MakeModel(ModelTemplate(false, "Enemy"));
    ASSERT_NE(dynamic_cast<Enemy*>(browless), nullptr);
    browless->ChangeEyebrow(401);
    EXPECT_EQ(browless->currentWalkType, 0) << "no eyebrow mesh: the walk is not changed either";
}

TEST_F(CharacterBaseTest, AMissingPieceObjectIsLoggedAndSkipped)
{
    PutOn(102);
    LogCapture log;
    // Row 120 asks for walk type 1 and its object is not in the template. The walk type staying at
    // 0 shows that the missing object stops the whole change, not just the showing of the piece.
    PutOn(120);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Player/ghost_top'"));
    EXPECT_TRUE(Shown("top_stripes")) << "the worn top stays";
    EXPECT_EQ(model->currentWalkType, 0) << "nor does the walk change";
}

TEST_F(CharacterBaseTest, HairIsPutOnByRowIdAndUnknownIdsChangeNothing)
{
    // Takes the row's own id, whereas ChangeBody(), ChangeSkin(), ChangeEye() and ChangeEyebrow()
    // take the id of the item the row belongs to.
    model->ChangeHair(109);
    EXPECT_TRUE(Shown("hair_long"));
    model->ChangeHair(999);
    EXPECT_TRUE(Shown("hair_long"));
}

TEST_F(CharacterBaseTest, ASuitReplacesEverythingWornAndSetsTheMotion)
{
    PutOn(101);
    PutOn(108);
    // Suit 150 is made of the rows whose BelongItem is 150: the top 130 and the scarf 131. It has
    // no hair row, yet the worn hair goes too.
    model->ChangeSuit(150);
    EXPECT_FALSE(Shown("dress_gala"));
    EXPECT_FALSE(Shown("hair_bob"));
    EXPECT_TRUE(Shown("suit_top"));
    EXPECT_TRUE(Shown("suit_scarf"));
    EXPECT_TRUE(Shown("pants_base_1")) << "a plain top without trousers gets the default ones";
    EXPECT_EQ(model->currentMotion, PlayerMotion::walk) << "its decoration has a walk type";
    EXPECT_EQ(model->currentSuitId, 150);

    // Putting the suit on again in full would set the motion back to walk, so pose makes an
    // unwanted repeat visible.
    model->ChangeState(PlayerMotion::pose);
    model->ChangeSuit(150);
    EXPECT_EQ(model->currentMotion, PlayerMotion::pose) << "the same suit again changes nothing";

    // Suit 151 has only a top. Without a decoration that sets a walk type the model stands idle.
    model->ChangeSuit(151);
    EXPECT_TRUE(Shown("suit2_top"));
    EXPECT_FALSE(Shown("suit_scarf"));
    EXPECT_TRUE(Shown("pants_base_1"));
    EXPECT_EQ(model->currentMotion, PlayerMotion::idle);
}

TEST_F(CharacterBaseTest, EffectsAreCreatedOnceAndRestartedAfterwards)
{
    PutOn(258, true);
    SceneObject* fx = model->changeClothesEffect.Get();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetParent(), &model->GetSceneObject());
    auto* system = fx->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    // Lets the effect run for a while, so that its time being 0 after the next change shows a
    // restart.
    Frames(10);
    EXPECT_GT(system->GetTime(), 0);

    PutOn(102, true);
    // The same object is used again: one pointer, one child of that name, and a play count of 2.
    EXPECT_EQ(model->changeClothesEffect.Get(), fx);
    EXPECT_EQ(ChildrenNamed(model->GetSceneObject(), "fx_change_clothes").size(), 1u);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FLOAT_EQ(system->GetTime(), 0);
    EXPECT_EQ(system->GetPlayCount(), 2);

    model->PlayStarEffect();
    model->PlayStarEffect();
    ASSERT_NE(model->starEffect.Get(), nullptr);
    EXPECT_EQ(ChildrenNamed(model->GetSceneObject(), "fx_star").size(), 1u);
    EXPECT_EQ(model->starEffect->GetComponent<Engine::ParticleSystem>()->GetPlayCount(), 2);
}

TEST_F(CharacterBaseTest, HitEffectsGoToTheHitPointAndMagicAddsItsOwnAtTheHand)
{
    model->PlayHitEffect(static_cast<int>(HitPart::rightFoot), static_cast<int>(AttackType::kick));
    SceneObject* hit = model->hitEffect.Get();
    ASSERT_NE(hit, nullptr);
    // rightFoot is entry 2 in the template's hitParts list.
    ExpectNear(hit->GetTransform().GetPosition(), model->hitParts[2]->GetTransform().GetPosition());
    // Entry 0 is the right hand. The template turns it by 90, so the magic offset has to pass
    // through the hand's transform and is not just added to its position.
    SceneObject& hand = *model->hitParts[0];
    EXPECT_TRUE(ChildrenNamed(hand, "fx_magic_hit").empty());

    // The hit effect moves to the left hand, entry 1, while the extra magic effect still appears
    // at the right hand.
    model->PlayHitEffect(static_cast<int>(HitPart::leftHand), static_cast<int>(AttackType::magic));
    EXPECT_EQ(model->hitEffect.Get(), hit);
    EXPECT_EQ(hit->GetComponent<Engine::ParticleSystem>()->GetPlayCount(), 2) << "switched off and on again";
    ExpectNear(hit->GetTransform().GetPosition(), model->hitParts[1]->GetTransform().GetPosition());
    auto magic = ChildrenNamed(hand, "fx_magic_hit");
    ASSERT_EQ(magic.size(), 1u);
    ExpectNear(magic[0]->GetTransform().GetPosition(),
               hand.GetTransform().TransformPoint(CharacterBase::MagicHitOffset));

    // An index past the hit points (or below them) leaves the effect where it is.
    for (int outside : {5, -1})
    {
        // The list has 5 entries, so 5 is the first index past the end. The effect must stay at
        // entry 1, where the magic hit put it.
        model->PlayHitEffect(outside, static_cast<int>(AttackType::kick));
        ExpectNear(hit->GetTransform().GetPosition(), model->hitParts[1]->GetTransform().GetPosition());
    }
}

TEST_F(CharacterBaseTest, AMissingEffectIsLoggedAndDressingGoesOn)
{
    // The asset table still lists 12007; only the file behind it is gone, so it is the load that
    // fails and not the lookup of the id.
    RemoveResource("Prefabs/Effects/fx_change_clothes#12007.prefab");
    LogCapture log;
    PutOn(104, true);
    EXPECT_TRUE(Shown("sneakers"));
    EXPECT_EQ(model->changeClothesEffect.Get(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "effect 12007 did not load"));
}

TEST_F(CharacterBaseTest, PlayerTakesTheSelectedBodyEyebrowsAndEyesWhenItStarts)
{
    auto user = std::make_shared<UserProxy>();
    ProxyManager::Instance().RegisterProxy(user);
    // Only the skin is chosen here. The body, eyebrows and eyes checked below come from the
    // selections a new UserProxy starts with.
    user->SetSelectingSkin(202);
    Player* player = MakeModel<Player>(ModelTemplate());
    EXPECT_FALSE(player->GetSceneObject().Find("Player/body_1")->IsActiveSelf()) << "not before it starts";
    // The first frame starts the player. The same check before and after it shows that the
    // selections are applied then and not during creation.
    Frames(1);
    SceneObject& root = player->GetSceneObject();
    EXPECT_TRUE(root.Find("Player/body_1")->IsActiveSelf());
    EXPECT_FALSE(root.Find("Player/Body/Ghead1")->IsActiveSelf());
    auto& body = *root.Find("Player/body_1")->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(body.GetSharedMaterial()->GetColor(), ColorTool::HexToColor("F6D7C3"));
    EXPECT_EQ(body.GetSharedMaterials()[1]->GetName(), "eye_2");
    EXPECT_EQ(root.Find("Player/Body/eyebrow")
                  ->GetComponent<Engine::MeshRenderer>()
                  ->GetSharedMaterial()
                  ->GetName(),
              "eyebrow_1");
}

namespace
{
// The same services over the built resource tree. It has no model member, because its test makes
// one for each template.
class ShippedCharacterTest : public TestSupport::CharacterFixture
{
protected:
    void SetUp() override
    {
        CharacterFixture::SetUp();
        // Belongs between the two calls around it: the base SetUp() would overwrite the shipped
        // rows and root, and InstallAll() is what puts them to use.
        UseShippedResources();
        InstallAll();
        // Without a proxy a body change logs a warning about the skin, which the test below would
        // count as a failure.
        ProxyManager::Instance().RegisterProxy(std::make_shared<UserProxy>());
    }
};
}  // namespace

// The built templates of both models carry an object for every wearable piece of the shipped
// table, and the player's selections, the eyebrow, eye and skin rows dress them without complaint.
TEST_F(ShippedCharacterTest, BothTemplatesWearEveryPieceOfTheShippedTable)
{
    const auto& rows = *tables->GetDataTable<DRBodyParts>();
    for (int assetId : {20001, 20002})
    {
        SCOPED_TRACE(assetId);
        auto asset = UIExtension::LoadAssetSync<Engine::ObjectTemplateAsset>(assetId);
        ASSERT_NE(asset, nullptr);
        // Created anew for each template and before its model, so messages from creation and start
        // are included and those of the other template are not.
        LogCapture log;
        CharacterBase* model = MakeModel(asset->GetJson());
        ASSERT_NE(model, nullptr);
        Frames(1);  // the player takes the user's body, eyebrows and eyes as it starts
        for (const DRBodyParts& row : rows)
        {
            const auto type = static_cast<ClothesType>(row.BodyPartType);
            // These rows have no object of their own to show. In HandRows() the same types hold an
            // asset id or a colour in ObjectName; the second loop applies them through their own
            // methods.
            if (type == ClothesType::Eyebrow || type == ClothesType::Skin || type == ClothesType::None)
                continue;
            model->Change(row, false);
            SceneObject* shown = model->GetShownPiece(type);
            ASSERT_NE(shown, nullptr) << "body part " << row.Id() << " '" << row.ObjectName << "'";
            EXPECT_EQ(shown->GetName(), row.ObjectName);
        }
        // Runs after the pieces are on, because skin and eyes are written into the materials of
        // the worn body piece.
        for (const DRBodyParts& row : rows)
        {
            const auto type = static_cast<ClothesType>(row.BodyPartType);
            if (type == ClothesType::Eyebrow)
                model->ChangeEyebrow(row.BelongItem);
            else if (type == ClothesType::None)
                model->ChangeEye(row.BelongItem);
            else if (type == ClothesType::Skin)
                model->ChangeSkin(row.BelongItem);
        }
        // Anything above Info fails the test, even when the right piece was shown.
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.level, LogLevel::Info) << entry.text;
        // Takes the first model out of the world before the next template is built.
        world->Destroy(&model->GetSceneObject());
        Frames(1);
    }
}
