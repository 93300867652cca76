/*
 * Builds the three kinds of print record from flat argument lists. Each factory packs the ten
 * common values into one Fields aggregate and hands it to a constructor, with the Layer-2 or
 * Layer-3 extras passed separately after it. The lifIndex argument is already a U20, so its range
 * is settled before a factory is entered.
 */
#include "VelkTunnelLib/SubIntfPrintInfo.h"

namespace VelkTunnelLib {

SubIntfPrintInfo::Ptr subIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile) {
   // The aggregate is filled by position, so this order must match the declaration of Fields;
   // swapping two values of the same type, such as subIntfName and fapPort, would still compile.
   return Pindle::make<SubIntfPrintInfo>(
       SubIntfPrintInfo::l2l3_,
       SubIntfPrintInfo::Fields{subIntfName, fapPort, fap, fapPortId, vlanDomain, lifIndex,
                                lifEntryVsi, outAcIndex, outAcTag, eveProfile});
}

L2SubIntfPrintInfo::Ptr l2SubIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile,
    std::uint32_t glemIndex) {
   // No kind is passed, because the constructor sets l2_ itself.
   return Pindle::make<L2SubIntfPrintInfo>(
       SubIntfPrintInfo::Fields{subIntfName, fapPort, fap, fapPortId, vlanDomain, lifIndex,
                                lifEntryVsi, outAcIndex, outAcTag, eveProfile},
       glemIndex);
}

L3SubIntfPrintInfo::Ptr l3SubIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile,
    std::uint8_t qosProfile, std::uint8_t propagationProfile,
    const Pindle::String& protectionPointer) {
   return Pindle::make<L3SubIntfPrintInfo>(
       SubIntfPrintInfo::Fields{subIntfName, fapPort, fap, fapPortId, vlanDomain, lifIndex,
                                lifEntryVsi, outAcIndex, outAcTag, eveProfile},
       qosProfile, propagationProfile, protectionPointer);
}

}  // namespace VelkTunnelLib
