// ThemeManager: theme receivers (ITheme) by channel, told in registration order when the theme
// of their channel changes. The game has one channel, ThemeName::Scene; themed images and texts
// (ThemeImage, ThemeText) register there while they live. Depends on the plain Singleton.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/Singleton.h"

namespace Mirova
{

class ITheme
{
public:
    virtual ~ITheme() = default;
    virtual void OnThemeChange(int type) = 0;
};

// Main thread only. A receiver must unregister before it is destroyed. Tests reset it with
// ThemeManager::DestroyInstance().
class ThemeManager : public Singleton<ThemeManager>
{
public:
    // Adds the receiver at the end of the channel's list once (null is ignored).
    void Register(std::string_view channel, ITheme* receiver);
    void UnRegister(std::string_view channel, ITheme* receiver);
    // OnThemeChange(type) on every receiver of the channel in registration order. A receiver
    // unregistered by an earlier one meanwhile is not told; one registered meanwhile waits for
    // the next change.
    void OnThemeChange(std::string_view channel, int type);
    std::size_t GetReceiverCount(std::string_view channel) const;

private:
    friend class Singleton<ThemeManager>;
    ThemeManager() = default;
    bool IsRegistered(std::string_view channel, const ITheme* receiver) const;

    std::map<std::string, std::vector<ITheme*>, std::less<>> mThemeMap;
};

}  // namespace Mirova
