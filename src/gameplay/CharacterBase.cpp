/*
 * Dresses and animates one model: body-part rows are looked up in the loaded table, the child
 * objects they name are shown or hidden, and motions go out as parameters to the animators below
 * the model. Most calls that take an id resolve it to a row and pass it to Change, which branches
 * on the slot and then sets the walk type. activeClothes, hasPants, shouldHideDecoration and
 * currentMotion carry over from call to call, so the order in which pieces are put on matters.
 * Failed lookups are mostly logged and end the call instead of throwing.
 */
#include "gameplay/CharacterBase.h"

#include <fmt/format.h>

#include <charconv>

#include "data/rows/DRBodyParts.h"
#include "gameplay/ShoesInfo.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/DataTable.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"
#include "util/ColorTool.h"

namespace Mirova
{
namespace
{
// A missing table service and a table that is not loaded both end in null, so callers need a
// single check. The log line is written here, with who naming the calling method.
const Framework::DataTable<DRBodyParts>* BodyPartsTable(std::string_view who)
{
    auto* tables = UIExtension::FindService(GameEntry::DataTable);
    const Framework::DataTable<DRBodyParts>* table = tables ? tables->GetDataTable<DRBodyParts>() : nullptr;
    if (!table)
        Engine::Log::Error(fmt::format("{0}: the BodyParts table is not loaded; nothing changed.", who));
    return table;
}

// The first row, in table order, that belongs to the item; null (logged) when there is none.
const DRBodyParts* RowOfItem(int itemId, std::string_view who)
{
    const auto* table = BodyPartsTable(who);
    if (!table)
        return nullptr;
    const DRBodyParts* row =
        table->GetDataRow([itemId](const DRBodyParts& r) { return r.BelongItem == itemId; });
    if (!row)
        Engine::Log::Warning(
            fmt::format("{0}: no body part belongs to item {1}; nothing changed.", who, itemId));
    return row;
}

// The material asset a row names by id (eyebrows, eyes); null (logged) when it does not load.
std::shared_ptr<Engine::Material> MaterialOfRow(const DRBodyParts& row, std::string_view who)
{
    int assetId = 0;
    const std::string& text = row.ObjectName;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), assetId);
    // The whole text has to be a number. "12a" parses as 12 but stops before the "a", so end falls
    // short and the row is refused; an empty text or a value too large for int is refused through
    // ec.
    if (ec != std::errc() || end != text.data() + text.size())
    {
        Engine::Log::Error(fmt::format("{0}: body part {1} should name a material asset id, not '{2}'.", who,
                                       row.Id(), text));
        return nullptr;
    }
    auto asset = UIExtension::LoadAssetSync<Engine::MaterialAsset>(assetId);
    if (!asset || !asset->GetMaterial())
    {
        Engine::Log::Warning(
            fmt::format("{0}: material {1} of body part {2} did not load; kept the current one.", who,
                        assetId, row.Id()));
        return nullptr;
    }
    return asset->GetMaterial();
}

// A null object gives null without a log line, so callers can pass the result of a search straight
// in. Only an object that exists but lacks the renderer is logged.
Engine::MeshRenderer* RendererOf(Engine::SceneObject* object, std::string_view who)
{
    Engine::MeshRenderer* renderer = object ? object->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (object && !renderer)
        Engine::Log::Error(fmt::format("{0}: '{1}' has no MeshRenderer.", who, object->GetPath()));
    return renderer;
}

// The animator state of a dance move, "dance/<move>"; null for no move.
const char* DanceStateName(int move)
{
    switch (static_cast<DanceMove>(move))
    {
        case DanceMove::dance:
            return "dance/dance";
        case DanceMove::dance_hiphop1:
            return "dance/dance_hiphop1";
        case DanceMove::dance_hiphop2:
            return "dance/dance_hiphop2";
        case DanceMove::dance_house:
            return "dance/dance_house";
        case DanceMove::dance_samba:
            return "dance/dance_samba";
        case DanceMove::dance_wavehip:
            return "dance/dance_wavehip";
        // The exclusive upper bound used by RandomDance, not a move, so it ends in null like any
        // number outside the enumeration.
        case DanceMove::dance_max:
            break;
    }
    return nullptr;
}

// Maps the animator's parameters to a state name. DanceMove counts only while MotionType is dance;
// an unknown move falls back to "dance" and an unknown motion to "idle". The returned view points
// at string literals, so it stays valid after the call.
std::string_view CharacterState(const Engine::Animator& animator)
{
    const auto motion = static_cast<PlayerMotion>(animator.GetInteger("MotionType"));
    if (motion == PlayerMotion::dance)
    {
        const char* move = DanceStateName(animator.GetInteger("DanceMove"));
        return move ? move : "dance";
    }
    const char* name = CharacterBase::MotionName(motion);
    return name ? name : "idle";
}
}  // namespace

const char* CharacterBase::MotionName(PlayerMotion motion)
{
    switch (motion)
    {
        case PlayerMotion::idle:
            return "idle";
        case PlayerMotion::walk:
            return "walk";
        case PlayerMotion::pose:
            return "pose";
        case PlayerMotion::kick:
            return "kick";
        case PlayerMotion::hit:
            return "hit";
        case PlayerMotion::dance:
            return "dance";
    }
    return nullptr;
}

void CharacterBase::RegisterAnimatorController()
{
    if (!Engine::Animator::HasController(AnimatorControllerName))
        Engine::Animator::RegisterController(AnimatorControllerName, CharacterState);
}

void CharacterBase::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("baseSpeed", baseSpeed);
    v.Field("hitParts", hitParts);
}

void CharacterBase::Awake()
{
    CollectAnimators();
}

void CharacterBase::CollectAnimators()
{
    // Set before the search, so a model without animators is not searched again on each call. The
    // list is replaced, not extended, so Awake running after an early ForEachAnimator adds no
    // duplicates.
    m_AnimatorsCollected = true;
    std::vector<Engine::Animator*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    animators.assign(found.begin(), found.end());
}

template <class F>
void CharacterBase::ForEachAnimator(F&& call)
{
    // A model asked to move before it was ever active has not collected its animators yet.
    if (!m_AnimatorsCollected)
        CollectAnimators();
    for (const auto& animator : animators)
        if (Engine::Animator* a = animator.Get())
            call(*a);
}

void CharacterBase::SetInteger(const std::string& name, int value)
{
    ForEachAnimator([&](Engine::Animator& a) { a.SetInteger(name, value); });
}

Engine::SceneObject* CharacterBase::FindBelow(std::string_view path) const
{
    return GetSceneObject().Find(path);
}

void CharacterBase::OnUpdate()
{
    // baseSpeed is a distance per call and is not scaled by elapsed time, so the rate at which
    // OnUpdate is called sets the walking pace.
    GetTransform().Translate({0, 0, baseSpeed}, true);
}

void CharacterBase::ChangeSpeed(float s)
{
    ForEachAnimator([s](Engine::Animator& a) { a.SetSpeed(s); });
    // Keeps the feet and the ground in step: s = 2 gives 0.03 * 2 = 0.06 per call, and s = 0 stops
    // both. This overwrites the baseSpeed read from the template.
    baseSpeed = StepPerSpeed * s;
}

void CharacterBase::PauseAnimation()
{
    ForEachAnimator([](Engine::Animator& a) { a.SetSpeed(0); });
}

void CharacterBase::PlayAnimation()
{
    // baseSpeed is not touched here or in PauseAnimation. After ChangeSpeed(2), a pause and this
    // call, the animators run at 1 while the step is still 0.06.
    ForEachAnimator([](Engine::Animator& a) { a.SetSpeed(1); });
}

void CharacterBase::PlayAnimationByName(const std::string& name)
{
    ForEachAnimator([&name](Engine::Animator& a) { a.CrossFade(name, 0); });
}

void CharacterBase::ChangeState(PlayerMotion motion)
{
    // Asking for the current motion does nothing, so a second dance request in a row does not pick
    // a new move; RandomDance has to be called for that.
    if (motion == currentMotion)
        return;
    // Runs only on a change to idle from another motion. A decoration put on while the model is
    // already idle therefore stays shown.
    if (motion == PlayerMotion::idle && shouldHideDecoration)
        if (Engine::SceneObject* decoration = GetShownPiece(ClothesType::Decorations))
            decoration->SetActive(false);
    currentMotion = motion;
    SetInteger("MotionType", static_cast<int>(motion));
    if (motion == PlayerMotion::dance)
        RandomDance();
}

void CharacterBase::RandomDance()
{
    SetInteger("DanceMove", GetWorld().GetRandom().Range(static_cast<int>(DanceMove::dance),
                                                         static_cast<int>(DanceMove::dance_max)));
}

void CharacterBase::Attack(bool attack, int attckType)
{
    ChangeState(attack ? PlayerMotion::kick : PlayerMotion::hit);
    // Written even when ChangeState returned early, so a second kick in a row can still carry
    // another attack type.
    SetInteger("AttackType", attckType);
}

void CharacterBase::ChangeWalkType(int walkType)
{
    // A row with -1 leaves the walk set by an earlier piece. currentWalkType starts at 0, so walk
    // type 0 sends nothing to a fresh model.
    if (walkType == -1 || walkType == currentWalkType)
        return;
    currentWalkType = walkType;
    SetInteger("WalkType", walkType);
    ForEachAnimator([](Engine::Animator& a) { a.SetTrigger("ChangeWalkState"); });
}

Engine::SceneObject* CharacterBase::GetShownPiece(ClothesType type) const
{
    auto it = activeClothes.find(type);
    Engine::SceneObject* piece = it == activeClothes.end() ? nullptr : it->second.Get();
    // A hidden piece keeps its entry in activeClothes, for instance after ChangeSuit or a top with
    // NoPants, so the entry alone does not mean it is worn; the active flag decides.
    return piece && piece->IsActiveSelf() ? piece : nullptr;
}

Engine::SceneObject* CharacterBase::GetShownBodyVariant() const
{
    // Should both variants be active, the first one wins.
    for (std::string_view path : {Body1Path, Body2Path})
        if (Engine::SceneObject* variant = FindBelow(path); variant && variant->IsActiveSelf())
            return variant;
    return nullptr;
}

void CharacterBase::Change(const DRBodyParts& b, bool effect)
{
    // Plays before the row is examined, so the effect appears even when the piece turns out to be
    // missing.
    if (effect)
        PlayEffect();
    // A Skin row shows no object and only its walk type applies here; its colour is applied by
    // ChangeSkin.
    const auto type = static_cast<ClothesType>(b.BodyPartType);
    if (type == ClothesType::Eyebrow)
    {
        if (!FindBelow(EyebrowPath))
            return;  // a model without eyebrows keeps its walk as well
        PutOnEyebrow(b);
    }
    else if (type != ClothesType::Skin)
    {
        if (!PutOnPiece(b, type))
            return;
        if (type == ClothesType::Shoes)
            SelectBodyVariant(b.SelectBody2);
        else if (type == ClothesType::Decorations)
            shouldHideDecoration = b.HideWhenFinish;
    }
    ChangeWalkType(b.WalkType);
}

// The eyebrow object must exist, which Change checks before calling. The eyebrow is not entered in
// activeClothes, so ChangeSuit does not hide it. When the material fails to load, the eyebrow is
// still shown with its current one.
void CharacterBase::PutOnEyebrow(const DRBodyParts& b)
{
    Engine::SceneObject* eyebrow = FindBelow(EyebrowPath);
    eyebrow->SetActive(true);
    Engine::MeshRenderer* renderer = RendererOf(eyebrow, "CharacterBase.Change");
    if (!renderer)
        return;
    if (auto material = MaterialOfRow(b, "CharacterBase.Change"))
        renderer->SetSharedMaterial(std::move(material));
}

bool CharacterBase::PutOnPiece(const DRBodyParts& b, ClothesType type)
{
    Engine::SceneObject* piece = FindBelow(std::string(PiecesPath) + b.ObjectName);
    if (!piece)
    {
        Engine::Log::Error(
            fmt::format("CharacterBase.Change: body part {0} names '{1}', but '{2}' has no object '{3}{1}'; "
                        "the piece is skipped.",
                        b.Id(), b.ObjectName, GetSceneObject().GetName(), PiecesPath));
        return false;
    }
    // The old piece is hidden before the new one is shown. Both can be the same object when a
    // piece is put on again, and the reverse order would leave it hidden.
    if (Engine::SceneObject* shown = GetShownPiece(type))
        shown->SetActive(false);
    activeClothes[type] = piece;
    piece->SetActive(true);

    if (type == ClothesType::Pants)
    {
        hasPants = true;
    }
    else if (type == ClothesType::Clothes && b.NoPants)
    {
        if (hasPants)
        {
            if (Engine::SceneObject* pants = GetShownPiece(ClothesType::Pants))
                pants->SetActive(false);
            // Cleared so that the next top without NoPants brings trousers back. Those are the
            // default ones, not the pair hidden here.
            hasPants = false;
        }
    }
    else if (type == ClothesType::Clothes && !hasPants)
    {
        // The nested Change reaches the Pants branch, which sets hasPants and goes no deeper. It
        // also applies the trousers' walk type first; the outer Change then applies that of the
        // top, which wins unless it is -1.
        const auto* table = BodyPartsTable("CharacterBase.Change");
        const DRBodyParts* defaultPants = table ? table->GetDataRow(DefaultPantsId) : nullptr;
        if (defaultPants)
            Change(*defaultPants, false);
        else if (table)
            Engine::Log::Error(fmt::format(
                "CharacterBase.Change: the default trousers (body part {0}) are missing; the model has none.",
                DefaultPantsId));
    }
    return true;
}

void CharacterBase::SelectBodyVariant(bool secondVariant)
{
    Engine::SceneObject* body1 = FindBelow(Body1Path);
    Engine::SceneObject* body2 = FindBelow(Body2Path);
    if (!body1 || !body2)
    {
        Engine::Log::Error(
            fmt::format("CharacterBase.Change: '{0}' lacks '{1}' or '{2}'; the body is left as it is.",
                        GetSceneObject().GetName(), Body1Path, Body2Path));
        return;
    }
    Engine::SceneObject* shown = secondVariant ? body2 : body1;
    (secondVariant ? body1 : body2)->SetActive(false);
    shown->SetActive(true);
    const ShoesInfo* info = shown->GetComponent<ShoesInfo>();
    Engine::Vector3 position = GetTransform().GetPosition();
    // The height replaces y instead of being added to it, so changes do not pile up: going from
    // shoes of height 0.1 to 0.05 leaves y at 0.05, and a variant without ShoesInfo puts it at 0.
    position.y = info ? info->shoesHeight : 0.0f;
    GetTransform().SetPosition(position);
}

void CharacterBase::ChangeBody(int itemId)
{
    const DRBodyParts* row = RowOfItem(itemId, "CharacterBase.ChangeBody");
    if (!row)
        return;
    if (Engine::SceneObject* head = FindBelow(HeadPath))
        head->SetActive(false);
    Change(*row, false);
    // The skin comes after Change because ChangeSkin colours the body piece shown at that moment;
    // done earlier, it would colour the piece about to be replaced.
    if (UserProxy* user = ProxyManager::UserProxy())
        ChangeSkin(user->SelectingSkin());
    else
        Engine::Log::Warning(
            "CharacterBase.ChangeBody: no user proxy to read the selected skin from; skin left as it is.");
}

void CharacterBase::ChangeSkin(int itemId)
{
    constexpr std::string_view who = "CharacterBase.ChangeSkin";
    const DRBodyParts* row = RowOfItem(itemId, who);
    if (!row)
        return;
    // In a skin row ObjectName holds a hex colour, not the name of a child object.
    const Engine::Color color = ColorTool::HexToColor(row->ObjectName);
    // Both variants share one set of copies, so the skin follows a switch of variant.
    if (Engine::MeshRenderer* body1 = RendererOf(FindBelow(Body1Path), who))
    {
        const Engine::MeshRenderer::MaterialList& own = body1->GetMaterials();
        // Sharing the list before colouring is enough: both renderers then hold the same material
        // objects, so the one SetColor below shows on both.
        if (Engine::MeshRenderer* body2 = RendererOf(FindBelow(Body2Path), who))
            body2->SetSharedMaterials(own);
        if (!own.empty() && own.front())
            own.front()->SetColor(color);
    }
    Engine::SceneObject* bodyPiece = GetShownPiece(ClothesType::Body);
    if (!bodyPiece)
    {
        Engine::Log::Warning(
            fmt::format("{0}: no body piece is shown; only the base body took skin {1}.", who, itemId));
        return;
    }
    if (Engine::MeshRenderer* renderer = RendererOf(bodyPiece, who))
    {
        // Only the first material takes the skin colour. Index 1 of the body piece is the eye, set
        // by ChangeEye, and must keep its own.
        const auto& own = renderer->GetMaterials();
        if (!own.empty() && own.front())
            own.front()->SetColor(color);
    }
}

void CharacterBase::ChangeEyebrow(int itemId)
{
    if (const DRBodyParts* row = RowOfItem(itemId, "CharacterBase.ChangeEyebrow"))
        Change(*row, false);
}

void CharacterBase::ChangeHair(int unitId)
{
    const auto* table = BodyPartsTable("CharacterBase.ChangeHair");
    // An id without a row is ignored silently; only a missing table is logged, unlike the lookups
    // by item id.
    if (const DRBodyParts* row = table ? table->GetDataRow(unitId) : nullptr)
        Change(*row, false);
}

void CharacterBase::ChangeEye(int itemId)
{
    constexpr std::string_view who = "CharacterBase.ChangeEye";
    const DRBodyParts* row = RowOfItem(itemId, who);
    if (!row)
        return;
    Engine::SceneObject* bodyPiece = GetShownPiece(ClothesType::Body);
    if (!bodyPiece)
    {
        Engine::Log::Warning(fmt::format("{0}: no body piece is shown to take eye {1}.", who, itemId));
        return;
    }
    Engine::MeshRenderer* renderer = RendererOf(bodyPiece, who);
    if (!renderer)
        return;
    if (renderer->GetMaterialCount() < 2)
    {
        Engine::Log::Error(
            fmt::format("{0}: '{1}' has no eye material (index 1).", who, bodyPiece->GetPath()));
        return;
    }
    auto eye = MaterialOfRow(*row, who);
    if (!eye)
        return;
    Engine::MeshRenderer::MaterialList copies;
    // The whole list is replaced below, so the other slots have to be carried over. Null entries
    // are kept as null, which holds every index in place and the eye at 1.
    for (const auto& material : renderer->GetSharedMaterials())
        copies.push_back(material ? std::make_shared<Engine::Material>(*material) : nullptr);
    copies[1] = eye;
    renderer->SetSharedMaterials(std::move(copies));
    // The drawn eyes take their colour from an object of their own beside the body pieces.
    if (Engine::SceneObject* eyes = FindBelow("Player/Body/eyes"))
        if (auto* eyesRenderer = eyes->GetComponent<Engine::MeshRenderer>())
            eyesRenderer->SetSharedMaterial(std::make_shared<Engine::Material>(*eye));
}

void CharacterBase::ChangeSuit(int itemId)
{
    // The same suit id returns at once, even if single pieces were changed in between.
    if (itemId == currentSuitId)
        return;
    currentSuitId = itemId;
    for (const auto& [type, piece] : activeClothes)
        if (Engine::SceneObject* object = piece.Get())
            object->SetActive(false);
    // Nothing is worn now, trousers included: a suit with a plain top and no trousers of its
    // own gets the default ones.
    hasPants = false;
    const auto* table = BodyPartsTable("CharacterBase.ChangeSuit");
    if (!table)
        return;
    bool walks = false;
    // All rows of the item are put on, not just the first. If a plain top comes before the suit's
    // own trousers, the default pair goes on first and is then hidden when PutOnPiece reaches the
    // Pants row.
    for (const DRBodyParts* row :
         table->GetDataRows([itemId](const DRBodyParts& r) { return r.BelongItem == itemId; }))
    {
        Change(*row, false);
        if (static_cast<ClothesType>(row->BodyPartType) == ClothesType::Decorations && row->WalkType > 0)
            walks = true;
    }
    // Only a decoration with a walk type above 0 makes the model walk. Coming last, a change from
    // walk to idle also hides a decoration just put on whose row has HideWhenFinish.
    ChangeState(walks ? PlayerMotion::walk : PlayerMotion::idle);
}

void CharacterBase::PlayOrCreate(Engine::Ref<Engine::SceneObject>& effect, int assetId)
{
    if (Engine::SceneObject* existing = effect.Get())
    {
        std::vector<Engine::ParticleSystem*> systems;
        existing->GetComponentsInChildren(systems, true);
        for (Engine::ParticleSystem* system : systems)
        {
            // Clearing first removes particles left from the previous run, so they do not mix with
            // the new one.
            system->Clear(false);
            system->Play(false);
        }
        return;
    }
    // A failed load leaves the reference empty, so the next call tries again.
    effect = UIExtension::InstantiateSync(assetId, GetSceneObject());
    if (!effect)
        Engine::Log::Warning(
            fmt::format("CharacterBase: effect {0} did not load; the model goes on without it.", assetId));
}

void CharacterBase::PlayEffect()
{
    PlayOrCreate(changeClothesEffect, ChangeClothesEffectAssetId);
}

void CharacterBase::PlayStarEffect()
{
    PlayOrCreate(starEffect, StarEffectAssetId);
}

void CharacterBase::PlayHitEffect(int hit, int attackType)
{
    if (Engine::SceneObject* existing = hitEffect.Get())
    {
        // Switched off and on again because activating an object that is already active would
        // change nothing.
        existing->SetActive(false);
        existing->SetActive(true);
    }
    else
    {
        hitEffect = UIExtension::InstantiateSync(HitEffectAssetId, GetSceneObject());
        if (!hitEffect)
            Engine::Log::Warning(fmt::format(
                "CharacterBase: effect {0} did not load; the model goes on without it.", HitEffectAssetId));
    }
    // With three hit parts, 0 to 2 are accepted, while -1 and 3 give no part and leave the effect
    // where it is. The sign is tested first because the cast would turn -1 into a huge index.
    Engine::SceneObject* part =
        hit >= 0 && static_cast<std::size_t>(hit) < hitParts.size() ? hitParts[hit].Get() : nullptr;
    if (part && hitEffect)
        hitEffect->GetTransform().SetPosition(part->GetTransform().GetPosition());
    if (attackType != static_cast<int>(AttackType::magic))
        return;
    Engine::SceneObject* hand = hitParts.empty() ? nullptr : hitParts.front().Get();
    if (!hand)
    {
        Engine::Log::Error(
            fmt::format("CharacterBase.PlayHitEffect: '{0}' has no hit point {1}; no magic hit shown.",
                        GetSceneObject().GetName(), static_cast<int>(HitPart::rightHand)));
        return;
    }
    // Made anew for each magic hit and not kept in a field, unlike the other effects. It hangs
    // below the first hit part whatever hit says, so it moves with that part.
    if (Engine::SceneObject* magic = UIExtension::InstantiateSync(MagicHitEffectAssetId, *hand))
        magic->GetTransform().SetLocalPosition(MagicHitOffset);
    else
        Engine::Log::Warning(fmt::format(
            "CharacterBase: effect {0} did not load; the model goes on without it.", MagicHitEffectAssetId));
}

}  // namespace Mirova
