// ShoesInfo: on each body variant of a model, the height at which the model stands while that
// variant is shown (the second variant is worn with high shoes).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"

namespace Mirova
{

class ShoesInfo final : public Engine::Component
{
    MIROVA_COMPONENT(ShoesInfo)

public:
    float shoesHeight = 0;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("shoesHeight", shoesHeight); }
};

}  // namespace Mirova
