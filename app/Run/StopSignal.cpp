/*
 * Records the first SIGINT or SIGTERM in one flag that is never reset; later signals leave it
 * alone, so SIGINT (2) followed by SIGTERM still gives 130.
 */
#include "app/Run/StopSignal.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int signal) {
    if (g_received == 0) g_received = signal;
}
}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::Received() { return g_received; }

int StopSignal::ExitCode() { return g_received == 0 ? 0 : 128 + g_received; }

}  // namespace app
