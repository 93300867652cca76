/*
 * Builds a Printer from a PrinterConfig: the base holding the buffer is constructed first, so that
 * the Renderer can be given its address, and the two flush settings are applied last.
 */
#include "porlet/Printer.h"

namespace porlet {

void initPrinterConfig(PrinterConfig& config, int fd, Agent::OutputFormat format) {
   // Every field is reset first, so nothing set earlier in a reused config survives.
   config = PrinterConfig{};
   config.fd = fd;
   config.format = format;
}

namespace detail {

PrinterBuffer::PrinterBuffer(const PrinterConfig& config)
    : ownBuffer_(config.fd, config.bufferSize == 0 ? PorletBuffer::defaultSize : config.bufferSize,
                 config.catchInterrupt ? 1 : 0) {}

}  // namespace detail

Printer::Printer(const PrinterConfig& config)
    : detail::PrinterBuffer(config), Renderer(config.format, &ownBuffer_, true) {
   flushEachCallIs(config.unbuffered);
   flushAtEndIs(config.flushAtEnd);
}

Printer::Printer(int fd, Agent::OutputFormat format, bool catchInterrupt, bool unbuffered,
                 bool flushAtEnd, std::size_t bufferSize)
    : Printer(PrinterConfig{fd, format, catchInterrupt, unbuffered, flushAtEnd, bufferSize}) {}

}  // namespace porlet
