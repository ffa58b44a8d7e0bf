// The framework's base settings: resource mode, game speed (the world's time scale) and a
// development-time language override.
#pragma once

#include <string>

#include "platform/framework/FrameworkComponent.h"

namespace Framework
{

class BaseComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(BaseComponent)

public:
    void VisitFields(Engine::FieldVisitor& v) override;

    // 0: assets straight from the built-in resources; other modes use packed bundles.
    int GetResourceMode() const { return m_ResourceMode; }
    bool IsPackedResources() const { return m_ResourceMode != 0; }
    // Empty when no override is set.
    const std::string& GetEditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(std::string language) { m_EditorLanguage = std::move(language); }

    float GetGameSpeed() const;
    void SetGameSpeed(float speed);
    void PauseGame() { SetGameSpeed(0); }
    void ResumeGame() { SetGameSpeed(m_SpeedBeforePause); }
    void ResetNormalGameSpeed() { SetGameSpeed(1); }
    bool IsGamePaused() const { return GetGameSpeed() <= 0; }
    bool IsNormalGameSpeed() const { return GetGameSpeed() == 1; }

protected:
    void Awake() override;

private:
    int m_ResourceMode = 0;
    std::string m_EditorLanguage;
    float m_GameSpeed = 1;
    float m_SpeedBeforePause = 1;
};

}  // namespace Framework
