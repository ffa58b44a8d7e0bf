// The clothes preview over the shipped start scene and its template: one button per distinct
// piece object, the model loaded under the form on the 3D-UI layer wearing the player's body and
// skin and walking half a second later, each kind of row dressing it its own way, the turn by a
// drag, the reset, and the touch input left as it was once the form closes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "ads/CPAdManager.h"
#include "data/rows/DRBodyParts.h"
#include "gameplay/CharacterBase.h"
#include "gameplay/EasyInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/Constant.h"
#include "shop/ClothesDebugUI.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "util/ColorTool.h"

using namespace Mirova;

namespace
{
class ClothesDebugUITest : public ShellTest::ContestFormsFixture
{
protected:
    ClothesDebugUI& OpenPreview()
    {
        ClothesDebugUI* form = Open<ClothesDebugUI>(UIFormType::ClothesDebugUI);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    static const DRBodyParts& Row(int id)
    {
        const DRBodyParts* row = GameEntry::DataTable->GetDataTable<DRBodyParts>()->GetDataRow(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    static std::string Shown(const CharacterBase& model, ClothesType type)
    {
        const Engine::SceneObject* piece = model.GetShownPiece(type);
        return piece ? piece->GetName() : "<none>";
    }
    static Engine::Color SkinOf(const CharacterBase& model)
    {
        const Engine::SceneObject* body = model.GetSceneObject().Find("Player/Body/Gbody1");
        EXPECT_NE(body, nullptr);
        return body->GetComponent<Engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
    }
    static int Models(ClothesDebugUI& form)
    {
        return static_cast<int>(Node(form, "stage/d3Root")->GetChildCount());
    }
};
}  // namespace

TEST_F(ClothesDebugUITest, ListsOneButtonPerDistinctPieceObjectInTableOrder)
{
    ReachMainForm();
    // A variant of a piece that shares its object: listed once, by the first row.
    auto* table = GameEntry::DataTable->GetDataTable<DRBodyParts>();
    std::string error;
    ASSERT_TRUE(table->AddDataRowFromText(
        "|9705|4|7|shoes_cowgirl_1|False|icon_variant|False|113|1|False|True|", error))
        << error;
    ClothesDebugUI& form = OpenPreview();
    std::vector<const DRBodyParts*> expected;
    std::set<std::string> seen;
    for (const DRBodyParts* row : GameEntry::DataTable->GetDataTable<DRBodyParts>()->GetAllDataRows())
        if (seen.insert(row->ObjectName).second)
            expected.push_back(row);
    ASSERT_GT(expected.size(), 20u);
    ASSERT_LT(expected.size(), GameEntry::DataTable->GetDataTable<DRBodyParts>()->GetAllDataRows().size())
        << "the shipped table has variants sharing an object";
    const auto& buttons = form.Buttons();
    ASSERT_EQ(buttons.size(), expected.size());
    for (const auto& button : buttons)
        EXPECT_NE(button->BodyParts()->Id(), 9705);
    for (std::size_t i : {std::size_t{0}, expected.size() / 2, expected.size() - 1})
    {
        SCOPED_TRACE(i);
        ClothesDebugButton& button = *buttons[i];
        EXPECT_EQ(button.BodyParts(), expected[i]);
        EXPECT_EQ(&button.GetSceneObject(), Node(form, "list/grid")->GetChild(i));
        EXPECT_EQ(button.imageName->GetText(), expected[i]->ImageName);
        EXPECT_EQ(button.icon->GetAtlas(), "40005");
        EXPECT_EQ(button.icon->GetSprite(), expected[i]->ImageName);
    }
}

TEST_F(ClothesDebugUITest, OpeningLoadsThePlayersModelOnThe3DUILayerAndItWalksHalfASecondLater)
{
    ReachMainForm();
    UserProxy& user = *ProxyManager::UserProxy();
    user.SetSelectingBody(302);
    user.SetSelectingSkin(203);
    CPAdManager::showBannerAD("test");
    const std::size_t listeners = EasyInput::Instance()->GetListenerCount();

    ClothesDebugUI& form = OpenPreview();
    CharacterBase* model = form.Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetSceneObject().GetParent(), Node(form, "stage/d3Root"));
    EXPECT_EQ(model->GetSceneObject().GetLayer(), Constant::Layer::UI3DLayerId());
    EXPECT_EQ(model->GetSceneObject().Find("Player/Body/Gbody1")->GetLayer(), Constant::Layer::UI3DLayerId());
    EXPECT_EQ(Shown(*model, ClothesType::Body), Row(1792).ObjectName);
    EXPECT_EQ(SkinOf(*model), ColorTool::HexToColor("D9A47E"));
    EXPECT_FALSE(ads.network.BannerShown());
    EXPECT_EQ(EasyInput::Instance()->GetListenerCount(), listeners + 1);
    EXPECT_NE(model->currentMotion, PlayerMotion::walk);
    Seconds(ClothesDebugUI::WalkDelay + 0.1);
    EXPECT_EQ(model->currentMotion, PlayerMotion::walk);

    // Closed, the touch input is as it was and the model is gone; reopened, one model again.
    const Engine::Ref<CharacterBase> first(model);
    UIExtension::CloseUIForm(*GameEntry::UI, form);
    Frames(2);
    EXPECT_EQ(EasyInput::Instance()->GetListenerCount(), listeners);
    EXPECT_FALSE(first);
    ClothesDebugUI& again = OpenPreview();
    Frames(2);
    EXPECT_EQ(Models(again), 1);
}

TEST_F(ClothesDebugUITest, EachKindOfRowDressesTheModelItsOwnWay)
{
    ReachMainForm();
    ClothesDebugUI& form = OpenPreview();
    CharacterBase& model = *form.Model();
    struct Case
    {
        int row;
        ClothesType slot;
        std::string shown;
    };
    // A body row changes the body of its item (its first row), a skin row the skin colour,
    // any other row is put on as it is.
    const Case cases[] = {
        {1793, ClothesType::Body, "body_shop_3"},
        {705, ClothesType::Shoes, "shoes_cowgirl_1"},
        {701, ClothesType::Clothes, "top_cowgirl_1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        form.Dress(Row(c.row));
        EXPECT_EQ(Shown(model, c.slot), c.shown);
    }
    // A body takes the player's skin, as the character's body change does.
    ProxyManager::UserProxy()->SetSelectingSkin(206);
    form.Dress(Row(1794));
    const Engine::SceneObject* body = model.GetShownPiece(ClothesType::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<Engine::MeshRenderer>()->GetSharedMaterial()->GetColor(),
              ColorTool::HexToColor("5E3A24"));
    form.Dress(Row(1785));
    EXPECT_EQ(SkinOf(model), ColorTool::HexToColor("8D5A3B"));
    EXPECT_EQ(Shown(model, ClothesType::Shoes), "shoes_cowgirl_1") << "a skin takes nothing off";

    // Through the button of the list, as a tap does.
    for (const auto& button : form.Buttons())
        if (button->BodyParts()->Id() == 706)
            Click(form, "list/grid/" + button->GetSceneObject().GetName());
    EXPECT_EQ(Shown(model, ClothesType::Shoes), "shoes_cowgirl_2");
}

TEST_F(ClothesDebugUITest, ADragTurnsTheModelAndResetLoadsAFreshOne)
{
    ReachMainForm();
    ClothesDebugUI& form = OpenPreview();
    CharacterBase* model = form.Model();
    ASSERT_NE(model, nullptr);
    const float start = model->GetTransform().GetLocalEulerAngles().y;
    form.OnMouseMove({20, 3});
    EXPECT_TRUE(form.IsRotating());
    form.OnMouseMove({50, 0});  // ignored while turning
    Seconds(ClothesDebugUI::RotateSeconds + 0.05);
    EXPECT_FALSE(form.IsRotating());
    EXPECT_NEAR(model->GetTransform().GetLocalEulerAngles().y, std::fmod(start - 20 + 360, 360.0f), 0.01f);

    form.Dress(Row(705));
    const Engine::Ref<CharacterBase> old(model);
    form.OnClickClearButton();
    Frames(2);
    EXPECT_FALSE(old);
    ASSERT_NE(form.Model(), nullptr);
    EXPECT_EQ(Models(form), 1);
    EXPECT_NE(Shown(*form.Model(), ClothesType::Shoes), "shoes_cowgirl_1") << "a fresh model";
}

TEST_F(ClothesDebugUITest, AFingerDraggedOverTheStageTurnsTheModelAndNotOnceTheFormIsClosed)
{
    ReachMainForm();
    ClothesDebugUI& form = OpenPreview();
    const Engine::Rect stage = Node(form, "stage")->GetComponent<Engine::RectTransform>()->GetWorldRect();
    const Engine::Vector2 centre{stage.x + stage.width / 2, stage.y + stage.height / 2};
    // Press, move sideways over a few frames, release; answers how far the model turned.
    const auto drag = [&](CharacterBase& model)
    {
        const float before = model.GetTransform().GetLocalEulerAngles().y;
        world->GetInput().InjectPointerDown(centre);
        Frames(1);
        for (int i = 1; i <= 4; ++i)
        {
            world->GetInput().InjectPointerMove({centre.x + 30.0f * static_cast<float>(i), centre.y});
            Frames(4);
        }
        world->GetInput().InjectPointerUp({centre.x + 120, centre.y});
        Frames(6);
        return model.GetTransform().GetLocalEulerAngles().y - before;
    };
    CharacterBase& model = *form.Model();
    EXPECT_GT(std::abs(drag(model)), 1.0f) << "the stage lets the touch through to the model";

    // Closed, the touch input no longer reaches a listener of the form.
    const std::size_t listening = EasyInput::Instance()->GetListenerCount();
    UIExtension::CloseUIForm(*GameEntry::UI, form);
    Frames(2);
    EXPECT_EQ(EasyInput::Instance()->GetListenerCount(), listening - 1);
}
