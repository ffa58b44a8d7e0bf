// TotalSigns: the three referee signs of the final stage.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Mirova
{

class RefereeSign;

class TotalSigns final : public Engine::Component
{
    MIROVA_COMPONENT(TotalSigns)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // signOne at once, signTwo after 0.3 s, signThree after 0.7 s.
    void ValuateScore(int scoreOne, int scoreTwo, int scoreThree);

    Engine::Ref<RefereeSign> signOne;
    Engine::Ref<RefereeSign> signTwo;
    Engine::Ref<RefereeSign> signThree;
};

}  // namespace Mirova
