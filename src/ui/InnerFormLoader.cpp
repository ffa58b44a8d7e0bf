// InnerFormLoader: loading and placing the sub-panel.
#include "ui/InnerFormLoader.h"

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "ui/InnerForm.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void InnerFormLoader::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("innerformId", innerformId);
}

void InnerFormLoader::LoadInnerForm()
{
    // Keeps a second call from placing another sub-panel beside the first.
    if (m_Loaded)
        return;
    Engine::SceneObject* instance = UIExtension::InstantiateSync(innerformId, GetSceneObject());
    if (!instance)
        return;  // logged by the load
    // Looks at the instance's root alone; an InnerForm deeper in the template does not count.
    auto* form = instance->GetComponent<InnerForm>();
    if (!form)
    {
        Engine::Log::Warning(
            fmt::format("InnerFormLoader '{0}': the template of asset {1} has no InnerForm on its root.",
                        GetSceneObject().GetName(), innerformId));
        // The instance already hangs under this object and would stay visible. m_Loaded remains
        // false, so a later call tries again.
        GetWorld().Destroy(instance);
        return;
    }
    form->AssetId = innerformId;
    m_InnerForm.Reset(form);
    m_Loaded = true;
}

}  // namespace Mirova
