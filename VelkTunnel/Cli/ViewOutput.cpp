/*
 * Implements the output set-ups as a private descriptor with a buffer or printer writing on it.
 * Output normally reaches the host's file through the duplicate; discarding repoints that
 * duplicate and then flushes, so the pending text is lost instead of written.
 */
#include "VelkTunnel/Cli/ViewOutput.h"

#include <fcntl.h>
#include <unistd.h>

namespace Hardware::VelkTunnel {

namespace detail {

// A negative descriptor is not duplicated; that case and a failed duplication both leave outputFd
// stored as unowned, so the destructor does not close the host's descriptor.
ViewDescriptor::ViewDescriptor(int outputFd) noexcept
    : fd_(outputFd < 0 ? -1 : ::fcntl(outputFd, F_DUPFD_CLOEXEC, 0)), owned_(fd_ >= 0) {
   if (!owned_) fd_ = outputFd;
}

ViewDescriptor::~ViewDescriptor() {
   if (owned_) ::close(fd_);
}

void ViewDescriptor::discardFromHere() noexcept {
   if (!owned_) return;
   // dup3 below replaces the file behind fd_ while keeping its number, which the buffer or printer
   // was given.
   const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
   if (null < 0) return;
   ::dup3(null, fd_, O_CLOEXEC);
   ::close(null);
}

}  // namespace detail

// fd_ is declared first and so destroyed last, after the buffer's final write.
RendererOutput::RendererOutput(int outputFd, Agent::OutputFormat format)
    : fd_(outputFd),
      buffer_(fd_.fd(), porlet::PorletBuffer::defaultSize, 1),
      renderer_(format, &buffer_, true) {}

void RendererOutput::discard() noexcept {
   fd_.discardFromHere();
   buffer_.flush();
}

namespace {

porlet::PrinterConfig printerConfig(int fd, Agent::OutputFormat format) {
   porlet::PrinterConfig config;
   porlet::initPrinterConfig(config, fd, format);
   return config;
}

}  // namespace

PrinterOutput::PrinterOutput(int outputFd, Agent::OutputFormat format, PrinterOpen open)
    : fd_(outputFd),
      printer_(open == PrinterOpen::fromConfig ? porlet::Printer(printerConfig(fd_.fd(), format))
                                               : porlet::Printer(fd_.fd(), format)) {}

void PrinterOutput::discard() noexcept {
   // Redirecting must precede the flush, or the flush would write the text out.
   fd_.discardFromHere();
   printer_.flush();
}

void printAborting(int outputFd, const porlet::SigIntException& e) {
   // A small buffer that ignores the interrupt: it holds SIGPIPE back, so a
   // reader that went away cannot stop the process here.
   porlet::PorletBuffer out(outputFd, 256, 0);
   out.printf("aborting %s\n", e.what());
}

}  // namespace Hardware::VelkTunnel
