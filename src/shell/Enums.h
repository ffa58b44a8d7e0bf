// The enumerations shared across the game: form ids, item and clothes kinds, shop tabs, scenes,
// quality levels, character motions and attacks, player segments, attributes, unlock costs and
// self-promotion modules. Standard library only.
#pragma once

#include <cstdint>

namespace Mirova
{

// Form ids; the same number is the form's DRUIForm row id and the asset id of its template.
enum class UIFormType : int
{
    Undefined = 0,
    UIMainForm = 10000,
    SettingUI = 10001,
    ScoreGuideUI = 10002,
    LaunchUI = 10003,
    GlobalToast = 10004,  // user data: the message text
    RandomShoesUI = 10005,
    SuccessDialog = 10006,
    FailDialog = 10007,
    ShopUI = 10008,
    UnlockClothes = 10009,
    LoadingUI = 10010,
    TreasureUI = 10013,
    GroupLeaderBoardUI = 10016,
    GlobalLeaderBoardUI = 10017,
    LuckySpinUI = 10018,
    OlympicUI = 10019,
    BounceLevelUI = 10020,
    DressingRoomUI = 10021,
    PrepareFightUI = 10022,
    TreasureChestUITest = 10101,
    LuckSpinUITest = 10102,
    GeneralReward = 10103,
    ScratchCardUI = 10104,
    BigTreasureUI = 10105,
    OpenChestUI = 10106,
    VideoPlayerUI = 10200,
    CheckNetwork = 10203,
    DebugUI = 10996,
    KelmoBackDoor = 10997,
    FloatRoot = 10998,  // overlay kept open over the catwalk scene
    ClothesDebugUI = 10999,
    Max = 10999,  // upper bound
};

enum class ItemType : int
{
    Currency = 1,
    Clothes = 2,
    Skin = 3,
    Body = 4,
    Eyebrow = 5,
    Hair = 6,
    Eye = 7,
};

enum class ShopToggle : int
{
    None = -1,
    Hair = 0,
    Eyebrow = 1,
    Role = 2,
    Skin = 3,
    Eye = 4,
};

enum class SceneType : int
{
    Catwalk = 1,
    Dressroom = 2,
};

enum class QualityLevelType : std::uint8_t
{
    Fastest = 0,
    Fast = 1,
    Simple = 2,
    Good = 3,
    Beautiful = 4,
    Fantastic = 5,
};

// Dressable slots of a character.
enum class ClothesType : int
{
    None = -1,
    Hair = 0,
    Eyebrow = 1,
    Clothes = 2,
    Pants = 3,
    Shoes = 4,
    Hat = 5,
    Decorations = 6,
    Skin = 7,
    Body = 8,
};

enum class PlayerMotion : int
{
    idle = 0,
    walk = 1,
    pose = 2,
    kick = 3,
    hit = 4,
    dance = 5,
};

enum class DanceMove : int
{
    dance = 1,
    dance_hiphop1 = 2,
    dance_hiphop2 = 3,
    dance_house = 4,
    dance_samba = 5,
    dance_wavehip = 6,
    dance_max = 7,  // upper bound
};

enum class AttackType : int
{
    kick = 1,
    slap = 2,
    MmaKick = 3,
    flykick = 4,
    magic = 5,
    BackKick = 6,
    Fist = 7,
    JumpSpinKick = 8,
    MagicSpell = 9,
    SerialKick = 10,
    Punch = 11,
    attack_max = 12,  // upper bound
};

// Indices into a character's hit points.
enum class HitPart : int
{
    rightHand = 0,
    leftHand = 1,
    rightFoot = 2,
    leftFoot = 3,
    rightKnee = 4,
};

// Eight-way direction between two screen points.
enum class Direction : int
{
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};

enum class UserGrade : int
{
    GradeA = 1,
    GradeB = 2,
    GradeC = 3,
};

enum class AttributeType : int
{
    Charm = 1,
    Score = 2,
    Mood = 3,
};

// What the speed dialog before a level offers (the A/B value CurSpeedType).
enum class BeginSpeedType : int
{
    Default = 0,
    Speed_1_5 = 1,
    Speed_2 = 2,
    Speed_Change = 3,
};

// How a shop item is unlocked.
enum class ClothesCostType : int
{
    Free = 0,
    Coin = 1,
    Level = 2,
    Ad = 100,
};

// Dressing-room wardrobe kinds.
enum class DressClothesType : int
{
    Clothes = 0,
    Shoes = 1,
};

// Self-promotion module kinds.
enum class AdModuleEnum : int
{
    None = 0,
    LuckySpin = 1,
    NineBox = 2,
    Scratch = 3,
    BigBox = 4,
    OpenChest = 5,
};

}  // namespace Mirova
