// ThemeManager: the receiver lists and the change dispatch.
#include "ui/ThemeManager.h"

#include <algorithm>

namespace Mirova
{

void ThemeManager::Register(std::string_view channel, ITheme* receiver)
{
    // Skipping a receiver already in the list keeps it from being told twice per change.
    if (!receiver || IsRegistered(channel, receiver))
        return;
    // The map's transparent comparison finds a string_view directly; a std::string is built only
    // for a new channel.
    auto it = mThemeMap.find(channel);
    if (it == mThemeMap.end())
        it = mThemeMap.emplace(std::string(channel), std::vector<ITheme*>{}).first;
    it->second.push_back(receiver);
}

void ThemeManager::UnRegister(std::string_view channel, ITheme* receiver)
{
    if (auto it = mThemeMap.find(channel); it != mThemeMap.end())
        std::erase(it->second, receiver);
}

bool ThemeManager::IsRegistered(std::string_view channel, const ITheme* receiver) const
{
    auto it = mThemeMap.find(channel);
    return it != mThemeMap.end() &&
           std::find(it->second.begin(), it->second.end(), receiver) != it->second.end();
}

void ThemeManager::OnThemeChange(std::string_view channel, int type)
{
    auto it = mThemeMap.find(channel);
    if (it == mThemeMap.end())
        return;
    // A receiver may unregister itself or others while being told: walk a copy.
    const std::vector<ITheme*> receivers = it->second;
    // The copy may hold pointers to receivers destroyed since. If A unregisters and deletes B, B's
    // pointer is only compared with the live list, never followed, and the walk goes on to C.
    for (ITheme* receiver : receivers)
        if (IsRegistered(channel, receiver))
            receiver->OnThemeChange(type);
}

std::size_t ThemeManager::GetReceiverCount(std::string_view channel) const
{
    auto it = mThemeMap.find(channel);
    return it == mThemeMap.end() ? 0 : it->second.size();
}

}  // namespace Mirova
