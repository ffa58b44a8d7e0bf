// ProcedureLaunch: the first procedure. It reads the build info and settles the language, the
// graphics quality, the sound groups and the input manager, then waits for the resource system
// and hands on to ProcedurePreload.
#pragma once

#include <array>
#include <string_view>

#include "platform/framework/Language.h"
#include "shell/ProcedureBase.h"

namespace Mirova
{

class ProcedureLaunch final : public ProcedureBase
{
public:
    // The languages the game has dictionaries for, in this order.
    static constexpr std::array<Framework::Language, 11> supportLanguage = {
        Framework::Language::English,    Framework::Language::Japanese,
        Framework::Language::German,     Framework::Language::PortuguesePortugal,
        Framework::Language::Spanish,    Framework::Language::Indonesian,
        Framework::Language::Russian,    Framework::Language::Thai,
        Framework::Language::Korean,     Framework::Language::French,
        Framework::Language::Vietnamese,
    };

    static bool IsSupportedLanguage(Framework::Language language);
    // The localised resource variant of packed resources for a language: English "en-us",
    // Korean "ko-kr", ChineseTraditional "zh-tw", every other language "zh-cn".
    static std::string_view ResourceVariantOf(Framework::Language language);

    bool UseNativeDialog() const override { return true; }
    bool IsInitResourcesComplete() const { return m_InitResourcesComplete; }

protected:
    void OnEnter(Framework::ProcedureOwner& owner) override;
    void OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void InitLanguageSettings();
    void InitCurrentVariant();
    void InitQualitySettings();
    void InitSoundSettings();

    bool m_InitResourcesComplete = false;
};

}  // namespace Mirova
