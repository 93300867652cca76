#pragma once
// The text-returning views as the command line calls them (by member, through
// the dispatcher, the text moved into the caller's slot), and the cells their
// hand-written baselines append without printf.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "HandFormat.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace velkbench {

class TextViewCall {
public:
   explicit TextViewCall(const std::string& member) {
      const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
      if (type) field_ = Pindle::Inspect::member(*type, member);
      if (!field_) throw std::runtime_error("no member " + member);
   }
   // args: one pointer per parameter.
   std::string operator()(Hardware::VelkTunnel::CliHelper& entity, void** args = nullptr) const {
      Pindle::String text;
      if (Pindle::Inspect::inspectOperation(&text, &entity, *field_, Pindle::Op::call, nullptr,
                                            args) != Pindle::Res::done)
         throw std::runtime_error("the dispatcher refused the view");
      return text;
   }

private:
   std::optional<Pindle::FieldDescriptor> field_;
};

// s padded with blanks to width, on the left (right-aligned) or the right.
inline void padLeft(std::string& out, std::string_view s, std::size_t width) {
   if (s.size() < width) out.append(width - s.size(), ' ');
   out += s;
}
inline void padRight(std::string& out, std::string_view s, std::size_t width) {
   out += s;
   if (s.size() < width) out.append(width - s.size(), ' ');
}
inline void number(std::string& out, std::uint64_t v, int width) {
   char digits[24];
   out.append(digits, putDigits(digits, v, width, ' '));
}

}  // namespace velkbench
