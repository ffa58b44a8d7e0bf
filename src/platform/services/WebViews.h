// WebViews: where game code finds the platform's web view maker. Until a front end installs
// another, it is a process-wide RecordingWebViewFactory, so the headless program and the tests
// never start a browser; the desktop program installs a DesktopWebViewFactory at start-up.
// Depends on IWebView and RecordingWebView.
#pragma once

namespace Services
{

class IWebViewFactory;
class RecordingWebViewFactory;

class WebViews
{
public:
    // The installed maker (the recording one when none is).
    static IWebViewFactory& Get();
    // Null restores the recording one. The maker must outlive every view it made.
    static void Install(IWebViewFactory* factory);
    // The default maker, installed or not (tests and the console reach its views).
    static RecordingWebViewFactory& GetRecorder();
};

}  // namespace Services
