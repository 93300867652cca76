#include "porlet/SigIntException.h"

#include <signal.h>

namespace porlet::interrupt {

volatile std::sig_atomic_t pending = 0;

namespace {

// Guards are made and dropped on the host's one thread; nesting is counted so
// that only the outermost installs and restores.
int guards = 0;
struct sigaction previous {};

extern "C" void onSigInt(int) {
   pending = 1;
}

}  // namespace

Guard::Guard() {
   if (guards++ > 0) return;
   pending = 0;
   struct sigaction action {};
   action.sa_handler = onSigInt;
   sigemptyset(&action.sa_mask);
   // No SA_RESTART: a write blocked on a full pipe returns, so that the
   // interrupt is seen even when the reader has stopped reading.
   action.sa_flags = 0;
   sigaction(SIGINT, &action, &previous);
}

Guard::~Guard() {
   if (--guards > 0) return;
   sigaction(SIGINT, &previous, nullptr);
   pending = 0;
}

void raise() noexcept {
   pending = 1;
}

void consumeAndThrow() {
   pending = 0;
   throw SigIntException();
}

}  // namespace porlet::interrupt
