#pragma once
// Attachment-circuit statuses of the patches: the pseudowire agent's
// shared-memory table of an error reason per circuit and direction.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Krell/KrellMap.h"
#include "Omba/IntfEncap.h"
#include "Pindle/Ptr.h"
#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel {

// Why a circuit does not forward in a direction; see docs/platform-choices.md
// for the texts. The default, 0, is no error.
enum class PwxAcErrorReason : std::uint8_t {
   none = 0,
   intfDown = 1,
   pwDown = 2,
   noHwResource = 3,
   encapConflict = 4,
   notProgrammed = 5,
};
// The text of a reason; "unknown(N)" for a value without one.
std::string stringValue(PwxAcErrorReason reason);

struct PwxAcDirection {
   static constexpr std::uint8_t ingress = 0;
   static constexpr std::uint8_t egress = 1;

   Omba::IntfEncap ac;
   std::uint8_t direction = ingress;

   std::size_t hash() const noexcept { return Zonet::hashMix(ac.hash(), direction); }
   friend bool operator==(const PwxAcDirection&, const PwxAcDirection&) = default;
   friend auto operator<=>(const PwxAcDirection&, const PwxAcDirection&) = default;
};

struct PwxAcStatusInfo {
   PwxAcDirection key;
   PwxAcErrorReason errorReason = PwxAcErrorReason::none;

   friend bool operator==(const PwxAcStatusInfo&, const PwxAcStatusInfo&) = default;
};

struct PwxAcDirectionHash {
   std::size_t operator()(const PwxAcDirection& d) const noexcept { return d.hash(); }
};

class PwxAcStatusColl : public Pindle::Node {
   PINDLE_HANDLES(PwxAcStatusColl)

   using Table = Krell::KrellMap<PwxAcDirection, PwxAcStatusInfo, PwxAcDirectionHash>;

   const Table& status() const noexcept { return status_; }
   // The writer's side.
   Table& status() noexcept { return status_; }

private:
   Table status_{"pwxAcStatusColl"};
};

}  // namespace Hardware::VelkTunnel
