#pragma once
// A renderer that owns its print buffer on a descriptor: the printer of the
// views that print through a printer configuration or straight on the
// command's output descriptor.

#include <cstddef>

#include "Agent/OutputFormat.h"
#include "porlet/PorletBuffer.h"
#include "porlet/Renderer.h"

namespace porlet {

struct PrinterConfig {
   int fd = -1;
   Agent::OutputFormat format = Agent::OutputFormat::formatText;
   bool catchInterrupt = true;  // SIGINT raises SigIntException from the writers
   bool unbuffered = false;     // write out after every call
   bool flushAtEnd = true;      // end() writes out the document
   std::size_t bufferSize = 0;  // 0: PorletBuffer::defaultSize

   friend bool operator==(const PrinterConfig&, const PrinterConfig&) = default;
};

// The configuration for printing on fd in the given format, other fields at
// their defaults.
void initPrinterConfig(PrinterConfig& config, int fd, Agent::OutputFormat format);

namespace detail {
// Holds the buffer so that it is made before, and dropped after, the renderer.
struct PrinterBuffer {
   explicit PrinterBuffer(const PrinterConfig& config);
   PorletBuffer ownBuffer_;
};
}  // namespace detail

class Printer : private detail::PrinterBuffer, public Renderer {
public:
   explicit Printer(const PrinterConfig& config);
   Printer(int fd, Agent::OutputFormat format, bool catchInterrupt = true, bool unbuffered = false,
           bool flushAtEnd = true, std::size_t bufferSize = 0);

   // Writes out what the buffer holds.
   void flush() noexcept { ownBuffer_.flush(); }
};

}  // namespace porlet
