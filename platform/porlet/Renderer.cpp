/*
 * Holds the non-template half of the renderer: starting and ending the JSON document, printf-style
 * text output and padded cells. JSON nesting lives in open_, a stack of the closers still owed,
 * and first_ tells whether the next element needs a comma; the header's member and container
 * writers share both. Bytes are written into reserved buffer room and then committed.
 */
#include "porlet/Renderer.h"

#include <cstdarg>
#include <cstring>

namespace porlet {

// dropAll_ has to stay declared before buffer_: members are initialised in declaration order, and
// buffer_ may take its pointer.
Renderer::Renderer(Agent::OutputFormat format, PorletBuffer* buffer, bool flushOnClose)
    : format_(format),
      dropAll_(buffer ? nullptr : std::make_unique<PorletBuffer>(-1, 64, 0)),
      buffer_(buffer ? buffer : dropAll_.get()),
      flushOnClose_(flushOnClose) {
   open_.reserve(32);
}

Renderer::~Renderer() {
   close();
}

void Renderer::close() noexcept {
   if (flushOnClose_) buffer_->flush();
}

void Renderer::start() {
   buffer_->checkInterrupt();
   if (isJson() && open_.empty()) openDocument();
   afterCall();
}

void Renderer::end() {
   buffer_->checkInterrupt();
   if (isJson() && !open_.empty()) {
      // Closes whatever is still open, then the line feed ends the document.
      char* at = buffer_->reserve(open_.size() + 1);
      // With '}', ']', '}' in open_, popping from the back writes "}]}" and the line feed, 4
      // bytes.
      std::size_t n = 0;
      while (!open_.empty()) {
         at[n++] = open_.back();
         open_.pop_back();
      }
      at[n++] = '\n';
      buffer_->commit(n);
      first_ = true;
   }
   if (flushAtEnd_) buffer_->flush();
   afterCall();
}

void Renderer::openDocument() {
   buffer_->put('{');
   open_.push_back('}');
   first_ = true;
}

// Views hand their row formats in; the attributes' values follow them as
// printf arguments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void Renderer::formatRow(const char* format, ...) {
   std::va_list args;
   va_start(args, format);
   buffer_->vprintf(format, args);
   va_end(args);
}
#pragma GCC diagnostic pop

void Renderer::addFrills(const char* format, ...) {
   buffer_->checkInterrupt();
   if (isText()) {
      std::va_list args;
      va_start(args, format);
      buffer_->vprintf(format, args);
      va_end(args);
   }
   afterCall();
}

void RendererV2::writeString(std::string_view text, std::size_t width, Justify justify, char fill) {
   // Text of 3 characters in width 5 gets pad 2; comparing first keeps the unsigned subtraction
   // from wrapping on longer text.
   const std::size_t pad = text.size() < width ? width - text.size() : 0;
   char* at = buffer().reserve(text.size() + pad);
   if (justify == Justify::right) {
      std::memset(at, fill, pad);
      text.copy(at + pad, text.size());
   } else {
      text.copy(at, text.size());
      std::memset(at + text.size(), fill, pad);
   }
   buffer().commit(text.size() + pad);
}

}  // namespace porlet
