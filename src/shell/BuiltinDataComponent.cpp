/*
 * Turns the build-info text asset into the BuildInfo record that the component hands out.
 * VisitFields binds the asset path, so it has to be set before InitBuildInfo runs; that method
 * loads the text synchronously and parses it. A failed load or parse ends in a warning, not an
 * exception.
 */
#include "shell/BuiltinDataComponent.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/framework/ResourceComponent.h"

namespace Mirova
{

void BuiltinDataComponent::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_BuildInfoTextAsset", m_BuildInfoTextAsset);
}

void BuiltinDataComponent::InitBuildInfo()
{
    if (m_BuildInfoTextAsset.empty())
        return;
    auto* resource = Framework::FrameworkComponent::Get<Framework::ResourceComponent>();
    // A missing resource service takes the same path as an asset that fails to load.
    std::shared_ptr<Engine::TextAsset> asset =
        resource ? resource->LoadAssetSync<Engine::TextAsset>(m_BuildInfoTextAsset) : nullptr;
    if (!asset)
    {
        Engine::Log::Warning("Build info asset '" + m_BuildInfoTextAsset + "' can not be loaded.");
        return;
    }
    if (asset->GetText().empty())
        return;
    // With exceptions off, malformed text yields a discarded value, which is turned into a throw
    // below so that syntax errors and wrong member types share one handler.
    const nlohmann::json json = nlohmann::json::parse(asset->GetText(), nullptr, false);
    try
    {
        if (json.is_discarded())
            throw std::invalid_argument("the text is not JSON");
        m_BuildInfo = json.get<Mirova::BuildInfo>();
    }
    catch (const std::exception& e)
    {
        // Drops a record from an earlier call, so BuildInfo() answers null after a failed parse.
        m_BuildInfo.reset();
        Engine::Log::Warning("Parse build info failure: '" + m_BuildInfoTextAsset + "': " + e.what());
    }
}

}  // namespace Mirova
