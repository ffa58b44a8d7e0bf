// BuiltinDataComponent: the data built into the start scene, found by GameEntry as `BuiltinData`.
// Holds the build-info text asset (template field "m_BuildInfoTextAsset": the asset's project
// path, read through the resource service) and the BuildInfo parsed from it.
#pragma once

#include <optional>
#include <string>

#include "platform/framework/FrameworkComponent.h"
#include "shell/BuildInfo.h"

namespace Mirova
{

class BuiltinDataComponent final : public Framework::FrameworkComponent
{
    MIROVA_COMPONENT(BuiltinDataComponent)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // Null until InitBuildInfo has read a build-info asset.
    const Mirova::BuildInfo* BuildInfo() const { return m_BuildInfo ? &*m_BuildInfo : nullptr; }

    // Reads the build-info asset when one is set and its text is not empty. An asset that does
    // not load or does not parse is logged and leaves BuildInfo absent.
    void InitBuildInfo();

    const std::string& GetBuildInfoTextAsset() const { return m_BuildInfoTextAsset; }
    void SetBuildInfoTextAsset(std::string projectPath) { m_BuildInfoTextAsset = std::move(projectPath); }

private:
    std::string m_BuildInfoTextAsset;
    std::optional<Mirova::BuildInfo> m_BuildInfo;
};

}  // namespace Mirova
