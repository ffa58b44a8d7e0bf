// DialogParams: what a caller asks of a generic dialog (mode, texts, up to three answers and
// their callbacks). Only OnClickConfirm and UserData are read today (UIExtension::OpenDialog);
// the rest is carried for a dialog form that may show it. Standard library only.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace Mirova
{

struct DialogParams
{
    // Each answer callback receives UserData (as a std::string inside the any).
    using Callback = std::function<void(const std::any& userData)>;

    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    Callback OnClickConfirm;
    std::string CancelText;
    Callback OnClickCancel;
    std::string OtherText;
    Callback OnClickOther;
    std::string UserData;
};

}  // namespace Mirova
