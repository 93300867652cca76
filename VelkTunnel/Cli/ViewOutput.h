#pragma once
// How a printing view writes on the command's output descriptor.
//
// A view makes one of three set-ups for its call, as its layout names it:
//  - RendererOutput: a 1 MiB print buffer with a column renderer;
//  - PrinterOutput(fd, format): a printer configured from the descriptor and
//    format;
//  - PrinterOutput(fd, format, PrinterOpen::direct): a printer opened
//    straight on the descriptor.
// A view that prints both formats from one call sequence writes each row with
// addAttributes (text fills the row's format, JSON takes the key/value pairs)
// and its decoration with addFrills; a view whose text and JSON differ in
// shape walks its rows once per format.
//
// The user's interrupt: the views that print through a configured printer run
// under printInterruptible, which ends the view with "aborting <what>\n" and a
// normal return. The others let porlet::SigIntException leave the view like
// any other exception.
//
// Any other exception leaves the view: the set-up is destroyed on the way
// out, which writes out what its buffer was handed, so the output so far
// stays on the descriptor and the host reports the exception. A view whose
// half-written output must not stand calls discard() before the exception
// goes on.

#include <utility>

#include "Agent/OutputFormat.h"
#include "porlet/PorletBuffer.h"
#include "porlet/Printer.h"
#include "porlet/Renderer.h"
#include "porlet/SigIntException.h"

namespace Hardware::VelkTunnel {

namespace detail {

// A set-up's own duplicate of the output descriptor: the same open file, so
// its output lands where the host's descriptor writes, but one that discard()
// can point at /dev/null without touching the host's descriptor. When no
// duplicate can be made the set-up writes on the host's descriptor and
// discard() drops nothing.
class ViewDescriptor {
public:
   explicit ViewDescriptor(int outputFd) noexcept;
   ~ViewDescriptor();
   ViewDescriptor(const ViewDescriptor&) = delete;
   ViewDescriptor& operator=(const ViewDescriptor&) = delete;

   int fd() const noexcept { return fd_; }
   // Whatever is written on fd() from now on goes nowhere.
   void discardFromHere() noexcept;

private:
   int fd_;
   bool owned_;
};

}  // namespace detail

// The 1 MiB print buffer with the column renderer on the output descriptor.
// The renderer goes before the buffer; the buffer writes out what it holds
// when full and at its destruction.
class RendererOutput {
public:
   RendererOutput(int outputFd, Agent::OutputFormat format);

   porlet::PorletBuffer& buffer() noexcept { return buffer_; }
   porlet::RendererV2& renderer() noexcept { return renderer_; }
   // Drops what the buffer still holds (what it wrote out already stays).
   void discard() noexcept;

private:
   detail::ViewDescriptor fd_;
   porlet::PorletBuffer buffer_;
   porlet::RendererV2 renderer_;
};

enum class PrinterOpen { fromConfig, direct };

// A printer on the output descriptor, from a printer configuration or opened
// on the descriptor itself.
class PrinterOutput {
public:
   PrinterOutput(int outputFd, Agent::OutputFormat format,
                 PrinterOpen open = PrinterOpen::fromConfig);

   porlet::Printer& printer() noexcept { return printer_; }
   // Drops what the printer still holds (what it wrote out already stays).
   void discard() noexcept;

private:
   detail::ViewDescriptor fd_;
   porlet::Printer printer_;
};

// "aborting <what>\n" straight on the descriptor, not through a printer.
void printAborting(int outputFd, const porlet::SigIntException& e);

// Runs body(PrinterOutput&) on a printer configured for the descriptor. The
// user's interrupt ends the view: the printer is gone, and has written out
// what it held, before the "aborting" line goes out; then a normal return.
// Every other exception goes on.
template <class Body>
void printInterruptible(int outputFd, Agent::OutputFormat format, Body&& body) {
   try {
      PrinterOutput out(outputFd, format);
      std::forward<Body>(body)(out);
   } catch (const porlet::SigIntException& e) {
      printAborting(outputFd, e);
   }
}

}  // namespace Hardware::VelkTunnel
