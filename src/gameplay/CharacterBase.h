// CharacterBase: a dressable model (the player's, the rival, the dressing room's). Every
// wearable piece is already a hidden child of the model's template and is only shown or
// hidden by name; eyebrow and eye materials and the three particle effects are the only things
// loaded, each effect once per model. Motions are driven through integer parameters set on
// every animator below the model. Depends on the body-part table, the asset table (effects and
// materials through UIExtension) and the user proxy (the selected skin).
//
// Layout below the model's root: "Player" (the figure, with the animators), "Player/<ObjectName>"
// (one object per wearable piece), "Player/Body/Gbody1" and ".../Gbody2" (body variants, each
// with a MeshRenderer and optionally a ShoesInfo), ".../Ghead1" (the default head) and
// ".../eyebrow" (the eyebrow mesh).
//
// Template fields: "baseSpeed" (float), "hitParts" (object paths, in HitPart order).
// A piece whose object is missing is a data error: it is logged and the piece is skipped
// (nothing is hidden, shown or changed for it).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/Enums.h"

namespace Engine
{
class Animator;
class Material;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class DRBodyParts;

class CharacterBase : public Engine::Component
{
    MIROVA_COMPONENT(CharacterBase)

public:
    static constexpr std::string_view PiecesPath = "Player/";
    static constexpr std::string_view EyebrowPath = "Player/Body/eyebrow";
    static constexpr std::string_view Body1Path = "Player/Body/Gbody1";
    static constexpr std::string_view Body2Path = "Player/Body/Gbody2";
    static constexpr std::string_view HeadPath = "Player/Body/Ghead1";
    static constexpr int DefaultPantsId = 333;
    static constexpr int ChangeClothesEffectAssetId = 12007;
    static constexpr int HitEffectAssetId = 12008;
    static constexpr int MagicHitEffectAssetId = 12009;
    static constexpr int StarEffectAssetId = 12010;
    // The walking step per physics step at animation speed 1.
    static constexpr float StepPerSpeed = 0.03f;
    // Where the magic hit appears, in the space of hitParts[0].
    static constexpr Engine::Vector3 MagicHitOffset{-0.021f, 0.055f, 0.106f};
    // The animator controller the model templates name; its states are "idle", "walk", "pose",
    // "kick", "hit" and "dance/<DanceMove name>", chosen by "MotionType" and "DanceMove".
    static constexpr const char* AnimatorControllerName = "Character";

    // Registers the rule of the "Character" animator controller. Idempotent.
    static void RegisterAnimatorController();
    // "idle", "walk", "pose", "kick", "hit", "dance"; null for a value outside the enumeration.
    static const char* MotionName(PlayerMotion motion);

    void VisitFields(Engine::FieldVisitor& v) override;

    // One walking step: moves the model by (0, 0, baseSpeed) in world space.
    void OnUpdate();
    void ChangeState(PlayerMotion motion);
    // "DanceMove" := a random integer in [1, dance_max).
    void RandomDance();
    // kick when `attack`, hit otherwise; then "AttackType" := attckType.
    void Attack(bool attack, int attckType);
    // -1 or the current walk type change nothing; otherwise "WalkType" is set and
    // "ChangeWalkState" fired.
    void ChangeWalkType(int walkType);
    // Puts a piece on.
    void Change(const DRBodyParts& b, bool effect);

    // By item id (the first row, in table order, whose BelongItem it is).
    void ChangeBody(int itemId);
    void ChangeSkin(int itemId);
    void ChangeEyebrow(int itemId);
    void ChangeEye(int itemId);
    void ChangeSuit(int itemId);
    // By body-part row id.
    void ChangeHair(int unitId);

    void PlayEffect();
    void PlayStarEffect();
    void PlayHitEffect(int hit, int attackType);

    void PauseAnimation();
    // Speed 1, whatever the speed before the pause was.
    void PlayAnimation();
    // Animation speed s, walking step StepPerSpeed * s.
    void ChangeSpeed(float s);
    void PlayAnimationByName(const std::string& name);

    // The shown object of a slot, or null.
    Engine::SceneObject* GetShownPiece(ClothesType type) const;
    // The body variant shown now ("Player/Body/Gbody1" or "Gbody2"), or null.
    Engine::SceneObject* GetShownBodyVariant() const;

    std::vector<Engine::Ref<Engine::SceneObject>> hitParts;
    float baseSpeed = 0.1f;
    PlayerMotion currentMotion = PlayerMotion::idle;
    int currentWalkType = 0;
    bool shouldHideDecoration = false;
    bool hasPants = false;
    std::map<ClothesType, Engine::Ref<Engine::SceneObject>> activeClothes;
    Engine::Ref<Engine::SceneObject> changeClothesEffect;
    Engine::Ref<Engine::SceneObject> starEffect;
    Engine::Ref<Engine::SceneObject> hitEffect;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    int currentSuitId = 0;

protected:
    void Awake() override;

private:
    void CollectAnimators();
    template <class F>
    void ForEachAnimator(F&& call);
    void SetInteger(const std::string& name, int value);
    Engine::SceneObject* FindBelow(std::string_view path) const;
    // The effect made from `assetId` under `parent`, or a restart of `effect` when it exists.
    void PlayOrCreate(Engine::Ref<Engine::SceneObject>& effect, int assetId);
    void PutOnEyebrow(const DRBodyParts& b);
    // False when the piece's object is missing (logged).
    bool PutOnPiece(const DRBodyParts& b, ClothesType type);
    void SelectBodyVariant(bool secondVariant);

    bool m_AnimatorsCollected = false;
};

}  // namespace Mirova
