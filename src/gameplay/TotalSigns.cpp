/*
 * Hands three scores to three referee signs with growing delays, so that their 0.5 s swings start
 * one after another and overlap; a reference that gives no sign is skipped without stopping the
 * others.
 */
#include "gameplay/TotalSigns.h"

#include "gameplay/RefereeSign.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"

namespace Mirova
{

void TotalSigns::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("signOne", signOne);
    v.Field("signTwo", signTwo);
    v.Field("signThree", signThree);
}

void TotalSigns::ValuateScore(int scoreOne, int scoreTwo, int scoreThree)
{
    if (RefereeSign* sign = signOne.Get())
        sign->Show(scoreOne, 0.0f);
    if (RefereeSign* sign = signTwo.Get())
        sign->Show(scoreTwo, 0.3f);
    if (RefereeSign* sign = signThree.Get())
        sign->Show(scoreThree, 0.7f);
}

}  // namespace Mirova
