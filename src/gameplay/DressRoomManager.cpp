/*
 * Builds the dressing room from unlocked furniture and owned outfits, and moves its camera. Waking
 * first shows the furniture, which yields the lists of places, and then fills those places with
 * pooled display objects, so the furniture step has to come first. The camera is moved by the
 * finger's drag, by the pull back into the frame and by the tweened unlock show, which give way to
 * one another through the flags dragging and movingCamera. Filling can be repeated, because it
 * empties the shelves before it starts.
 */
#include "gameplay/DressRoomManager.h"

#include <string>

#include "data/rows/DRDressRoomClothes.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "gameplay/DressShoes.h"
#include "gameplay/DressingObject.h"
#include "gameplay/EasyInput.h"
#include "gameplay/FlatClothes.h"
#include "gameplay/ShoeBox.h"
#include "gameplay/Wardrobe.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "resources/PrefabPoolManager.h"
#include "shop/DressingRoomUI.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "ui/UIExtension.h"
#include "util/TransformUtility.h"

namespace Mirova
{
namespace
{
// Leaves out empty references, since the list's size is later taken as the number of places and
// Show dereferences the chosen place without testing it.
void Append(std::vector<Engine::Ref<Engine::SceneObject>>& to,
            const std::vector<Engine::Ref<Engine::SceneObject>>& from)
{
    for (const Engine::Ref<Engine::SceneObject>& slot : from)
        if (slot)
            to.push_back(slot);
}

// The object becomes the slot's child, sitting exactly on it.
void PutInSlot(Engine::SceneObject& object, Engine::SceneObject& slot)
{
    // Parented first, because the local values below are measured from the parent. They overwrite
    // whatever pose the object came with.
    object.SetParent(&slot, false);
    Engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalEulerAngles(Engine::Vector3::Zero());
    transform.SetLocalScale(Engine::Vector3::One());
}

// Skips references whose object is already gone. The list must end up empty, because the next
// filling counts its places from zero and adds to the same list.
template <class T>
void ReturnAll(std::vector<Engine::Ref<T>>& shown)
{
    for (const Engine::Ref<T>& ref : shown)
        if (T* object = ref.Get())
            object->ReturnToPool();
    shown.clear();
}

// Long places for long pieces and for normal ones the normal places could not take.
struct ShelfCounter
{
    std::size_t longSlots = 0;
    std::size_t normalSlots = 0;
    // Each used count is also the index of the next free place in its list.
    std::size_t longUsed = 0;
    std::size_t normalUsed = 0;

    // The slot list a piece goes to, or null when it finds no place.
    template <class List>
    List* Place(bool isLong, List& longList, List& normalList) const
    {
        if (longUsed + normalUsed >= longSlots + normalSlots)
            return nullptr;
        // A long piece never falls back to a normal place, while a normal one overflows into the
        // long places. With 2 long and 3 normal places, the fourth normal piece takes a long one,
        // and after that only one more long piece fits.
        if (isLong || normalUsed >= normalSlots)
            return longUsed >= longSlots ? nullptr : &longList;
        return &normalList;
    }
};

// Picks the place before asking the pool, so nothing is spawned for a piece that has no place, and
// a failed spawn uses up no place.
template <class T>
void Show(PrefabPoolManager& pools, const DRDressRoomClothes& row, bool isLong, ShelfCounter& counter,
          const std::vector<Engine::Ref<Engine::SceneObject>>& longSlots,
          const std::vector<Engine::Ref<Engine::SceneObject>>& normalSlots,
          std::vector<Engine::Ref<T>>& longShown, std::vector<Engine::Ref<T>>& normalShown)
{
    std::vector<Engine::Ref<T>>* list = counter.Place(isLong, longShown, normalShown);
    if (!list)
        return;
    T* object = pools.Spawn<T>(row.Id());
    if (!object)
    {
        Engine::Log::Warning("DressRoomManager: no display object for dressing-room row " +
                             std::to_string(row.Id()) + "; it is not shown.");
        return;
    }
    // Place returned the address of one of the two shown lists, so comparing addresses tells which
    // slot list and which counter go with it.
    const bool toLong = list == &longShown;
    std::size_t& used = toLong ? counter.longUsed : counter.normalUsed;
    const Engine::Ref<Engine::SceneObject>& slot = (toLong ? longSlots : normalSlots)[used];
    // Counting up together with the add below keeps object i of the shown list in slot i of the
    // slot list.
    ++used;
    list->emplace_back(object);
    PutInSlot(object->GetSceneObject(), *slot);
}
}  // namespace

void DressRoomManager::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("mainCamera", mainCamera);
    v.Field("DressingObectsRoot", DressingObectsRoot);
    v.Field("maxVision", maxVision);
    v.Field("minVision", minVision);
}

void DressRoomManager::Awake()
{
    s_Instance.Reset(this);
    TransformUtility::SetScenceCamera(mainCamera.Get());
    // Set before InitClothes, which leaves the shelves empty when there is no pool manager.
    poolManager.Reset(PrefabPoolManager::Instance());
    if (EasyInput* input = EasyInput::Instance())
    {
        input->Register(this);
        // Remembered so that Clear and OnDestroy unregister only what was registered, and only
        // once between them.
        m_Registered = true;
    }
    InitObjects();
    InitClothes();
}

void DressRoomManager::OnDestroy()
{
    // The show's last callback holds a plain this and its tweens move the camera, so it must not
    // outlive the component.
    if (m_Show)
        m_Show->Kill();
    m_Show.reset();
    // Asking for the instance would make a new EasyInput while the scene is torn down.
    if (m_Registered && EasyInput::HasInstance())
        EasyInput::Instance()->UnRegister(this);
    m_Registered = false;
    // Only its own entry is removed: if another manager has woken in the meantime, that one stays
    // the instance. The scene camera below is treated the same way.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
    if (TransformUtility::GetScenceCamera() == mainCamera.Get())
        TransformUtility::SetScenceCamera(nullptr);
}

void DressRoomManager::SetDressingRoomUI(DressingRoomUI* form)
{
    dressingRoomUI.Reset(form);
}

// The furniture and the slot lists stay as they are, so InitClothes could fill the same places
// again.
void DressRoomManager::Clear()
{
    if (m_Registered && EasyInput::HasInstance())
        EasyInput::Instance()->UnRegister(this);
    m_Registered = false;
    ClearClothes();
    dressingRoomUI.Reset();
}

void DressRoomManager::InitObjects()
{
    const ShopProxy* shop = ProxyManager::ShopProxy();
    if (!shop)
    {
        Engine::Log::Warning("DressRoomManager: no shop state; the room shows no furniture.");
        return;
    }
    // A copy: an unlock during the loop must not move the list under it.
    const std::vector<const DRDressingRoomObjects*> unlocked = shop->unlockDrsObjectList();
    for (const DRDressingRoomObjects* row : unlocked)
        if (row)
            UnlockDressingRoomObject(*row, false);
}

// New places stay empty until InitClothes runs again; this method only adds them to the lists. The
// lists grow in unlock order, which is therefore the order in which places fill. There is no test
// for duplicates, so each piece counts on being unlocked once.
void DressRoomManager::UnlockDressingRoomObject(const DRDressingRoomObjects& objectData, bool anim)
{
    Engine::SceneObject* root = DressingObectsRoot.Get();
    Engine::SceneObject* piece = root ? root->Find(objectData.Item) : nullptr;
    if (!piece)
    {
        Engine::Log::Warning("DressRoomManager: the room has no furniture named '" + objectData.Item +
                             "'; skipped.");
        return;
    }
    piece->SetActive(true);
    if (const Wardrobe* wardrobe = piece->GetComponent<Wardrobe>())
    {
        Append(longClothesPositions, wardrobe->longClothesPositions);
        Append(normalClothesPositions, wardrobe->normalClothesPositions);
    }
    if (const ShoeBox* shoeBox = piece->GetComponent<ShoeBox>())
    {
        Append(longShoesPositions, shoeBox->longShoesPositions);
        Append(normalShoesPositions, shoeBox->normalShoesPositions);
    }
    if (!anim)
        return;
    if (const DressingObject* view = piece->GetComponent<DressingObject>())
        PlayUnlockShow(*piece, view->cameraPosition, view->cameraEular);
}

void DressRoomManager::PlayUnlockShow(Engine::SceneObject& piece, Engine::Vector3 cameraPosition,
                                      Engine::Vector3 cameraEular)
{
    // Without a camera the piece keeps its size, because it is shrunk only after this test.
    Engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return;
    // Has to come before the flag is set and the pose is read. Finishing the old show clears
    // movingCamera and puts the camera back, so the pose saved below is the resting one and not
    // one from halfway.
    if (m_Show)
        m_Show->Kill(true);  // an earlier show ends where it would have (camera back, buttons on)
    piece.GetTransform().SetLocalScale(Engine::Vector3::Zero());
    movingCamera = true;
    ShowFormButtons(false);

    Engine::Transform& cam = camera->GetSceneObject().GetTransform();
    const Engine::Vector3 backPosition = cam.GetLocalPosition();
    const Engine::Vector3 backAngles = cam.GetLocalEulerAngles();
    // The callback runs half a second later, when the piece may be gone; the reference then reads
    // as null, where a raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> pieceRef(&piece);
    m_Show = Engine::Tweens::Sequence(*this);
    // Join runs the turn alongside the move. The camera arrives at 0.5 s and the effect appears,
    // the piece is full size at 1.0 s, the hold lasts until 2.0 s, and the camera is back at 2.5
    // s, when the last callback gives control back.
    m_Show->Append(Engine::Tweens::LocalMove(cam, cameraPosition, CameraShowSeconds))
        ->Join(Engine::Tweens::LocalRotate(cam, cameraEular, CameraShowSeconds))
        ->AppendCallback(
            [pieceRef]
            {
                Engine::SceneObject* shown = pieceRef.Get();
                if (!shown)
                    return;
                // The effect hangs on the parent because the piece is still at scale zero here and
                // would shrink a child to nothing.
                Engine::SceneObject& parent = shown->GetParent() ? *shown->GetParent() : *shown;
                if (Engine::SceneObject* effect = UIExtension::InstantiateSync(unlockEffectId, parent))
                    effect->GetTransform().SetPosition(shown->GetTransform().GetPosition());
            })
        ->Append(Engine::Tweens::Scale(piece.GetTransform(), 1.0f, ObjectPopSeconds)
                     ->SetEase(Engine::Ease::OutBack))
        ->AppendInterval(ShowHoldSeconds)
        ->Append(Engine::Tweens::LocalMove(cam, backPosition, CameraShowSeconds))
        ->Join(Engine::Tweens::LocalRotate(cam, backAngles, CameraShowSeconds))
        ->AppendCallback(
            [this]
            {
                movingCamera = false;
                ShowFormButtons(true);
            });
}

// Does nothing until SetDressingRoomUI has handed over a form, and again after Clear.
void DressRoomManager::ShowFormButtons(bool show)
{
    if (DressingRoomUI* form = dressingRoomUI.Get())
        form->ShowButtons(show);
}

void DressRoomManager::InitClothes()
{
    // Runs before the services are checked, so a missing one leaves empty shelves and not the old
    // contents.
    ClearClothes();
    const ShopProxy* shop = ProxyManager::ShopProxy();
    const ItemProxy* items = ProxyManager::ItemProxy();
    PrefabPoolManager* pools = poolManager.Get();
    if (!shop || !items || !pools)
    {
        Engine::Log::Warning("DressRoomManager: no shop, item or pool service; the shelves stay empty.");
        return;
    }
    // Clothes and shoes are counted apart, so a full wardrobe does not keep shoes from being
    // placed.
    ShelfCounter clothes{longClothesPositions.size(), normalClothesPositions.size()};
    ShelfCounter shoes{longShoesPositions.size(), normalShoesPositions.size()};
    for (const DRDressRoomClothes* row : shop->dressClothesList())
    {
        if (!row || !items->HasItem(row->ItemID))
            continue;
        // List order decides which owned rows get a place when there are too few. Rows of a type
        // other than 0 or 1 are skipped.
        if (row->Type == 0)
            Show(*pools, *row, row->Long, clothes, longClothesPositions, normalClothesPositions,
                 longFlatClothes, normalFlatClothes);
        else if (row->Type == 1)
            Show(*pools, *row, row->Long, shoes, longShoesPositions, normalShoesPositions, longDressShoes,
                 normalDressShoes);
    }
}

void DressRoomManager::ClearClothes()
{
    ReturnAll(longFlatClothes);
    ReturnAll(normalFlatClothes);
    ReturnAll(longDressShoes);
    ReturnAll(normalDressShoes);
}

// EasyInput's deltas arrive already reversed, so no sign is flipped here. A delta of 50 pans by
// 0.5 units. The frame is not enforced during the drag, so the camera can pass its edge until the
// finger lifts.
void DressRoomManager::OnMouseMove(Engine::Vector2 delta)
{
    if (movingCamera)
        return;
    if (Engine::Camera* camera = mainCamera.Get())
        camera->GetSceneObject().GetTransform().Translate(Engine::Vector3{delta.x, delta.y, 0} / DragDivisor,
                                                          false);
}

void DressRoomManager::Update()
{
    if (dragging || movingCamera)
        return;
    KeepCameraInFrame(GetWorld().GetTime().deltaTime);
}

void DressRoomManager::KeepCameraInFrame(float frameTime)
{
    Engine::Camera* camera = mainCamera.Get();
    if (!camera)
        return;
    Engine::Transform& cam = camera->GetSceneObject().GetTransform();
    // With a frame of 0.02 s, t is 0.1: a camera at x = 2 with a limit of 1 moves to 1.9, then to
    // 1.81, slowing as it nears the edge.
    const float t = FrameReturnRate * frameTime;
    auto toward = [&](Engine::Vector3 target)
    { cam.SetLocalPosition(Engine::Vector3::Lerp(cam.GetLocalPosition(), target, t)); };
    Engine::Vector3 p = cam.GetLocalPosition();
    if (p.x > maxVision.x)
        toward({maxVision.x, p.y, p.z});
    // Read again because toward blends all three axes. With the old p, whose x is 2 in that
    // example, the y step would pull x from 1.9 back to 1.91.
    p = cam.GetLocalPosition();
    if (p.y > maxVision.y)
        toward({p.x, maxVision.y, p.z});
    p = cam.GetLocalPosition();
    if (p.x < minVision.x)
        toward({minVision.x, p.y, p.z});
    p = cam.GetLocalPosition();
    if (p.y < minVision.y)
        toward({p.x, minVision.y, p.z});
}

}  // namespace Mirova
