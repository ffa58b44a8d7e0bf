/*
 * Checks how a MeshFilter fills its mesh record from template fields and how that record is
 * copied. Each test hands fields to the fixture, which wraps them in a one-component template and
 * instantiates it in the fixture's world. The tests then read the shared mesh and, for bad input,
 * the captured warnings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;
using nlohmann::json;

namespace
{

class MeshFilterTest : public ::testing::Test
{
protected:
    // Wraps the fields in an object template named "fx" and returns its filter, or null when no
    // object was built. The filter belongs to the world of the fixture.
    MeshFilter* Build(const json& fields)
    {
        json component = fields;
        component["type"] = "MeshFilter";
        SceneObject* object = world.Instantiate(
            json{{"name", "fx"}, {"components", json::array({component})}}, nullptr, "test");
        return object ? object->GetComponent<MeshFilter>() : nullptr;
    }

    World world;
};

TEST_F(MeshFilterTest, VertexColoursAreReadFromHexTextsAndNumberLists)
{
    MeshFilter* filter =
        Build({{"vertexCount", 4},
               {"vertexColors",
                {"#FF0000", "#00FF0080", json::array({0.5, 0.5, 1}), json::array({1, 1, 1, 0.25})}}});
    ASSERT_NE(filter, nullptr);
    const Mesh& mesh = *filter->GetSharedMesh();
    EXPECT_EQ(mesh.vertexCount, 4);
    ASSERT_EQ(mesh.colors.size(), 4u);
    EXPECT_EQ(mesh.colors[0], Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(mesh.colors[1].g, 1.0f);
    // The last two hex digits are the alpha, 0x80 = 128 of 255. Colours given without an alpha, as
    // hex or as three numbers, get 1.
    EXPECT_FLOAT_EQ(mesh.colors[1].a, 128.0f / 255.0f);
    EXPECT_EQ(mesh.colors[2], Color(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(mesh.colors[3], Color(1, 1, 1, 0.25f));
}

TEST_F(MeshFilterTest, AWrongShapedColourListIsLoggedAndTheMeshKeepsNoColours)
{
    struct Case
    {
        const char* name;
        json fields;
        const char* logged;
    };
    // Each text is a fragment of the expected warning. The index in it names the faulty entry:
    // "#GG0000" is the second one, hence [1].
    const Case cases[] = {
        {"not a list", {{"vertexCount", 2}, {"vertexColors", "#FFFFFF"}}, "is not a list"},
        {"bad hex", {{"vertexCount", 2}, {"vertexColors", {"#FFFFFF", "#GG0000"}}}, "vertexColors[1]"},
        {"short list", {{"vertexCount", 2}, {"vertexColors", {json::array({1, 1})}}}, "vertexColors[0]"},
        {"count mismatch",
         {{"vertexCount", 3}, {"vertexColors", {"#FFFFFF"}}},
         "1 vertexColors for 3 vertices"},
        {"negative count", {{"vertexCount", -1}}, "below 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        MeshFilter* filter = Build(c.fields);
        ASSERT_NE(filter, nullptr);
        // One bad entry costs the whole list: in "bad hex" even the valid first colour is not
        // kept. The filter itself is still built.
        EXPECT_TRUE(filter->GetSharedMesh()->colors.empty());
        // Matters for the -1 case: the negative count must not reach the mesh.
        EXPECT_GE(filter->GetSharedMesh()->vertexCount, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    }
}

TEST_F(MeshFilterTest, ACopyGetsItsOwnRecordWithTheSameValues)
{
    MeshFilter* filter = Build({{"vertexCount", 2}, {"vertexColors", {"#FFFFFF", "#000000"}}});
    // Changing the live record first shows that the copy takes its values from the object as it is
    // now, not from the template.
    filter->GetSharedMesh()->colors[0].a = 0.5f;  // as a fade leaves it
    SceneObject* copy = world.Instantiate(filter->GetSceneObject());
    const std::shared_ptr<Mesh>& copied = copy->GetComponent<MeshFilter>()->GetSharedMesh();
    EXPECT_NE(copied, filter->GetSharedMesh());
    EXPECT_EQ(copied->vertexCount, 2);
    EXPECT_EQ(copied->colors, filter->GetSharedMesh()->colors);
}

}  // namespace
