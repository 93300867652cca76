/*
 * Makes an entries object that has its name but no formats yet.
 */
#include "Hardware/VelkTunnel/IvecEntries.h"

namespace Hardware::VelkTunnel {

IvecEntries::Ptr ivecEntriesFactory(const Pindle::String& name) {
   return Pindle::make<IvecEntries>(name);
}

}  // namespace Hardware::VelkTunnel
