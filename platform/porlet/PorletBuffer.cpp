#include "porlet/PorletBuffer.h"

#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

#include "porlet/FormatInto.h"

namespace porlet {

namespace {

// Holds SIGPIPE back on this thread for the scope, and takes away a SIGPIPE
// that our own write raised, so that the host's disposition is left alone.
class SigPipeBlock {
public:
   SigPipeBlock() {
      sigemptyset(&pipe_);
      sigaddset(&pipe_, SIGPIPE);
      sigset_t pending;
      sigemptyset(&pending);
      sigpending(&pending);
      wasPending_ = sigismember(&pending, SIGPIPE) == 1;
      pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
   }
   ~SigPipeBlock() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
   SigPipeBlock(const SigPipeBlock&) = delete;
   SigPipeBlock& operator=(const SigPipeBlock&) = delete;

   void consumeOurs() {
      if (wasPending_) return;
      const timespec zero{};
      while (sigtimedwait(&pipe_, nullptr, &zero) < 0 && errno == EINTR) {
      }
   }

private:
   sigset_t pipe_;
   sigset_t saved_;
   bool wasPending_ = false;
};

std::size_t atLeastOne(std::size_t size) {
   return size == 0 ? 1 : size;
}

}  // namespace

PorletBuffer::PorletBuffer(int fd, std::size_t size, int catchInterrupt)
    : fd_(fd),
      catchInterrupt_(catchInterrupt != 0),
      data_(std::make_unique_for_overwrite<char[]>(atLeastOne(size) + 1)),
      capacity_(atLeastOne(size)) {
   if (catchInterrupt_) guard_.emplace();
}

PorletBuffer::~PorletBuffer() {
   flush();
}

void PorletBuffer::makeRoom(std::size_t n) {
   flush();
   if (capacity_ >= n) return;
   // One write larger than the whole buffer: grow to hold it.
   auto bigger = std::make_unique_for_overwrite<char[]>(n + 1);
   data_ = std::move(bigger);
   capacity_ = n;
}

void PorletBuffer::onInterrupt() {
   // What was handed over goes out before the exception, unless the
   // interrupt already cut a blocked write short: then it is dropped.
   const bool abandoned = abandoned_;
   abandoned_ = false;
   interrupt::pending = 0;
   if (abandoned)
      used_ = 0;
   else
      flush();
   abandoned_ = false;
   interrupt::consumeAndThrow();
}

void PorletBuffer::printf(const char* format, ...) {
   std::va_list args;
   va_start(args, format);
   vprintf(format, args);
   va_end(args);
}

void PorletBuffer::vprintf(const char* format, std::va_list args) {
   char* at = reserve(0);
   std::va_list again;
   va_copy(again, args);
   // The spare byte past capacity_ takes the terminator.
   int n = formatInto(at, capacity_ - used_ + 1, format, args);
   if (n >= 0 && static_cast<std::size_t>(n) > capacity_ - used_) {
      at = reserve(static_cast<std::size_t>(n));
      n = formatInto(at, capacity_ - used_ + 1, format, again);
   }
   va_end(again);
   if (n > 0) commit(static_cast<std::size_t>(n));
}

void PorletBuffer::flush() noexcept {
   if (used_ == 0) return;
   if (!writeError_) writeOut(data_.get(), used_);
   used_ = 0;
}

void PorletBuffer::writeOut(const char* data, std::size_t size) noexcept {
   SigPipeBlock block;
   while (size > 0) {
      // The user interrupted a write blocked on a reader that stopped
      // reading: give up the rest; the next write raises the interrupt.
      if (catchInterrupt_ && interrupt::pending) {
         abandoned_ = true;
         return;
      }
      ssize_t n = ::write(fd_, data, size);
      if (n > 0) {
         data += n;
         size -= static_cast<std::size_t>(n);
         continue;
      }
      if (n < 0 && errno == EINTR) continue;
      const int error = n < 0 ? errno : EIO;
      writeError_ = error;
      if (error == EPIPE) block.consumeOurs();
      return;
   }
}

}  // namespace porlet
