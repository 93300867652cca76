#pragma once
// Print buffer on a file descriptor. Writers ask it for room before each write
// and then write straight into its free space; it writes out to the
// descriptor when full, on flush() and at destruction.
//
// A failed write (a closed pipe, a bad descriptor, ...) never stops the
// process: SIGPIPE is held back around the write, the error is remembered and
// everything written afterwards is dropped.

#include <cstdarg>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "porlet/SigIntException.h"

namespace porlet {

class PorletBuffer {
public:
   static constexpr std::size_t defaultSize = 1048576;

   // catchInterrupt != 0: a SIGINT while the buffer lives makes the next
   // write raise SigIntException (after writing out what is held).
   explicit PorletBuffer(int fd, std::size_t size = defaultSize, int catchInterrupt = 1);
   ~PorletBuffer();
   PorletBuffer(const PorletBuffer&) = delete;
   PorletBuffer& operator=(const PorletBuffer&) = delete;

   // Room for n bytes at the returned position; hand them over with commit().
   char* reserve(std::size_t n) {
      checkInterrupt();
      if (capacity_ - used_ < n) [[unlikely]]
         makeRoom(n);
      return data_.get() + used_;
   }
   void commit(std::size_t n) noexcept { used_ += n; }
   // Raises SigIntException, after writing out what is held, when the user
   // interrupted the output.
   void checkInterrupt() {
      if (catchInterrupt_ && interrupt::pending) [[unlikely]]
         onInterrupt();
   }

   void write(std::string_view text) {
      char* at = reserve(text.size());
      text.copy(at, text.size());
      commit(text.size());
   }
   void put(char c) {
      *reserve(1) = c;
      commit(1);
   }
   // printf-style, formatted straight into the free space.
   void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
   void vprintf(const char* format, std::va_list args) __attribute__((format(printf, 2, 0)));

   // Writes out what is held. Never throws.
   void flush() noexcept;

   int fd() const noexcept { return fd_; }
   std::size_t pending() const noexcept { return used_; }
   std::size_t capacity() const noexcept { return capacity_; }
   // The errno of the first failed write, if any; output stops after it.
   std::optional<int> writeError() const noexcept { return writeError_; }
   bool failed() const noexcept { return writeError_.has_value(); }

private:
   void makeRoom(std::size_t n);
   [[noreturn]] void onInterrupt();
   void writeOut(const char* data, std::size_t size) noexcept;

   int fd_;
   bool catchInterrupt_;
   std::optional<interrupt::Guard> guard_;
   // One spare byte past capacity_ holds the terminator formatInto writes.
   std::unique_ptr<char[]> data_;
   std::size_t capacity_;
   std::size_t used_ = 0;
   std::optional<int> writeError_;
   bool abandoned_ = false;  // a write was cut short by the interrupt
};

}  // namespace porlet
