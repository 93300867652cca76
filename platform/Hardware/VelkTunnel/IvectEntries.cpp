/*
 * Makes an entries object that has its name but no IVEC indexes yet.
 */
#include "Hardware/VelkTunnel/IvectEntries.h"

namespace Hardware::VelkTunnel {

IvectEntries::Ptr ivectEntriesFactory(const Pindle::String& name) {
   return Pindle::make<IvectEntries>(name);
}

}  // namespace Hardware::VelkTunnel
