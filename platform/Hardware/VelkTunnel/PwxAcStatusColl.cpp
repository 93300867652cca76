/*
 * Turns the error reason of an attachment circuit into its text.
 */
#include "Hardware/VelkTunnel/PwxAcStatusColl.h"

namespace Hardware::VelkTunnel {

std::string stringValue(PwxAcErrorReason reason) {
   switch (reason) {
      case PwxAcErrorReason::none:
         return "none";
      case PwxAcErrorReason::intfDown:
         return "interfaceDown";
      case PwxAcErrorReason::pwDown:
         return "pseudowireDown";
      case PwxAcErrorReason::noHwResource:
         return "noHardwareResource";
      case PwxAcErrorReason::encapConflict:
         return "encapsulationConflict";
      case PwxAcErrorReason::notProgrammed:
         return "notProgrammed";
   }
   // Reached only by a value outside the enumerators, which the one-byte type can still hold: 9
   // gives "unknown(9)". A new enumerator needs its own case above, or it reads as unknown too.
   return "unknown(" + std::to_string(static_cast<unsigned>(reason)) + ")";
}

}  // namespace Hardware::VelkTunnel
