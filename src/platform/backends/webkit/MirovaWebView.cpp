// mirova-webview: the desktop's in-app web view, a window with an embedded browser engine
// (WebKitGTK), driven by the game over stdin/stdout (DesktopWebView has the protocol). It catches
// the page's message scheme in the navigation policy and refuses to go there; it runs the game's
// scripts only in a page of the origin the game asked for. It prints nothing but its events: a
// script or its result may hold the user token. Ends at the end of its input.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/services/WebViewProtocol.h"

namespace
{
namespace Protocol = Services::WebViewProtocol;

// One instance lives on main's stack, and its address is the data of the signal handlers and the
// input watch, so page state and commands meet here without globals.
struct Helper
{
    GtkWidget* window = nullptr;
    GtkWidget* spinner = nullptr;
    WebKitWebView* view = nullptr;
    bool spinnerWanted = true;
    // True from the start of a load to its finish, also while the window is hidden, so a later
    // "show" knows whether the spinner belongs on screen.
    bool loading = false;
    // The address of the document shown (its commit), not of a navigation still under way.
    std::string committed;
    // Bytes read from stdin that do not yet end in a newline; OnInput removes each complete line
    // before running it.
    std::string input;
};

// Writes one event as one line: the compact dump escapes newlines inside strings, so a reader can
// split on '\n'. Invalid UTF-8 is replaced instead of making dump throw, and the flush is needed
// because stdout into a pipe is block buffered.
void Emit(const nlohmann::json& event)
{
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// TRUE tells WebKit the decision has been made here; FALSE leaves it to WebKit's default handling.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data)
{
    auto* helper = static_cast<Helper*>(data);
    // Response decisions also arrive through this signal, and they are not navigation decisions,
    // so the cast below holds for these two types only.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri == nullptr || !Protocol::IsMessageUrl(uri))
        return FALSE;
    // Refused before parsing, so a message address that does not parse still leads nowhere and
    // simply yields no event.
    webkit_policy_decision_ignore(decision);
    if (const auto message = Protocol::ParseMessageUrl(uri))
    {
        // An array of [name, value] pairs rather than an object: the order and any repeated names
        // survive, and no arguments give [] instead of null.
        nlohmann::json args = nlohmann::json::array();
        for (const auto& [name, value] : message->args)
            args.push_back({name, value});
        Emit({{"event", "message"}, {"path", message->path}, {"args", args}, {"page", helper->committed}});
    }
    return TRUE;
}

void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data)
{
    auto* helper = static_cast<Helper*>(data);
    if (event == WEBKIT_LOAD_STARTED)
    {
        helper->loading = true;
        gtk_widget_set_visible(helper->spinner, helper->spinnerWanted);
        gtk_spinner_start(GTK_SPINNER(helper->spinner));
    }
    // The address is taken at commit, when redirects are resolved and the new document replaces
    // the old one. OnDecidePolicy and RunScript rely on this value.
    if (event == WEBKIT_LOAD_COMMITTED)
    {
        const char* uri = webkit_web_view_get_uri(view);
        helper->committed = uri ? uri : "";
        Emit({{"event", "url"}, {"url", helper->committed}});
    }
    // WebKit also reports a finish after a failed load, so the spinner stops in that case too.
    if (event == WEBKIT_LOAD_FINISHED)
    {
        helper->loading = false;
        gtk_spinner_stop(GTK_SPINNER(helper->spinner));
        gtk_widget_hide(helper->spinner);
    }
}

// Reports the failure and returns FALSE either way, which leaves WebKit's own handling of the
// failed load in place.
gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer)
{
    // A navigation replaced by another, or one the policy refused, is no error of the page.
    if (error->domain == WEBKIT_POLICY_ERROR ||
        (error->domain == WEBKIT_NETWORK_ERROR && error->code == WEBKIT_NETWORK_ERROR_CANCELLED))
        return FALSE;
    Emit({{"event", "error"}, {"code", error->code}, {"message", error->message ? error->message : ""}});
    return FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer)
{
    // The game decides; it answers with "close".
    Emit({{"event", "should-close"}});
    // TRUE keeps GTK from destroying the window, whose widgets later commands still use.
    return TRUE;
}

// Completes RunScript: the id travels through the user data pointer, so the game can match answers
// to requests even when several scripts are under way.
void OnScriptDone(GObject* object, GAsyncResult* result, gpointer data)
{
    const int id = GPOINTER_TO_INT(data);
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(object), result, &error);
    // No value means the script could not run or threw; the answer then has code "1" and the
    // error's text as data.
    if (value == nullptr)
    {
        Emit({{"event", "eval"}, {"id", id}, {"code", "1"}, {"data", error ? error->message : "failed"}});
        if (error)
            g_error_free(error);
        return;
    }
    // The result is sent as JavaScript's string conversion, so a script without a result answers
    // "undefined". Both the text and the value belong to this function and are released below.
    gchar* text = jsc_value_to_string(value);
    Emit({{"event", "eval"}, {"id", id}, {"code", "0"}, {"data", text ? text : ""}});
    g_free(text);
    g_object_unref(value);
}

// Starts a script and returns without waiting for it. An empty origin skips both origin checks;
// otherwise the origin is put into the guard as a JSON string, which quotes and escapes it for
// JavaScript.
void RunScript(Helper& helper, int id, const std::string& origin, const std::string& script)
{
    std::string guarded = script;
    if (!origin.empty())
    {
        // A mismatch is answered at once under the same id, so the caller is not left waiting for
        // a result.
        if (Protocol::OriginOf(helper.committed) != origin)
        {
            Emit({{"event", "eval"}, {"id", id}, {"code", "1"}, {"data", "the page has another origin"}});
            return;
        }
        // Checked again inside the page, where it runs: a document committed since is not the one
        // the script was meant for. location cannot be replaced by the page.
        guarded = "if (window.location.origin !== " + nlohmann::json(origin).dump() +
                  ") { throw new Error('the page has another origin'); }\n" + script;
    }
    webkit_web_view_evaluate_javascript(helper.view, guarded.c_str(), static_cast<gssize>(guarded.size()),
                                        nullptr, nullptr, nullptr, OnScriptDone, GINT_TO_POINTER(id));
}

void HandleCommand(Helper& helper, const std::string& line)
{
    // Parsing without exceptions gives a discarded value for malformed input; that is no object,
    // so the line is ignored.
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string())
        return;
    const std::string name = command["cmd"].get<std::string>();
    // A missing key and a value that is not a string both read as empty text.
    auto text = [&command](const char* key)
    {
        return command.contains(key) && command[key].is_string() ? command[key].get<std::string>()
                                                                 : std::string();
    };
    if (name == "load")
        webkit_web_view_load_uri(helper.view, text("url").c_str());
    else if (name == "show")
    {
        gtk_widget_show_all(helper.window);
        // Must follow show_all, which makes the spinner visible along with everything else in the
        // window.
        gtk_widget_set_visible(helper.spinner, helper.loading && helper.spinnerWanted);
    }
    else if (name == "hide")
        gtk_widget_hide(helper.window);
    else if (name == "spinner")
        helper.spinnerWanted = command.value("on", true);
    else if (name == "eval" && command.contains("id") && command["id"].is_number_integer())
        RunScript(helper, command["id"].get<int>(), text("origin"), text("script"));
    else if (name == "close")
        gtk_main_quit();
}

gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer data)
{
    auto* helper = static_cast<Helper*>(data);
    // Tested before hang-up, since both can be set at once and commands still in the pipe should
    // run before the program ends.
    if (condition & G_IO_IN)
    {
        char buffer[8192];
        gsize got = 0;
        const GIOStatus status = g_io_channel_read_chars(channel, buffer, sizeof buffer, &got, nullptr);
        helper->input.append(buffer, got);
        // One read can hold several commands or part of one: after "A\nB\nC", A and B run and C
        // waits for the rest of its line.
        for (auto newline = helper->input.find('\n'); newline != std::string::npos;
             newline = helper->input.find('\n'))
        {
            const std::string line = helper->input.substr(0, newline);
            helper->input.erase(0, newline + 1);
            HandleCommand(*helper, line);
        }
        // Reached after the complete lines have run; a last line without a newline is dropped.
        if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR)
        {
            gtk_main_quit();
            return FALSE;
        }
        return TRUE;
    }
    gtk_main_quit();
    return FALSE;
}
}  // namespace

// Builds the window without showing it, which is left to the "show" command, then runs the GTK
// loop until "close" or the end of input.
int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    Helper helper;
    helper.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(helper.window), "Mirova Runway web view");
    gtk_window_set_default_size(GTK_WINDOW(helper.window), 540, 960);
    GtkWidget* overlay = gtk_overlay_new();
    helper.view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    helper.spinner = gtk_spinner_new();
    gtk_widget_set_halign(helper.spinner, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(helper.spinner, GTK_ALIGN_CENTER);
    gtk_widget_set_size_request(helper.spinner, 48, 48);
    gtk_container_add(GTK_CONTAINER(overlay), GTK_WIDGET(helper.view));
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), helper.spinner);
    gtk_container_add(GTK_CONTAINER(helper.window), overlay);
    g_signal_connect(helper.view, "decide-policy", G_CALLBACK(OnDecidePolicy), &helper);
    g_signal_connect(helper.view, "load-changed", G_CALLBACK(OnLoadChanged), &helper);
    g_signal_connect(helper.view, "load-failed", G_CALLBACK(OnLoadFailed), &helper);
    g_signal_connect(helper.window, "delete-event", G_CALLBACK(OnDelete), &helper);

    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    // A null encoding passes raw bytes without UTF-8 validation, and GLib requires it before
    // buffering can be switched off.
    g_io_channel_set_encoding(input, nullptr, nullptr);
    // Unbuffered, a read returns what the pipe holds now; buffered, it would block the window
    // while trying to fill the whole buffer.
    g_io_channel_set_buffered(input, FALSE);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, &helper);
    gtk_main();
    g_io_channel_unref(input);
    return 0;
}
