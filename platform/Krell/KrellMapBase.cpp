/*
 * Records a corruption report: the count accumulates, the message is overwritten.
 */
#include "Krell/KrellMapBase.h"

namespace Krell {

void KrellMapBase::doCorruptionDetected(const std::string& message) const {
   ++corruptionCount_;
   lastCorruption_ = message;
}

}  // namespace Krell
