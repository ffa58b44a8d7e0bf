// DressRoomManager: the controller of the dressing-room scene (static Instance while the scene
// lives). It shows the unlocked furniture below DressingObectsRoot (each piece named after its
// furniture row's Item and hidden until unlocked), fills the wardrobes' and shoe boxes' slots with
// the owned outfits and pairs (pooled FlatClothes / DressShoes keyed by their display row id),
// pans the camera by drag, eases it back inside a soft frame when let go, and plays a short camera
// show when a piece is unlocked (panning, the frame and the form's buttons are off meanwhile).
// Depends on the shop and item state, the pool manager, the touch input and the dressing-room form.
//
// Template fields: mainCamera, DressingObectsRoot, maxVision [x, y], minVision [x, y] (the frame
// of the camera's local x and y).
#pragma once

#include <vector>

#include "gameplay/InputListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/TweenSequence.h"

namespace Engine
{
class Camera;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class DRDressingRoomObjects;
class DressingRoomUI;
class DressShoes;
class FlatClothes;
class PrefabPoolManager;

class DressRoomManager final : public Engine::Component, public InputListener
{
    MIROVA_COMPONENT(DressRoomManager)

public:
    static constexpr int unlockEffectId = 12012;
    static constexpr float CameraShowSeconds = 0.5f;
    static constexpr float ObjectPopSeconds = 0.5f;
    static constexpr float ShowHoldSeconds = 1.0f;
    // The soft frame closes this fraction of the gap per second (times the frame time).
    static constexpr float FrameReturnRate = 5.0f;
    // Touch movement units per world unit of camera pan.
    static constexpr float DragDivisor = 100.0f;

    static DressRoomManager* Instance() { return s_Instance.Get(); }
    static void ClearInstance() { s_Instance.Reset(); }

    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows the piece named after the row below the furniture root and adds its slots; with
    // `anim` and a DressingObject on it, plays the unlock show. A row without its piece is skipped.
    void UnlockDressingRoomObject(const DRDressingRoomObjects& objectData, bool anim);
    // Every unlocked piece in unlock order, without the show.
    void InitObjects();
    // Returns every shown object, then puts each owned display row into the next free slot.
    void InitClothes();
    // Every shown display object back to its pool.
    void ClearClothes();
    // When the scene is left: off the touch input, shelves emptied, form forgotten.
    void Clear();

    // The dressing-room form, handed over by the dressing-room procedure when it opens.
    void SetDressingRoomUI(DressingRoomUI* form);
    DressingRoomUI* GetDressingRoomUI() const { return dressingRoomUI.Get(); }

    void OnMouseDown() override { dragging = true; }
    void OnMouseUp() override { dragging = false; }
    void OnMouseClick() override {}
    void OnMouseMove(Engine::Vector2 delta) override;

    bool IsDragging() const { return dragging; }
    bool IsMovingCamera() const { return movingCamera; }
    Engine::Camera* MainCamera() const { return mainCamera.Get(); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& LongClothesPositions() const
    {
        return longClothesPositions;
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& NormalClothesPositions() const
    {
        return normalClothesPositions;
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& LongShoesPositions() const
    {
        return longShoesPositions;
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& NormalShoesPositions() const
    {
        return normalShoesPositions;
    }
    const std::vector<Engine::Ref<FlatClothes>>& LongFlatClothes() const { return longFlatClothes; }
    const std::vector<Engine::Ref<FlatClothes>>& NormalFlatClothes() const { return normalFlatClothes; }
    const std::vector<Engine::Ref<DressShoes>>& LongDressShoes() const { return longDressShoes; }
    const std::vector<Engine::Ref<DressShoes>>& NormalDressShoes() const { return normalDressShoes; }

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::SceneObject> DressingObectsRoot;
    Engine::Vector2 maxVision{1, 1};
    Engine::Vector2 minVision{-1, -1};

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayUnlockShow(Engine::SceneObject& piece, Engine::Vector3 cameraPosition,
                        Engine::Vector3 cameraEular);
    void ShowFormButtons(bool show);
    void KeepCameraInFrame(float frameTime);

    inline static Engine::Ref<DressRoomManager> s_Instance;

    Engine::Ref<DressingRoomUI> dressingRoomUI;
    Engine::Ref<PrefabPoolManager> poolManager;
    bool dragging = false;
    bool movingCamera = false;
    bool m_Registered = false;
    Engine::TweenSequenceHandle m_Show;

    std::vector<Engine::Ref<Engine::SceneObject>> longClothesPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> normalClothesPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> longShoesPositions;
    std::vector<Engine::Ref<Engine::SceneObject>> normalShoesPositions;
    std::vector<Engine::Ref<FlatClothes>> longFlatClothes;
    std::vector<Engine::Ref<FlatClothes>> normalFlatClothes;
    std::vector<Engine::Ref<DressShoes>> longDressShoes;
    std::vector<Engine::Ref<DressShoes>> normalDressShoes;
};

}  // namespace Mirova
