/*
 * Builds a mock local status from the profile alone; the hardware status argument is not read.
 */
#include "VelkMdb/Utils.h"

namespace VelkMdb::Utils {

MdbLocalStatus::Ptr mockMdbLocalStatusGen(const Hardware::Velk::Status::PtrConst&,
                                          Hardware::Velk::MdbSystemProfile profile) {
   return Pindle::make<MdbLocalStatus>(profile);
}

}  // namespace VelkMdb::Utils
