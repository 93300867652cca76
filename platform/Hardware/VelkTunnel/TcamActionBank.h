#pragma once
// One bank of a TCAM action shadow, its place in the chunk checked once: what
// a walk reads a bank's actions through. Lives no longer than the call that
// made it.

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

class TcamActionBank {
public:
   // Without a table: every action 0.
   TcamActionBank() noexcept = default;
   TcamActionBank(Velk::HwEntryArray array, std::uint16_t bank, TcamReadLog& log) noexcept
       : array_(array), bank_(static_cast<std::uint8_t>(bank)), log_(&log) {}

   // The 32-bit action; 0 out of range.
   std::uint32_t action(std::uint32_t index) const noexcept {
      if (log_) ++log_->decodes[bank_];
      std::array<std::byte, 4> raw;
      array_.read(index, raw);
      std::uint32_t w;
      std::memcpy(&w, raw.data(), 4);
      return w;
   }

   // The action with the kind (+4) and DIP index type (+5) of an 8-byte
   // entry; a shorter entry gives them 0, all 0 out of range.
   TunnelTerminationAction fullAction(std::uint32_t index) const noexcept {
      if (log_) ++log_->decodes[bank_];
      std::array<std::byte, 6> raw;
      array_.read(index, raw);
      TunnelTerminationAction a;
      std::memcpy(&a.value, raw.data(), 4);
      a.kind = static_cast<std::uint8_t>(raw[4]);
      a.dipIndexType = static_cast<std::uint8_t>(raw[5]);
      return a;
   }

private:
   Velk::HwEntryArray array_;
   std::uint8_t bank_ = 0;
   TcamReadLog* log_ = nullptr;
};

}  // namespace Hardware::VelkTunnel
