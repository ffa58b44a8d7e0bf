// The handler stores the signal number and nothing else: it must stay async-signal-safe.
#include "app/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace MirovaApp
{
namespace
{
// The type the language lets a handler write while the main code reads it. A later signal replaces
// an earlier one.
volatile std::sig_atomic_t g_Received = 0;

extern "C" void NoteStopSignal(int signal)
{
    g_Received = signal;
}
}  // namespace

void InstallStopSignals()
{
    for (int signal : {SIGINT, SIGTERM})
    {
        struct sigaction previous
        {
        };
        // The old action is read first, without changing it, so an ignored signal stays ignored.
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action
        {
        };
        action.sa_handler = NoteStopSignal;
        sigemptyset(&action.sa_mask);
        // Lets many interrupted system calls resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

int StopSignalReceived()
{
    return g_Received;
}

const char* StopSignalName(int signal)
{
    switch (signal)
    {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace MirovaApp
