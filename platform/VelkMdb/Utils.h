#pragma once
#include "Hardware/Velk/Status.h"
#include "VelkMdb/MdbLocalStatus.h"

namespace VelkMdb::Utils {

// A mock local status for a system that runs without an MDB agent; always a new object.
MdbLocalStatus::Ptr mockMdbLocalStatusGen(const Hardware::Velk::Status::PtrConst& status,
                                          Hardware::Velk::MdbSystemProfile profile);

}  // namespace VelkMdb::Utils
