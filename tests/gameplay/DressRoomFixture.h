// Fixture of the dressing-room tests: the level fixture's services, tables, asset table, proxies
// and start-scene pools, with the shipped dressing-room scene loaded instead of the catwalk.
// Give items and unlock furniture before LoadRoom (the room fills itself as it is created), or
// after it and call InitObjects / InitClothes as the game does.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "LevelFixture.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "gameplay/DressRoomManager.h"
#include "resources/PrefabPoolManager.h"
#include "state/ItemProxy.h"
#include "state/ShopProxy.h"

namespace TestSupport
{

class DressRoomFixture : public LevelFixture
{
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        Install();
        Mirova::AssetTableXMLProvider::Init(
            FileText(std::filesystem::path(MIROVA_RESOURCES_DIR) / "Configs/AssetTable.xml"));
        Mirova::ProxyManager::InitProxy();
        LoadPools();
        ASSERT_NE(Mirova::PrefabPoolManager::Instance(), nullptr);
        Mirova::PrefabPoolManager::Instance()->Init();
    }

    void TearDown() override
    {
        world.reset();
        Mirova::DressRoomManager::ClearInstance();
        LevelFixture::TearDown();
    }

    void LoadRoom()
    {
        auto shipped = Engine::BuiltinResources::Load<Engine::SceneAsset>("Scenes/DressingRoom");
        ASSERT_TRUE(shipped) << "no built dressing-room scene";
        auto op = world->GetScenes().LoadSceneAsync(shipped);
        for (int i = 0; i < 20 && !op->IsDone(); ++i)
            world->Tick(kStep);
        ASSERT_TRUE(op->IsDone()) << op->GetError();
        ASSERT_NE(Mirova::DressRoomManager::Instance(), nullptr) << "the scene has no dressing-room manager";
        world->Tick(kStep);
    }

    Mirova::DressRoomManager& Room() { return *Mirova::DressRoomManager::Instance(); }
    Mirova::ShopProxy& Shop() { return *Mirova::ProxyManager::ShopProxy(); }
    Mirova::ItemProxy& Items() { return *Mirova::ProxyManager::ItemProxy(); }
    const Mirova::DRDressingRoomObjects& Furniture(int id)
    {
        const Mirova::DRDressingRoomObjects* row = Shop().dressingTable()->GetDataRow(id);
        EXPECT_NE(row, nullptr) << "no furniture row " << id;
        return *row;
    }
    Engine::SceneObject* Piece(const std::string& name)
    {
        return world->FindObject("DressRoomManager/DressingObjects/" + name);
    }
    Engine::Transform& Camera() { return Room().MainCamera()->GetSceneObject().GetTransform(); }
};

}  // namespace TestSupport
