// Ctrl-C (SIGINT) and SIGTERM as a request to stop a run that can end early (the autoplay
// bot): the handler only notes the signal, the run sees it at its next frame and ends the normal
// way, so the program's clean-up (the bot's temporary data folder) still runs.
#pragma once

namespace MirovaApp
{

// Installs the handlers, leaving a signal alone that was ignored when the program started
// (a job started with nohup, or in the background of a shell without job control).
void InstallStopSignals();
// The signal that asked the run to stop; 0 while none has.
int StopSignalReceived();
// "SIGINT", "SIGTERM" (else "a signal").
const char* StopSignalName(int signal);

}  // namespace MirovaApp
