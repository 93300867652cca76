/*
 * Builds an in-memory environment from one fuzz input, constructs the CliHelper over it and drives
 * its read paths. The first input byte shapes the status object; the rest becomes the chunk,
 * stored under the name the entity is given. Reads and operations run only after doInit succeeds,
 * since they work on the shadows it builds.
 */
#include "FuzzTarget.h"

#include <fcntl.h>

#include <algorithm>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Operations.h"
#include "ShadowReads.h"
#include "VelkTcam/GrantStatus.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace velkfuzz {

namespace {

using namespace Hardware;

// What the operations print goes nowhere, but through a real descriptor.
int devNull() {
   static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
   return fd;
}

}  // namespace

void runChunk(std::span<const std::uint8_t> input) {
   if (input.empty()) return;
   static const Pindle::String name = "fuzz-chunk";
   auto gantry = Pindle::make<Gantry::MemoryGantryManager>(Gantry::PlatformType::simulation);
   const std::span<const std::uint8_t> body = input.subspan(1);
   gantry->chunkIs(
       name, std::vector<std::byte>(reinterpret_cast<const std::byte*>(body.data()),
                                    reinterpret_cast<const std::byte*>(body.data()) + body.size()));
   auto status = Pindle::make<Velk::Status>();
   status->fapTypeIs((input[0] & 1) ? Velk::fapTypeJericho2 : Velk::fapTypeJericho);
   // Bits 1 to 3 give the FAP count, 0 to 7: 0x0d gives six FAPs, and its bit 0 picks Jericho2.
   for (Velk::FapId f = 0; f < (input[0] >> 1 & 7); ++f) status->fapIs(f, "Fap");
   auto mdb = Pindle::make<Velk::MdbStatus>();
   // Every bank of every TCAM database the views walk, so that the chunk's
   // TCAM tables decide what is read.
   auto grants = Pindle::make<VelkTcam::GrantStatus>();
   for (VelkTcam::Database db : {57, 70, 140, 175}) grants->grantIs({2046, db}, {0xffff});

   // The slots are untyped: plain values go in as the address of a local, handles as the object
   // pointer, so the locals must outlive the construct call.
   std::vector<void*> args(50, nullptr);
   Pindle::String entityName = name;
   int fd = devNull();
   auto parser = VelkTunnel::LabelSharing::InLifParser::inLifParser();
   args[0] = &entityName;
   args[1] = gantry.ptr();
   args[7] = status.ptr();
   args[8] = mdb.ptr();
   args[25] = grants.ptr();
   args[37] = &fd;
   args[39] = &parser;
   VelkTunnel::CliHelper* raw = nullptr;
   VelkTunnel::CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   auto entity = VelkTunnel::CliHelper::Ptr::adopt(raw);
   if (!entity->doInit()) return;

   readHwTables(*entity);
   readGlem(*entity);
   // The tail of the chunk doubles as the made-up lookup key.
   readSem(*entity, body.last(std::min<std::size_t>(body.size(), 16)));
   runOperations(*entity);
}

}  // namespace velkfuzz
