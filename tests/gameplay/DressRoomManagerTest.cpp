/*
 * Checks what the dressing room shows for the items a player owns and the furniture unlocked, and
 * how its camera behaves during an unlock show, a drag and a glide back. The tests run on the
 * built scene, so what they own and unlock must be set before LoadRoom, which lets the room fill
 * itself. Anything unlocked later goes through the shop, the room's own unlock call and
 * InitClothes, in that order. Shelf contents are compared as display row ids in slot order, and
 * the used counts of the shared prefab pools show whether objects were handed out or given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

#include "DressRoomFixture.h"
#include "gameplay/DressShoes.h"
#include "gameplay/FlatClothes.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

using namespace Mirova;
using TestSupport::DressRoomFixture;

namespace
{
// A null reference becomes id 0, so an empty entry shows up as a 0 in the compared list instead of
// crashing the test.
template <class T>
std::vector<int> Keys(const std::vector<Engine::Ref<T>>& shown)
{
    std::vector<int> keys;
    for (const Engine::Ref<T>& ref : shown)
        keys.push_back(ref ? ref->AssetId : 0);
    return keys;
}

class DressRoom : public DressRoomFixture
{
protected:
    // Adds one of each item. A room that is already loaded does not pick these up by this call
    // alone, hence its place before LoadRoom in the tests.
    void Own(const std::vector<int>& items)
    {
        for (int item : items)
            Items().AddItem(item, 1, false);
    }
    // Every shown object sits on a slot of `slots`, in order, at the slot's own place.
    template <class T>
    void ExpectSeated(const std::vector<Engine::Ref<T>>& shown,
                      const std::vector<Engine::Ref<Engine::SceneObject>>& slots)
    {
        // Guards the slots[i] access below. A failed ASSERT leaves only this helper, and the
        // calling test runs on.
        ASSERT_LE(shown.size(), slots.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            ASSERT_TRUE(shown[i]);
            Engine::SceneObject& object = shown[i]->GetSceneObject();
            // Compares addresses, so the object must hang under the very slot with the same index.
            // With local position zero and scale one it then stands exactly at the slot's place.
            EXPECT_EQ(object.GetParent(), slots[i].Get()) << "object " << i;
            EXPECT_TRUE(object.IsActiveSelf());
            EXPECT_EQ(object.GetTransform().GetLocalPosition(), Engine::Vector3::Zero());
            EXPECT_EQ(object.GetTransform().GetLocalScale(), Engine::Vector3::One());
        }
    }
    // at() throws for an id without a pool, so a wrong id fails the test instead of passing as a
    // count of 0.
    int Used(int key) { return PrefabPoolManager::Instance()->Pools.at(key)->UsedCount(); }
};

// The pieces are part of the scene from the start and are only inactive. Clothes places come with
// unlocked furniture, so without any the room has no places and shows no clothes.
TEST_F(DressRoom, AFreshPlayerSeesAnEmptyRoomWithEveryPieceHidden)
{
    LoadRoom();
    for (const char* name : {"wardrobe_1", "shoe_rack_1", "vanity_mirror", "chandelier"})
    {
        // Has to be an ASSERT, because the next line dereferences the piece.
        ASSERT_NE(Piece(name), nullptr) << name;
        EXPECT_FALSE(Piece(name)->IsActiveSelf()) << name;
    }
    EXPECT_TRUE(Room().NormalClothesPositions().empty());
    EXPECT_TRUE(Room().NormalFlatClothes().empty());
}

// The first wardrobe has three normal and two long places, the first shoe rack four and two.
struct ShelfCase
{
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    int furniture;
    // Item ids, which differ from the row ids below: item 101 shows as clothes 16001 and as shoes
    // 16033.
    std::vector<int> owned;
    std::vector<int> normal;  // display row ids, in slot order
    std::vector<int> longer;
};
// Found by GoogleTest through the argument's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const ShelfCase& c, std::ostream* os)
{
    *os << c.name;
}

class DressRoomShelves : public DressRoom, public ::testing::WithParamInterface<ShelfCase>
{
};

// Runs one shelf case against a single piece of furniture and checks that the other kind of shelf
// stays empty, although the owned sets could fill it too.
TEST_P(DressRoomShelves, NormalPiecesFillNormalSlotsThenOverflowIntoLongOnesAndTheRestIsNotShown)
{
    const ShelfCase& c = GetParam();
    Own(c.owned);
    Shop().UnlockDressingObject(c.furniture);
    LoadRoom();
    // Any id other than 801 is checked against the shoe lists, so a case for another wardrobe
    // needs this condition widened.
    if (c.furniture == 801)
    {
        EXPECT_EQ(Keys(Room().NormalFlatClothes()), c.normal);
        EXPECT_EQ(Keys(Room().LongFlatClothes()), c.longer);
        ExpectSeated(Room().NormalFlatClothes(), Room().NormalClothesPositions());
        ExpectSeated(Room().LongFlatClothes(), Room().LongClothesPositions());
        EXPECT_TRUE(Room().NormalDressShoes().empty());  // no shoe rack yet
    }
    else
    {
        EXPECT_EQ(Keys(Room().NormalDressShoes()), c.normal);
        EXPECT_EQ(Keys(Room().LongDressShoes()), c.longer);
        ExpectSeated(Room().NormalDressShoes(), Room().NormalShoesPositions());
        ExpectSeated(Room().LongDressShoes(), Room().LongShoesPositions());
        EXPECT_TRUE(Room().NormalFlatClothes().empty());  // no wardrobe yet
    }
}

// In the second case item 105 is given first, yet 16005 is expected behind 16004: the order of
// giving does not decide the slot order. 101 to 103 take the three normal places, 104 overflows
// into the first long one and 105 gets the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, DressRoomShelves,
    ::testing::Values(
        // Six normal sets: three fill the normal places, two overflow, the sixth and the long
        // set listed after them (111) find no place.
        ShelfCase{"clothes", 801, {101, 102, 103, 104, 107, 108, 111}, {16001, 16002, 16003}, {16004, 16007}},
        // A long set after one normal overflow takes the long place left.
        ShelfCase{"clothes_long_after_overflow",
                  801,
                  {105, 101, 102, 103, 104},
                  {16001, 16002, 16003},
                  {16004, 16005}},
        // Shoes: two normal pairs overflow into the long places, and the tall boots (109) listed
        // after them find none.
        ShelfCase{
            "shoes", 802, {101, 102, 103, 104, 105, 106, 109}, {16033, 16034, 16035, 16036}, {16037, 16038}}),
    [](const ::testing::TestParamInfo<ShelfCase>& info) { return std::string(info.param.name); });

// Starts with one full wardrobe and adds a second to a room that is already showing clothes, so
// the refill has to deal with objects already on the shelves.
TEST_F(DressRoom, UnlockingAWardrobeRefillsEveryShelfWithNoObjectShownTwice)
{
    Own({101, 102, 103, 104, 105, 106, 107, 108, 110, 111});
    Shop().UnlockDressingObject(801);
    LoadRoom();
    // Three normal and two long places are taken, so five of the ten owned sets are still without
    // a place.
    ASSERT_EQ(Room().NormalFlatClothes().size() + Room().LongFlatClothes().size(), 5u);

    // Three steps are needed after loading: the shop records the unlock, the room brings out the
    // piece without the camera show (false), and InitClothes fills the shelves again.
    Shop().UnlockDressingObject(805);
    Room().UnlockDressingRoomObject(Furniture(805), false);
    Room().InitClothes();

    EXPECT_TRUE(Piece("wardrobe_2")->IsActiveSelf());
    // The second wardrobe adds as much as the first: 3 + 3 normal and 2 + 2 long places.
    EXPECT_EQ(Room().NormalClothesPositions().size(), 6u);
    EXPECT_EQ(Room().LongClothesPositions().size(), 4u);
    std::vector<int> shown = Keys(Room().NormalFlatClothes());
    const std::vector<int> longer = Keys(Room().LongFlatClothes());
    shown.insert(shown.end(), longer.begin(), longer.end());
    // Ten owned sets, ten places: each once, and the pools hand out exactly what is shown.
    std::vector<int> sorted = shown;
    // Sorted because only the set of shown ids matters here, not who got which place. A set shown
    // twice would appear as a repeated id.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<int>{16001, 16002, 16003, 16004, 16005, 16006, 16007, 16008, 16010, 16011}));
    // A refill that took a new object without returning the earlier one would leave a used count
    // of 2.
    for (int key : sorted)
        EXPECT_EQ(Used(key), 1) << key;
    ExpectSeated(Room().NormalFlatClothes(), Room().NormalClothesPositions());
    ExpectSeated(Room().LongFlatClothes(), Room().LongClothesPositions());
}

// Edits a copy of the row, so the shared table keeps its real entry. The show is asked for with
// true, yet the camera must stay still and no places may be added.
TEST_F(DressRoom, AFurnitureRowWithoutItsPieceIsSkipped)
{
    LoadRoom();
    DRDressingRoomObjects ghost = Furniture(801);
    ghost.Item = "no_such_piece";
    Room().UnlockDressingRoomObject(ghost, true);
    EXPECT_FALSE(Room().IsMovingCamera());
    EXPECT_TRUE(Room().NormalClothesPositions().empty());
}

TEST_F(DressRoom, TheUnlockShowBlocksDraggingAndTheFrameThenGivesTheCameraBack)
{
    LoadRoom();
    const Engine::Vector3 home = Camera().GetLocalPosition();
    Room().UnlockDressingRoomObject(Furniture(801), true);
    ASSERT_TRUE(Room().IsMovingCamera());
    // The piece starts the show at scale zero and has grown to full size by the end.
    EXPECT_EQ(Piece("wardrobe_1")->GetTransform().GetLocalScale(), Engine::Vector3::Zero());

    Seconds(0.6f);  // the camera has reached the piece's view
    const Engine::Vector3 atPiece = Camera().GetLocalPosition();
    EXPECT_NEAR(atPiece.z, -4.4f, 1e-3);
    Room().OnMouseDown();
    Room().OnMouseMove({300, 200});
    // No frame passes between the move and this check, so a drag that got through would show at
    // once, as it does at the end of the test.
    EXPECT_EQ(Camera().GetLocalPosition(), atPiece);
    Room().OnMouseUp();

    // Together with the 0.6 s above this is 3.1 s, by which time the show must be over.
    Seconds(2.5f);
    EXPECT_FALSE(Room().IsMovingCamera());
    EXPECT_NEAR((Camera().GetLocalPosition() - home).Magnitude(), 0.0f, 1e-3);
    EXPECT_NEAR(Piece("wardrobe_1")->GetTransform().GetLocalScale().x, 1.0f, 1e-3);

    // After the show a drag moves the camera by the delta over 100 along its own axes.
    Room().OnMouseDown();
    Room().OnMouseMove({100, 0});
    EXPECT_NEAR(Camera().GetLocalPosition().x - home.x, 1.0f, 1e-3);
}

struct FrameCase
{
    const char* name;
    Engine::Vector3 offset;  // from the frame's centre
};

TEST_F(DressRoom, ACameraDraggedBeyondTheFrameGlidesBackOnceLetGo)
{
    LoadRoom();
    // The limits are read from the room, so the cases follow whatever frame the scene sets.
    const Engine::Vector2 max = Room().maxVision;
    const Engine::Vector2 min = Room().minVision;
    const Engine::Vector3 start = Camera().GetLocalPosition();
    const std::vector<FrameCase> cases = {
        {"right", {max.x + 2, start.y, start.z}},    {"top", {start.x, max.y + 1, start.z}},
        {"left", {min.x - 2, start.y, start.z}},     {"bottom", {start.x, min.y - 1, start.z}},
        {"corner", {max.x + 3, min.y - 2, start.z}},
    };
    for (const FrameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The value is used as the whole local position. For "right" that is x = max.x + 2 with y
        // and z of the starting pose.
        Camera().SetLocalPosition(c.offset);
        Room().OnMouseDown();
        Seconds(1.0f);
        EXPECT_EQ(Camera().GetLocalPosition(), c.offset) << "held while the finger is down";
        Room().OnMouseUp();
        // The tolerance of 0.01 lets the glide stop just short of the edge. Both axes are checked
        // in each case, which the corner needs.
        Seconds(3.0f);
        const Engine::Vector3 p = Camera().GetLocalPosition();
        EXPECT_LE(p.x, max.x + 0.01f);
        EXPECT_GE(p.x, min.x - 0.01f);
        EXPECT_LE(p.y, max.y + 0.01f);
        EXPECT_GE(p.y, min.y - 0.01f);
        EXPECT_FLOAT_EQ(p.z, start.z);
    }
    // Inside the frame nothing moves.
    Camera().SetLocalPosition(start);
    Seconds(1.0f);
    EXPECT_EQ(Camera().GetLocalPosition(), start);
}

// Item 101 supplies the clothes 16001 and item 105 the shoes 16037, so both kinds of shelf are
// covered by the counts before and after Clear.
TEST_F(DressRoom, ClearReturnsEveryShownObjectToItsPoolAndStopsFollowingTheFinger)
{
    Own({101, 105});
    Shop().UnlockDressingObject(801);
    Shop().UnlockDressingObject(802);
    LoadRoom();
    ASSERT_EQ(Used(16001), 1);
    ASSERT_EQ(Used(16037), 1);
    Room().Clear();
    EXPECT_EQ(Used(16001), 0);
    EXPECT_EQ(Used(16037), 0);
    EXPECT_TRUE(Room().NormalFlatClothes().empty());
    // The last free object is parented to the pool manager again, so it no longer hangs under a
    // slot of the room.
    EXPECT_EQ(PrefabPoolManager::Instance()->Pools.at(16001)->Free->back()->GetSceneObject().GetParent(),
              &PrefabPoolManager::Instance()->GetSceneObject());
}

}  // namespace
