#pragma once
// One bank of a TCAM action shadow, its place in the chunk checked once: what
// a walk reads a bank's actions through. Lives no longer than the call that
// made it.
//
// A record: +0 the 32-bit little-endian action; +4 the action's kind and +5
// its DIP index type, which the SRv6 endpoint entries read; +6 the
// VXLAN-termination flag (non-zero: the entry terminates VXLAN tunnels),
// beside the action rather than in it; +7 zero. A record of 4 bytes reads the
// fields past the action as 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/VelkTunnel/TcamReadLog.h"

namespace Hardware::VelkTunnel {

// An action as the SRv6 endpoint entries use it.
struct TunnelTerminationAction {
   std::uint32_t value = 0;
   std::uint8_t kind = 0;
   std::uint8_t dipIndexType = 0;
   friend bool operator==(const TunnelTerminationAction&, const TunnelTerminationAction&) = default;
};

// A whole record, as the agent writes it.
struct TcamActionRecord {
   std::uint32_t action = 0;
   std::uint8_t kind = 0;
   std::uint8_t dipIndexType = 0;
   bool vxlanEntry = false;
   friend bool operator==(const TcamActionRecord&, const TcamActionRecord&) = default;
};

class TcamActionBank {
public:
   // Without a table: every action 0.
   TcamActionBank() noexcept = default;
   TcamActionBank(Velk::HwEntryArray array, std::uint16_t bank, TcamReadLog& log) noexcept
       : array_(array), bank_(static_cast<std::uint8_t>(bank)), log_(&log) {}

   static constexpr std::uint32_t kindAt = 4;
   static constexpr std::uint32_t dipIndexTypeAt = 5;
   static constexpr std::uint32_t vxlanEntryAt = 6;
   static constexpr std::uint32_t recordSize = 8;

   // The 32-bit action; 0 out of range.
   std::uint32_t action(std::uint32_t index) const noexcept {
      if (log_) ++log_->decodes[bank_];
      std::array<std::byte, 4> raw;
      array_.read(index, raw);
      std::uint32_t w;
      std::memcpy(&w, raw.data(), 4);
      return w;
   }
   // The VXLAN-termination flag; false out of range.
   bool vxlanEntry(std::uint32_t index) const noexcept {
      if (log_) ++log_->decodes[bank_];
      std::array<std::byte, vxlanEntryAt + 1> raw;
      array_.read(index, raw);
      return raw[vxlanEntryAt] != std::byte{0};
   }

   // The action with its kind and DIP index type; a 4-byte record gives them
   // 0, all 0 out of range.
   TunnelTerminationAction fullAction(std::uint32_t index) const noexcept {
      if (log_) ++log_->decodes[bank_];
      std::array<std::byte, dipIndexTypeAt + 1> raw;
      array_.read(index, raw);
      TunnelTerminationAction a;
      std::memcpy(&a.value, raw.data(), 4);
      a.kind = static_cast<std::uint8_t>(raw[kindAt]);
      a.dipIndexType = static_cast<std::uint8_t>(raw[dipIndexTypeAt]);
      return a;
   }

private:
   Velk::HwEntryArray array_;
   std::uint8_t bank_ = 0;
   TcamReadLog* log_ = nullptr;
};

}  // namespace Hardware::VelkTunnel
