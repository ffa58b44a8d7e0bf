/*
 * Swaps an element's image for a language-specific picture once, while the element wakes.
 * VisitFields supplies the key, and Awake combines it with the current language name into a
 * resource path, loads the picture synchronously and hands its name to the Image. Each failed step
 * logs a warning and returns before the image is touched.
 */
#include "ui/UIImageLocalization.h"

#include <fmt/format.h>

#include "data/AssetUtility.h"
#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void UIImageLocalization::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("localizationKey", localizationKey);
}

void UIImageLocalization::Awake()
{
    auto* image = GetSceneObject().GetComponent<Engine::Image>();
    // Falls back to the service registered in the running world when GameEntry has none, so this
    // also works in worlds built without GameEntry.
    const auto* localization = UIExtension::FindService(GameEntry::Localization);
    auto* resources = UIExtension::FindService(GameEntry::Resource);
    if (!image || !localization || !resources || localizationKey.empty())
    {
        // Only the first cause is named: a missing image hides an empty key, and an empty key
        // hides a missing service.
        Engine::Log::Warning(fmt::format("UIImageLocalization '{0}': {1}; the image is left as it is.",
                                         GetSceneObject().GetName(),
                                         !image                    ? "no image"
                                         : localizationKey.empty() ? "no key"
                                                                   : "no localization or resource service"));
        return;
    }
    // The key \"title.big\" gives a path ending in \"/title.big\", and the load below asks for
    // \"title.big.png\" under the asset root. The path without root and extension is kept for the
    // warning.
    const std::string path = fmt::format(
        "LocalizationImage/{0}/{1}", Framework::LanguageName(localization->GetLanguage()), localizationKey);
    // The extension keeps a key with a dot whole (a project path loses what follows its last dot).
    auto picture = resources->LoadAssetSync<Engine::PictureAsset>(
        fmt::format("{0}{1}.png", AssetUtility::AssetRoot, path));
    if (!picture)
    {
        Engine::Log::Warning(
            fmt::format("UIImageLocalization '{0}': no picture '{1}'; the image is left as it is.",
                        GetSceneObject().GetName(), path));
        return;
    }
    image->SetSprite({}, picture->GetName());
}

}  // namespace Mirova
