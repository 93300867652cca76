#pragma once
// The process-wide TCAM database status interface: the label-sharing views ask
// it about the TCAM databases of the system it was last configured for.

#include "Hardware/Velk/Status.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/ISemData.h"
#include "VelkTcam/InLifData.h"
#include "Vorn/Dir.h"

namespace VelkTcam {

class TcamDbStatusInterface {
public:
   // The one interface of the process.
   static TcamDbStatusInterface& tcamDbStatusInterface();

   const Hardware::Velk::Status::PtrConst& hwVelkStatus() const noexcept { return hwVelkStatus_; }
   void hwVelkStatusIs(Hardware::Velk::Status::PtrConst status) {
      hwVelkStatus_ = std::move(status);
   }
   const Vorn::Dir::Ptr& pmfInfo() const noexcept { return pmfInfo_; }
   void pmfInfoIs(Vorn::Dir::Ptr pmfInfo) { pmfInfo_ = std::move(pmfInfo); }

   // The ISEM label layout of a FAP from the PMF information's ISEM layouts;
   // an empty layout without them or for a FAP they do not list.
   ISemData getISemData(Hardware::Velk::FapId fap) const;
   // The InLIF layout of a TCAM from the PMF information's InLIF layouts; an
   // empty layout without them or for a TCAM they do not list.
   InLifData getInLifData(Hardware::Velk::SystemTcamId systemTcamId) const;

private:
   TcamDbStatusInterface() = default;
   Hardware::Velk::Status::PtrConst hwVelkStatus_;
   Vorn::Dir::Ptr pmfInfo_;
};

}  // namespace VelkTcam
