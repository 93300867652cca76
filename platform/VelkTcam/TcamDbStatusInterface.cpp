#include "VelkTcam/TcamDbStatusInterface.h"

namespace VelkTcam {

TcamDbStatusInterface& TcamDbStatusInterface::tcamDbStatusInterface() {
   static TcamDbStatusInterface interface;
   return interface;
}

}  // namespace VelkTcam
