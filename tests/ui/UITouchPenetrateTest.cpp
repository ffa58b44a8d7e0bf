// UITouchPenetrate: a click on it also reaches the UI under it, top-most first, one layer or all.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/ui/UITestScene.h"
#include "ui/UITouchPenetrate.h"

namespace
{
constexpr Engine::Vector2 kAt{300, 600};

// Buttons stacked at kAt in the order given (later ones above), each noting its clicks; those
// named in `passing` let clicks through to every layer.
void Stack(UITest::Scene& scene, std::vector<std::string>& clicked, std::initializer_list<const char*> names,
           std::initializer_list<const char*> passing = {})
{
    for (const char* name : names)
    {
        Engine::SceneObject* box = scene.Box(nullptr, name, kAt);
        box->AddComponent<Engine::Button>()->onClick.AddListener([&clicked, name]
                                                                 { clicked.push_back(name); });
        for (const char* pass : passing)
            if (std::string(pass) == name)
                box->AddComponent<Mirova::UITouchPenetrate>()->PenetrateOneLayer = false;
    }
}

TEST(UITouchPenetrate, AClickReachesTheElementsUnderItInHitOrder)
{
    const struct
    {
        bool oneLayer;
        std::vector<std::string> clicked;
    } cases[] = {
        {true, {"Top", "Middle"}},
        {false, {"Top", "Middle", "Bottom"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.oneLayer ? "one layer" : "every layer");
        UITest::Scene scene;
        std::vector<std::string> clicked;
        // Later siblings draw above earlier ones: Bottom, Middle, then the pass-through on top.
        Stack(scene, clicked, {"Bottom", "Middle", "Top"});
        // An element off the pointer gets nothing.
        scene.Box(nullptr, "Aside", {600, 100})
            ->AddComponent<Engine::Button>()
            ->onClick.AddListener([&clicked] { clicked.push_back("Aside"); });
        auto* pass = scene.root->Find("Top")->AddComponent<Mirova::UITouchPenetrate>();
        pass->PenetrateOneLayer = c.oneLayer;
        scene.Frame();
        scene.Tap(kAt);
        EXPECT_EQ(clicked, c.clicked);
    }
}

TEST(UITouchPenetrate, TwoStackedPassThroughsHandTheClickOnOnce)
{
    UITest::Scene scene;
    std::vector<std::string> clicked;
    Stack(scene, clicked, {"Bottom", "Lower", "Upper"}, {"Lower", "Upper"});
    scene.Frame();
    scene.Tap(kAt);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Upper", "Lower", "Bottom"}));
}

}  // namespace
