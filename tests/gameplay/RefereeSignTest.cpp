// The referee signs: the digit and the swing of Show, the three delays of TotalSigns, and the
// developer door behind repeated taps on a sign (EasyInput, a ray against the sign layer, form
// KelmoBackDoor).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/rows/DRUIForm.h"
#include "gameplay/EasyInput.h"
#include "gameplay/RefereeSign.h"
#include "gameplay/TotalSigns.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "shell/Constant.h"
#include "ui/UIFormFixture.h"
#include "util/TransformUtility.h"

using namespace UIFormTest;

namespace
{

// Runs the referee signs in a test world, moving time on by ticks and reading back each sign's
// height, rotation and digit flags. The fixture sets up a back-door form, a scene camera and the
// touch input, and signs are built from JSON with a collider the camera's ray can hit. Taps take
// two routes: made-up times handed straight to CountClick, which fix the counting rules, and
// injected pointer events, which go through EasyInput and the ray. The camera and EasyInput are
// shared global state, so the fixture clears both when it ends.
constexpr int kBackDoor = 10997;
constexpr Engine::Vector2 kScreenCentre{360, 640};
constexpr Engine::Vector2 kScreenCorner{20, 20};

class RefereeSignTest : public UIFormFixture
{
protected:
    RefereeSignTest()
    {
        // The back-door form: a probe form in the Dialog group.
        Mirova::DRUIForm row;
        row.SetId(kBackDoor);
        row.AssetName = "UIKelmoBackDoor";
        row.UIGroupName = "Dialog";
        tables->GetDataTable<Mirova::DRUIForm>()->AddDataRow(row);
        ResetSingletons();
        // The id 10997 has to agree in four places: the form row, AID, the part of NWE after the
        // hash sign, and the name of the prefab file written below.
        Mirova::AssetTableXMLProvider::Init(
            R"(<AssetTable><AssetInfos><AssetInfo AID="10997" NWE="UIKelmoBackDoor#10997" RPA="Assets/GameMain/Resources/UI/UIForms" EXT="prefab"/></AssetInfos></AssetTable>)");
        WriteFile("UI/UIForms/UIKelmoBackDoor#10997.prefab", ProbeTemplate("UIKelmoBackDoor"));

        // The scene camera 10 units in front of the signs, looking at them.
        Engine::SceneObject* cameraObject = world.CreateObject("SceneCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        // The camera is registered globally but belongs to this test's world, hence the reset to
        // null in the destructor.
        Mirova::TransformUtility::SetScenceCamera(camera);
        Mirova::EasyInput::Instance();
    }
    ~RefereeSignTest() override
    {
        // This body runs before the base fixture is torn down, so the global camera pointer is
        // cleared while the camera's world still exists.
        Mirova::TransformUtility::SetScenceCamera(nullptr);
        Mirova::EasyInput::DestoryInstance();
    }

    // A sign at `x` on the sign layer with digits 0..3 and a collider.
    Mirova::RefereeSign* MakeSign(float x, bool shouldShowDialog, const char* name = "sign")
    {
        nlohmann::json digits = nlohmann::json::array();
        nlohmann::json paths = nlohmann::json::array();
        // Child i is named after its digit and its path is entry i of points, so the index in
        // points is the score shown. All start inactive, so a lit digit can be put down to Show.
        for (int i = 0; i < 4; ++i)
        {
            digits.push_back({{"name", std::to_string(i)}, {"active", false}});
            paths.push_back(std::to_string(i));
        }
        // The collider reaches 0.6 to each side of x. Signs at 0 and 3 cover -0.6 to 0.6 and 2.4
        // to 3.6, so a ray cannot hit both.
        const nlohmann::json json = {
            {"name", name},
            {"layer", "Sign"},
            {"position", {x, 0, 0}},
            {"components",
             {{{"type", "RefereeSign"}, {"points", paths}, {"shouldShowDialog", shouldShowDialog}},
              {{"type", "BoxCollider"}, {"size", {1.2, 1.2, 0.1}}}}},
            {"children", digits}};
        Engine::SceneObject* object = world.Instantiate(json, nullptr, "test sign");
        return object ? object->GetComponent<Mirova::RefereeSign>() : nullptr;
    }

    // Press and release are a frame apart, so one tap costs two ticks.
    void TapScreen(Engine::Vector2 at)
    {
        world.GetInput().InjectPointerDown(at);
        Tick();
        world.GetInput().InjectPointerUp(at);
        Tick();
    }
    bool BackDoorOpen() { return Get(kBackDoor) != nullptr; }
    static std::vector<bool> ActiveDigits(const Mirova::RefereeSign& sign)
    {
        // Reads each digit's own flag in the order of points; position i answers for score i.
        std::vector<bool> active;
        for (const auto& digit : sign.points)
            active.push_back(digit->IsActiveSelf());
        return active;
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(RefereeSignTest, ShowLightsTheScoresDigitAndSwingsTheSignInAfterItsDelay)
{
    Mirova::RefereeSign* sign = MakeSign(0, false);
    ASSERT_NE(sign, nullptr);
    Engine::Transform& t = sign->GetTransform();
    // Show sets the digit and the edge-on start angle at once; the delay holds back the movement
    // alone. That is why both are checked before any tick.
    sign->Show(2, 0.3f);
    EXPECT_EQ(ActiveDigits(*sign), (std::vector<bool>{false, false, true, false}));
    // Rotations are compared by the angle between them, because different Euler triples can
    // describe the same rotation.
    EXPECT_LT(Engine::Quaternion::Angle(t.GetLocalRotation(), Engine::Quaternion::Euler({0, 90, 0})), 0.1f);

    // 0.25 s is still inside the 0.3 s delay, so the sign has not left height 0.
    TickSeconds(0.25);
    EXPECT_FLOAT_EQ(t.GetLocalPosition().y, 0) << "still waiting";
    TickSeconds(0.6);  // 0.85 s: dropped in and turned
    EXPECT_NEAR(t.GetLocalPosition().y, -5, 1e-4f);
    EXPECT_LT(Engine::Quaternion::Angle(t.GetLocalRotation(), Engine::Quaternion::Euler({-17, 180, 0})),
              0.1f);
    // The swing ends at about 0.8 s (0.3 delay plus 0.5). The two checks that follow pin the exit
    // between them: not begun at 1.65 s, finished at 2.35 s.
    TickSeconds(0.8);  // 1.65 s: held
    EXPECT_NEAR(t.GetLocalPosition().y, -5, 1e-4f);
    TickSeconds(0.7);  // 2.35 s: gone
    EXPECT_NEAR(t.GetLocalPosition().y, -10, 1e-4f);

    // A score without a digit shows none.
    sign->Show(7, 0);
    // Index 7 is past the four digits. The 2 lit by the first Show must go dark as well, so the
    // old digit is cleared even when no new one is found.
    EXPECT_EQ(ActiveDigits(*sign), (std::vector<bool>{false, false, false, false}));
}

TEST_F(RefereeSignTest, TotalSignsShowTheThreeScoresAtZeroPointThreeAndPointSevenSeconds)
{
    Engine::SceneObject* holder = world.CreateObject("Signs");
    auto* signs = holder->AddComponent<Mirova::TotalSigns>();
    signs->signOne.Reset(MakeSign(-2, false, "one"));
    signs->signTwo.Reset(MakeSign(0, false, "two"));
    signs->signThree.Reset(MakeSign(2, false, "three"));
    // Three different scores, so signs mixed up with one another would show. All three digits are
    // lit at once, although two signs have yet to move.
    signs->ValuateScore(1, 3, 0);
    EXPECT_EQ(ActiveDigits(*signs->signOne), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(ActiveDigits(*signs->signTwo), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(ActiveDigits(*signs->signThree), (std::vector<bool>{true, false, false, false}));

    // With a swing of 0.5 s, at 0.6 s the first sign is done, the second is 0.3 s into its swing
    // and the third has 0.1 s left to wait.
    TickSeconds(0.6);
    const float one = signs->signOne->GetTransform().GetLocalPosition().y;
    const float two = signs->signTwo->GetTransform().GetLocalPosition().y;
    const float three = signs->signThree->GetTransform().GetLocalPosition().y;
    EXPECT_NEAR(one, -5, 1e-4f) << "no delay: in place after 0.5 s";
    EXPECT_LT(two, 0);
    EXPECT_GT(two, -5) << "0.3 s later: on its way";
    EXPECT_FLOAT_EQ(three, 0) << "0.7 s later: not yet moving";
    // Now at 1.3 s: the third sign set off at 0.7 s and arrived at 1.2 s.
    TickSeconds(0.7);
    EXPECT_NEAR(signs->signThree->GetTransform().GetLocalPosition().y, -5, 1e-4f);
}

TEST_F(RefereeSignTest, AClickSeriesCountsTapsWithinTheWindowOfItsFirstTap)
{
    struct Case
    {
        const char* what;
        std::vector<std::int64_t> taps;  // ms
        bool opens;                      // the last tap opens the panel
        int count;                       // the count after the last tap
    };
    // The window is 1500 ms from the first tap, end included: 1600 - 100 = 1500 still counts,
    // while 1600 - 0 = 1600 does not, and that late tap becomes number 1 of a new series. A series
    // that opens the panel sets the count back to 0.
    const Case cases[] = {
        {"five taps within 1.5 s", {0, 300, 600, 900, 1200}, true, 0},
        {"the fifth at exactly 1.5 s", {100, 400, 700, 1000, 1600}, true, 0},
        {"the fifth at 1.6 s starts a new series", {0, 300, 600, 900, 1600}, false, 1},
        {"a new series counts from its own first tap", {0, 1600, 1700, 1800, 1900, 2000}, true, 0},
        {"four taps", {0, 100, 200, 300}, false, 4},
    };
    for (const Case& c : cases)
    {
        // A fresh sign for each case, so no count carries over from the one before.
        Mirova::RefereeSign* sign = MakeSign(0, true);
        ASSERT_NE(sign, nullptr);
        bool opened = false;
        for (std::int64_t at : c.taps)
            opened = sign->CountClick(at);
        EXPECT_EQ(opened, c.opens) << c.what;
        EXPECT_EQ(sign->CurrentTimes(), c.count) << c.what;
        world.Destroy(&sign->GetSceneObject());
        Tick();
        // Cases that open nothing leave no form to close.
        if (Get(kBackDoor))
            Mirova::UIExtension::CloseUIForm(*ui, Form(kBackDoor));
        Tick(2);
    }
}

TEST_F(RefereeSignTest, FiveQuickTapsOnASignThatAllowsItOpenTheBackDoor)
{
    Mirova::RefereeSign* sign = MakeSign(0, true);
    Mirova::RefereeSign* plain = MakeSign(3, false, "plain");
    // Signs register with the touch input when they start, so the listener checks need this frame
    // first.
    Tick();  // both start
    EXPECT_TRUE(sign->IsListening());
    EXPECT_FALSE(plain->IsListening());
    EXPECT_EQ(Mirova::EasyInput::Instance()->GetListenerCount(), 1u);

    // A tap beside the signs does not count.
    TapScreen(kScreenCorner);
    EXPECT_EQ(sign->CurrentTimes(), 0);
    for (int i = 0; i < 4; ++i)
        TapScreen(kScreenCentre);
    EXPECT_EQ(sign->CurrentTimes(), 4);
    EXPECT_FALSE(BackDoorOpen());
    TapScreen(kScreenCentre);
    // The count is back to 0 as soon as the fifth tap is handled; the form gets three more frames
    // to come up.
    EXPECT_EQ(sign->CurrentTimes(), 0);
    Tick(3);
    EXPECT_TRUE(BackDoorOpen());

    // Going away leaves the touch input.
    world.Destroy(&sign->GetSceneObject());
    // Destruction takes effect in the tick. The sign has to take its listener out then, or
    // EasyInput would keep calling into a destroyed object.
    Tick();
    EXPECT_EQ(Mirova::EasyInput::Instance()->GetListenerCount(), 0u);
}

}  // namespace
