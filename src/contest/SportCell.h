// SportCell: one tile of the contest list: the contest's picture, name, medal of its last result
// and, while it is locked, the ad badge. A tap enters an unlocked contest, or plays the rewarded
// ad that unlocks it first (a failed ad leaves it locked). The tile's Button calls
// OnPointerClick. Depends on the contest proxy, the ad manager, the analytics events, the level
// controller and the sprite atlases.
//
// Template fields: bg (the picture), imgAd, imgMedal, textSprotName.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "state/OlympicModle.h"

namespace Engine
{
class Image;
class Text;
}  // namespace Engine

namespace Mirova
{

class DROlympicConfig;

class SportCell final : public Engine::Component
{
    MIROVA_COMPONENT(SportCell)

public:
    static constexpr const char* GoldMedal = "iconJinpai";
    static constexpr const char* SilverMedal = "iconYinpai";

    void VisitFields(Engine::FieldVisitor& v) override;

    // Keeps the row and its record and shows them.
    void SetInfo(const DROlympicConfig& config);
    // Shows the record as the contest proxy holds it now.
    void Refresh();
    void OnPointerClick();
    // Closes the contest list and starts the contest stage.
    void JumpToGame();

    const DROlympicConfig* Config() const { return olyConfig; }
    const OlympicData& Data() const { return olympicData; }

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::SceneObject> imgAd;
    Engine::Ref<Engine::Image> imgMedal;
    Engine::Ref<Engine::Text> textSprotName;

protected:
    void Awake() override;

private:
    void LogGame(const char* action, const char* clickRecord) const;

    const DROlympicConfig* olyConfig = nullptr;
    OlympicData olympicData;
};

}  // namespace Mirova
