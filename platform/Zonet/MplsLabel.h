#pragma once
// MPLS label: a 20-bit value, or the no-label value 1048576 (one above the
// largest label), which is also the default.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Zonet {

class MplsLabel {
public:
   static constexpr std::uint32_t max = 1048575;
   static constexpr std::uint32_t null = 1048576;

   constexpr MplsLabel() noexcept = default;
   // Any value above 1048575 but the no-label value raises Pindle::RangeException
   // "Zonet::MplsLabel::value < 0 or > 1048575 not allowed".
   explicit MplsLabel(std::uint32_t value);

   // A decimal label 0 to 1048575, or 1048576 for no label; nothing otherwise.
   static std::optional<MplsLabel> parse(std::string_view text);

   constexpr std::uint32_t value() const noexcept { return value_; }
   bool isNull() const noexcept { return value_ == null; }
   std::string stringValue() const { return std::to_string(value_); }

   bool isEq(const MplsLabel& o) const noexcept { return value_ == o.value_; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   friend constexpr bool operator==(const MplsLabel&, const MplsLabel&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const MplsLabel&,
                                                     const MplsLabel&) noexcept = default;

private:
   std::uint32_t value_ = null;
};

std::ostream& operator<<(std::ostream& os, const MplsLabel& l);

}  // namespace Zonet

template <>
struct std::hash<Zonet::MplsLabel> {
   std::size_t operator()(const Zonet::MplsLabel& l) const noexcept { return l.hash(); }
};
