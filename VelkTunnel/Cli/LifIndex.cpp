#include "VelkTunnel/Cli/LifIndex.h"

#include <optional>

#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

namespace {

// Exact-match results and TCAM actions number LIFs from the offsets of
// revision 6 on Jericho2.
constexpr Velk::FapRevMajor isemRevMajor = 6;
// The system capability that numbers TCAM actions from revision 5's LIF base.
constexpr std::uint32_t revision5Capability = 5;
constexpr AradLifBank terminationBank = 3;

// The conversion, nothing outside its domain (the caller traces why).
std::optional<std::uint32_t> swLifIndex(AradLifBank bank, std::uint32_t index,
                                        Velk::FapType fapType,
                                        const FapRevProperties::PtrConst& fapRevProperties,
                                        const char* fn) {
   if (fapType == Velk::fapTypeJericho) {
      if (!bank.useExtendedLif()) return index;
      // In 64 bits: 2 x index + 2 does not fit 32 bits for the largest numbers.
      return static_cast<std::uint32_t>((2 * std::uint64_t{index} + 2) / 3);
   }
   if (fapType == Velk::fapTypeJericho2) {
      const std::uint32_t offset =
          VelkLifIndex(0, bank).isemOffset(fapType, isemRevMajor, fapRevProperties);
      if (index < offset) {
         VELK_TRACE(0, fn << ": lif " << index << " below offset " << offset << " of bank "
                          << unsigned{bank.value});
         return std::nullopt;
      }
      return (index - offset) / 3;
   }
   VELK_TRACE(0, fn << ": unsupported fapType " << fapType);
   return std::nullopt;
}

}  // namespace

std::uint32_t isemToSwLifIndex(AradLifBank bank, std::uint32_t index, Velk::FapType fapType,
                               const FapRevProperties::PtrConst& fapRevProperties) {
   return swLifIndex(bank, index, fapType, fapRevProperties, "isemToSwLifIndex")
       .value_or(VelkLifIndex::null);
}

TcamActionRevision tcamActionRevision(const Velk::Status* status,
                                      const FapRevProperties::PtrConst& fapRevProperties) {
   TcamActionRevision r;
   r.major = status && status->capabilityHas(revision5Capability) ? 5 : 3;
   if (fapRevProperties) r.properties = fapRevProperties->gen3Properties(r.major);
   return r;
}

TcamActionLif tcamActionLifIndex(std::uint32_t action, Velk::FapType fapType,
                                 const FapRevProperties::PtrConst& fapRevProperties,
                                 const Velk::Status* status) {
   const char* fn = "tcamActionLifIndex";
   std::uint32_t number = action;
   if (fapType == Velk::fapTypeJericho) {
      const FapRevProperties::Gen3Properties* rev =
          tcamActionRevision(status, fapRevProperties).properties;
      const std::uint64_t base = rev ? 3 * std::uint64_t{rev->lifBase} : 0;
      if (!rev || action < base) {
         VELK_TRACE(0, fn << ": action " << action << " below the LIF base "
                          << (rev ? std::to_string(base) : "(none)"));
         return {};
      }
      number = static_cast<std::uint32_t>(action - base);
   }
   const std::optional<std::uint32_t> index =
       swLifIndex(terminationBank, number, fapType, fapRevProperties, fn);
   if (!index) return {};
   // Only Jericho2's numbers are in-LIF indexes: the range check is theirs.
   if (fapType != Velk::fapTypeJericho2) return {*index, VelkLifIndex::invalid()};
   return {*index, VelkLifIndex(*index, terminationBank)};
}

}  // namespace Hardware::VelkTunnel
