// The shared walk instantiated as a view instantiates it, in a file of its
// own: inlined, its speed depends on the code around it.
#include "Hardware/VelkTunnel/SemKeys.h"
#include "SemChunk.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace velkbench {

WalkSum walkAsAView(const Hardware::VelkTunnel::SemShadow::PtrConst& shadow) {
   using namespace Hardware::VelkTunnel;
   WalkSum sum;
   semWalk<ISemKeyInAc>(shadow, semKeyType, {},
                        [&](const ISemKeyInAc& key, TolmAccel::FapId, const SemPayload& payload,
                            const TolmAccel::Fapmask&) { sum.add(key.word(0), payload); });
   return sum;
}

}  // namespace velkbench
