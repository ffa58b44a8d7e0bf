/*
 * Binds the pooled object's two fields to their template names.
 */
#include "resources/PoolPrefabBase.h"

#include "platform/engine/FieldVisitor.h"

namespace Mirova
{

void PoolPrefabBase::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("AssetId", AssetId);
    v.Field("PoolCount", PoolCount);
}

}  // namespace Mirova
