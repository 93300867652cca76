/*
 * Gives three in-LIF views their text form. Each stringValue formats the fields its accessors
 * decode into a fixed buffer, and each stream operator prints that string.
 */
#include <cstdio>

#include "Hardware/VelkTunnel/AradLifAcP2pToAc.h"
#include "Hardware/VelkTunnel/AradLifLabelProtocolOrLsp.h"
#include "Hardware/VelkTunnel/AradLifPweToP2p.h"

namespace Hardware::VelkTunnel {

std::string AradLifAcP2pToAc::stringValue() const {
   // The field widths bound the text: destination 0x1fffff, ive 63 and both VIDs 4095 make 68
   // characters.
   char text[96];
   std::snprintf(text, sizeof text, "AradLifAcP2pToAc(destination=%#x, ive=%u, vid1=%u, vid2=%u)",
                 destination(), iveProfile(), vlanEditVid1(), vlanEditVid2());
   return text;
}

std::ostream& operator<<(std::ostream& os, const AradLifAcP2pToAc& e) {
   return os << e.stringValue();
}

std::string AradLifPweToP2p::stringValue() const {
   char text[96];
   // The type is printed as stored, so one other than 9 or 10 shows up here unchanged.
   std::snprintf(text, sizeof text,
                 "AradLifPweToP2p(type=%u, destination=%#x, terminationProfile=%u)",
                 entry_.lifType(), destination(), terminationProfile());
   return text;
}

std::ostream& operator<<(std::ostream& os, const AradLifPweToP2p& e) {
   return os << e.stringValue();
}

std::string AradLifLabelProtocolOrLsp::stringValue() const {
   char text[96];
   // Even a ten-digit type gives only 79 characters, but a longer format needs the buffer size
   // checked again.
   std::snprintf(text, sizeof text,
                 "AradLifLabelProtocolOrLsp(type=%u, orientation=%u, destination=%#x)",
                 entry_.lifType(), unsigned{orientation()}, destination());
   return text;
}

std::ostream& operator<<(std::ostream& os, const AradLifLabelProtocolOrLsp& e) {
   return os << e.stringValue();
}

}  // namespace Hardware::VelkTunnel
