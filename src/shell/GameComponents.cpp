/*
 * Enters the framework's and the game's types in two shared registries, in a single straight pass.
 * Framework components go first, then the game's own, added to the component registry by type
 * alone. Two steps inside that run are handed to other code: the characters' animator controller
 * and the UI form components. The procedures come last and go to a separate registry under
 * hand-written names. The pass has to be complete before a scene or template that names one of
 * these types is loaded.
 */
#include "shell/GameComponents.h"

#include "ads/RadicalRewardedAdsUI.h"
#include "ads/VideoPlayerUI.h"
#include "analytics/BridgeHelper.h"
#include "contest/LeaderBoardUI.h"
#include "contest/OlympicUI.h"
#include "contest/RankCell.h"
#include "contest/SportCell.h"
#include "gameplay/ChangePattern.h"
#include "gameplay/CharacterBase.h"
#include "gameplay/DressRoomManager.h"
#include "gameplay/DressShoes.h"
#include "gameplay/DressingObject.h"
#include "gameplay/EasyInput.h"
#include "gameplay/Enemy.h"
#include "gameplay/FlatClothes.h"
#include "gameplay/InputManager.h"
#include "gameplay/LevelEnd.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "gameplay/RefereeSign.h"
#include "gameplay/ShoeBox.h"
#include "gameplay/ShoesInfo.h"
#include "gameplay/TotalSigns.h"
#include "gameplay/Wardrobe.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/FrameworkRegistration.h"
#include "platform/framework/ProcedureRegistry.h"
#include "resources/ActivatablePoolPrefabBase.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AutoDestroy.h"
#include "resources/PoolPrefabBase.h"
#include "resources/PrefabPoolManager.h"
#include "rewards/ScratchCardUI.h"
#include "rewards/ScratchCell.h"
#include "rewards/ScratchGuideHand.h"
#include "rewards/LuckSpinUI.h"
#include "rewards/LuckSpinUITest.h"
#include "rewards/SpinCell.h"
#include "rewards/SpinCellTest.h"
#include "rewards/BigTreasureUI.h"
#include "rewards/Chest9UI.h"
#include "rewards/ChestCell.h"
#include "rewards/OpenChestDialog.h"
#include "rewards/TreasureChest9UI.h"
#include "rewards/TreasureChest9UITest.h"
#include "screens/AttributeButton.h"
#include "screens/AttributeUI.h"
#include "screens/ComboProgressUI.h"
#include "screens/CurrencyCell.h"
#include "screens/CurrencyGroup.h"
#include "screens/EmojiIcon.h"
#include "screens/ExtraRewardDialog.h"
#include "screens/FailDialog.h"
#include "screens/GameProcess.h"
#include "screens/GamePropItem.h"
#include "screens/GamePropsInnerUI.h"
#include "screens/GeneralRewardDialog.h"
#include "screens/LightBallEffect.h"
#include "screens/PrepareFightDialog.h"
#include "screens/SmileIcon.h"
#include "screens/SuccessDialog.h"
#include "screens/TitleText.h"
#include "screens/UIMainForm.h"
#include "screens/UnlockClothesDialog.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/GameEntry.h"
#include "shell/ProcedureCatwalk.h"
#include "shell/ProcedureChangeScene.h"
#include "shell/ProcedureDressroom.h"
#include "shell/ProcedureLaunch.h"
#include "shell/ProcedurePreload.h"
#include "shop/ChangeShoesButton.h"
#include "shop/DressingRoomUI.h"
#include "shop/DressingUnlockButton.h"
#include "shop/ShopCell.h"
#include "shop/ShopUI.h"
#include "shop/ClothesDebugUI.h"
#include "shop/RandomShoesUI.h"
#include "ui/UIFormComponents.h"

namespace Mirova
{

// Keeps no flag that it has already run: a second call goes through every registration again.
// Repeating it is harmless only as long as the registries and the helpers called here accept the
// same type twice, so a step added here must tolerate that too.
void RegisterGameComponents()
{
    // The framework keeps its own list of types, so one call to this function covers both sets and
    // callers need not register the framework separately.
    Framework::RegisterFrameworkComponents();
    // Bound by reference, so the registrations below land in the shared registry and not in a
    // local copy.
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    // The type is the only thing passed; no name is given, unlike the procedures at the end. A new
    // component needs its declaration among the includes and a line in this run.
    registry.Register<GameEntry>();
    registry.Register<BuiltinDataComponent>();
    registry.Register<BridgeHelper>();
    registry.Register<AssetResourceComponent>();
    registry.Register<InputManager>();
    registry.Register<EasyInput>();
    registry.Register<PlayerManager>();
    registry.Register<ChangePattern>();
    registry.Register<LevelEnd>();
    registry.Register<TotalSigns>();
    registry.Register<RefereeSign>();
    registry.Register<ComboProgressUI>();
    registry.Register<GameProcess>();
    // The main form and its parts.
    registry.Register<UIMainForm>();
    registry.Register<TitleText>();
    registry.Register<ChangeShoesButton>();
    registry.Register<DressingRoomUI>();
    registry.Register<DressingUnlockButton>();
    registry.Register<ShopCell>();
    registry.Register<ShopUI>();
    registry.Register<RandomShoesUI>();
    // The include list has no header named after this type, nor after ClothesDebugButton below;
    // their declarations arrive through other included headers. Removing an include that seems
    // unneeded can therefore break these lines.
    registry.Register<RandomShoesButton>();
    registry.Register<ClothesDebugUI>();
    registry.Register<ClothesDebugButton>();
    registry.Register<GamePropsInnerUI>();
    registry.Register<GamePropItem>();
    registry.Register<AttributeUI>();
    registry.Register<AttributeButton>();
    registry.Register<PrepareFightDialog>();
    registry.Register<RadicalRewardedAdsUI>();
    registry.Register<VideoPlayerUI>();
    // The level's result dialogs.
    registry.Register<SuccessDialog>();
    registry.Register<FailDialog>();
    registry.Register<UnlockClothesDialog>();
    // The chest mini-games.
    registry.Register<Chest9UI>();
    // Also declared by a header that does not carry its name. No build condition or flag guards
    // the Test types here or among the spins, so they are registered along with the rest.
    registry.Register<Chest9UITest>();
    registry.Register<TreasureChest9UI>();
    registry.Register<TreasureChest9UITest>();
    registry.Register<ChestCell>();
    registry.Register<OpenChestDialog>();
    registry.Register<BigTreasureUI>();
    // The leaderboard and its rows.
    registry.Register<LeaderBoardUI>();
    registry.Register<RankCell>();
    // The leaderboard group ends above; from here to the animator step come the dressing and
    // character types.
    registry.Register<DressRoomManager>();
    registry.Register<Wardrobe>();
    registry.Register<ShoeBox>();
    registry.Register<DressingObject>();
    registry.Register<CharacterBase>();
    registry.Register<Player>();
    registry.Register<Enemy>();
    registry.Register<ShoesInfo>();
    // Not a component registration: a static call without the registry as argument, so
    // CharacterBase itself decides where its controller is recorded.
    CharacterBase::RegisterAnimatorController();
    // Object pools and their pooled objects.
    registry.Register<PrefabPoolManager>();
    registry.Register<AutoDestroy>();
    registry.Register<PoolPrefabBase>();
    registry.Register<ActivatablePoolPrefabBase>();
    registry.Register<SmileIcon>();
    registry.Register<EmojiIcon>();
    registry.Register<LightBallEffect>();
    registry.Register<FlatClothes>();
    registry.Register<DressShoes>();
    // The contest list, the contest offer, the reward popup and the coin display.
    registry.Register<OlympicUI>();
    registry.Register<SportCell>();
    registry.Register<ExtraRewardDialog>();
    registry.Register<GeneralRewardDialog>();
    registry.Register<ScratchCardUI>();
    registry.Register<ScratchCell>();
    registry.Register<ScratchGuideHand>();
    registry.Register<CurrencyCell>();
    registry.Register<CurrencyGroup>();
    // The lucky spins and their segments.
    registry.Register<LuckSpinUI>();
    registry.Register<LuckSpinUITest>();
    registry.Register<SpinCell>();
    registry.Register<SpinCellTest>();
    // Further form components are listed inside this helper, so look there as well before
    // concluding that a form type is not registered.
    RegisterUIFormComponents();

    // The start scene names these in its procedure service.
    Framework::ProcedureRegistry& procedures = Framework::ProcedureRegistry::Instance();
    // The name is a separate string, not taken from the type, and must match what the start scene
    // writes. Renaming the class leaves the string alone, so existing scenes still find the
    // procedure; changing the string means changing the scene too.
    procedures.Register<ProcedureLaunch>("ProcedureLaunch");
    procedures.Register<ProcedurePreload>("ProcedurePreload");
    procedures.Register<ProcedureChangeScene>("ProcedureChangeScene");
    procedures.Register<ProcedureCatwalk>("ProcedureCatwalk");
    // Written with a small r, unlike DressRoomManager above; mind the difference when naming it in
    // a scene file.
    procedures.Register<ProcedureDressroom>("ProcedureDressroom");
}

}  // namespace Mirova
