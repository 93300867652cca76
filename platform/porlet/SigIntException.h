#pragma once
// The user's interrupt of a printing command. While an interruptible print
// buffer is alive, SIGINT only sets a flag; the next write through the buffer
// notices it and raises SigIntException, so that the command can stop at a
// clean point and report "aborting ..." instead of dying half-way.

#include <csignal>
#include <exception>

namespace porlet {

class SigIntException : public std::exception {
public:
   const char* what() const noexcept override { return "output interrupted by the user"; }
};

namespace interrupt {

// Set by the SIGINT handler (and by raise()); read by the writers.
extern volatile std::sig_atomic_t pending;

// Installs the flag-setting SIGINT handler while at least one guard lives, and
// restores the handler that was there before when the last one goes. The
// flag starts clear with the first guard and is cleared again after the last.
class Guard {
public:
   Guard();
   ~Guard();
   Guard(const Guard&) = delete;
   Guard& operator=(const Guard&) = delete;
};

// Marks an interrupt as if SIGINT had just arrived; for tests.
void raise() noexcept;

// Clears a pending interrupt and raises SigIntException.
[[noreturn]] void consumeAndThrow();

}  // namespace interrupt

}  // namespace porlet
