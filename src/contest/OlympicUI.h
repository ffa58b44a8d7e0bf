// OlympicUI (form OlympicUI, 10019): the contest list, opened from the main form's contest
// button without user data. One SportCell per contest row, in table order, then the "coming
// soon" tile; each tile is named "sport<contest id>". Depends on GuiForm, SportCell, the contest
// proxy and the analytics events.
//
// Template fields: root (the tile container), cell (the tile template, root's first child),
// comingSoon (a tile under root). Buttons: "Close".
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"
#include "util/SlotList.h"

namespace Mirova
{

class SportCell;

class OlympicUI final : public GuiForm
{
    MIROVA_COMPONENT(OlympicUI)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    const SlotList<SportCell>& Slots() const { return slotList; }

private:
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<SportCell> cell;
    Engine::Ref<Engine::SceneObject> comingSoon;
    SlotList<SportCell> slotList;
};

}  // namespace Mirova
