// Constant: the game's shared vocabulary of fixed values, grouped in nested structs (asset
// priorities, configuration keys, state-machine data keys, setting keys, fixed values and
// endpoints, scene layers, event ids). Depends on nothing above the standard library.
#pragma once

#include <string>
#include <string_view>

namespace Mirova
{

struct Constant
{
    // Higher loads first.
    struct AssetPriority
    {
        static constexpr int ConfigAsset = 100;
        static constexpr int DataTableAsset = 100;
        static constexpr int DictionaryAsset = 100;
        static constexpr int FontAsset = 50;
        static constexpr int MusicAsset = 20;
        static constexpr int SceneAsset = 0;
        static constexpr int SoundAsset = 30;
        static constexpr int UIFormAsset = 50;
        static constexpr int UISoundAsset = 30;
        static constexpr int ActorAsset = 90;
        static constexpr int HairAsset = 80;
        static constexpr int PropAsset = 70;
    };

    // Keys of the global configuration; every value is stored as text.
    struct Config
    {
        static constexpr std::string_view GameId = "Game.Id";
        static constexpr std::string_view SceneCatwalk = "Scene.Catwalk";
        static constexpr std::string_view SceneDressingRoom = "Scene.DressingRoom";
        static constexpr std::string_view DefaultCoin = "Default.Coin";
        static constexpr std::string_view DefaultSinglePartLength = "Default.SinglePartLength";
        static constexpr std::string_view DefaultLevelRewardCoin = "Default.LevelRewardCoin";
        static constexpr std::string_view DefaultSkinItem = "Default.SkinItem";
        static constexpr std::string_view DefaultBodyItem = "Default.BodyItem";
        static constexpr std::string_view DefaultEyebrowItem = "Default.EyebrowItem";
        static constexpr std::string_view DefaultAttributeLevel = "Default.AttributeLevel";
        static constexpr std::string_view DefaultHairItem = "Default.HairItem";
        static constexpr std::string_view DefaultEyeItem = "Default.EyeItem";
        static constexpr std::string_view Default_NetworkCheckLevel = "Default.NetworkCheckLevel";

        // What "Default.SinglePartLength" reads as when the configuration lacks it.
        static constexpr float DefaultSinglePartLengthWhenAbsent = 8.0f;
    };

    // Keys of the procedure state machine's data.
    struct ProcedureData
    {
        static constexpr std::string_view NextSceneId = "NextSceneId";
        static constexpr std::string_view GameMode = "GameMode";
        static constexpr std::string_view GameLevelId = "GameLevelId";
    };

    // Keys and key formats of the settings store and the preference store.
    struct Setting
    {
        static constexpr std::string_view Language = "Setting.Language";
        static constexpr std::string_view QualityLevel = "Setting.QualityLevel";
        static constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";    // {0}: sound-group name
        static constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";  // {0}: sound-group name
        static constexpr std::string_view MusicMuted = "Setting.MusicMuted";
        static constexpr std::string_view SoundMuted = "Setting.SoundMuted";
        static constexpr std::string_view UISoundMuted = "Setting.UISoundMuted";
        static constexpr std::string_view VibrationMuted = "Setting.VibrationMuted";
        static constexpr std::string_view EULA = "EULA";
        static constexpr std::string_view ABTestLaunchInterstitialVersion =
            "ABTestLaunchInterstitialVersion103";
        static constexpr std::string_view ActivateDate = "ActivateDate";
        static constexpr std::string_view ActivateVersion = "ActivateVersion";
        static constexpr std::string_view LastShowClothesItemId = "LastShowClothesItemId";
        static constexpr std::string_view UserNameKey = "UserNameKey";
        static constexpr std::string_view AppIsJumped = "AppIsJumped";
        // bool: the one free contest entry of OlympicType HasEntryFirstNoAd has been used.
        static constexpr std::string_view USE_FREE_BONUS = "USE_FREE_BONUS";

        // Fills the {0} of a key format: Format(SoundGroupMuted, "Music") is "Setting.MusicMuted".
        // A malformed format is logged and answered unchanged.
        static std::string Format(std::string_view keyFormat, std::string_view argument);
    };

    struct ConstValue
    {
        // Web pages opened by the settings dialog and the in-app web view. They are build settings:
        // the app installs them at start-up; until then they are empty (not configured).
        struct Endpoints
        {
            std::string privacyPolicy;
            std::string userAgreement;
            std::string feedback;
            std::string redeem;
        };
        static void SetEndpoints(Endpoints endpoints);
        static const std::string& URL_Privacy_Policy();
        static const std::string& URL_User_Agreement();
        static const std::string& URL_Feedback();
        static const std::string& URL_Redeem();

        static constexpr std::string_view KEY_NON_ORGANIC_CAMPAINUSER = "KEY_NON_ORGANIC_CAMPAINUSER";
        static constexpr std::string_view KEY_HAS_SHOWN_GUIDE = "KEY_HAS_SHOWN_GUIDE";
        static constexpr std::string_view KEY_SURPRISE_RANK = "KEY_SURPRISE_RANK";
        static constexpr std::string_view KEY_HAS_USED_CLOTHES = "KEY_HAS_USED_CLOTHES";
        static constexpr std::string_view KEY_HAS_UNLOCK_INIT_BEFORE = "KEY_HAS_UNLOCK_INIT_BEFORE";
        static constexpr std::string_view KEY_OLY_LEVEL = "KEY_OLY_LEVEL";

        // Rows of the sound table.
        static constexpr int KaCha_SOUND = 2002;
        static constexpr int Success_SOUND = 2003;
        static constexpr int Fail_SOUND = 2004;
        static constexpr int Kicked_SOUND = 2005;
        static constexpr int NvHeng_SOUND = 2007;

        // Body-part ids of the default top and trousers.
        static constexpr int defaultClothes1 = 258;
        static constexpr int defaultClothes2 = 259;
        static constexpr int defaultPant1 = 333;
        static constexpr int defaultPant2 = 334;

        static constexpr float PlayerSpeed = 0.03f;
    };

    // Scene layer names; each number is asked of the engine once, on first use, and is -1 (logged)
    // when the engine has no layer of that name.
    struct Layer
    {
        static constexpr std::string_view DefaultLayerName = "Default";
        static constexpr std::string_view UILayerName = "UI";
        static constexpr std::string_view SignLayerName = "Sign";
        static constexpr std::string_view UI3DLayerName = "UI3D";
        static constexpr std::string_view PlayerName = "Player";
        static constexpr std::string_view FXLayerName = "TransparentFX";

        static int DefaultLayerId();
        static int UILayerId();
        static int SignLayerId();
        static int UI3DLayerId();
        static int PlayerLayerId();
        static int FXLayerId();
    };

    // Event ids of the game's event bus (EventManager), with their argument arrays.
    struct Event
    {
        static constexpr int SceneLoadedSuccess = 200;  // SceneType of the scene being left (0 at first)
        static constexpr int SceneChangeSuccess = 201;  // scene id (int)
        static constexpr int SceneChangeUpdate = 202;   // progress (float, 0 to 1)
        static constexpr int CurrencyChange = 203;      // coins: int array {before, after}; cash: int 3
        static constexpr int LoadingProcess = 204;      // nominal progress (float)
        static constexpr int OnCampaignChecked = 205;   // none
        static constexpr int GamePropChange = 206;      // none
        static constexpr int ShopUIRefresh = 208;       // ShopToggle to show
        static constexpr int ItemCountChange = 209;     // none
        static constexpr int GetDiversionData = 210;    // the diversion data record
        static constexpr int LevelChange = 211;         // the int 3 (unread)
        static constexpr int GuiFormOpen = 300;         // form type (int, UIFormType)
        static constexpr int GuiFormClose = 301;        // form type (int, UIFormType)
        static constexpr int ApplicationStart = 302;    // none
        static constexpr int ImageLoaded = 500;         // url (string), the loaded resource
    };
};

}  // namespace Mirova
