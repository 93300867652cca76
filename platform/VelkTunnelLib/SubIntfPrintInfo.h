/*
 * Holds the values of one printed row, fixed when the record is built. The base class keeps the
 * common values in one Fields aggregate, and the derived classes add only their own extras. Each
 * derived constructor passes its own kind to the base, so a reader with a base handle can branch
 * on kind() before converting to the derived type. Data flows one way: factory arguments become
 * Fields, Fields is moved into the record, and const accessors read it back.
 */
#pragma once
// What the sub-interface views print of one sub-interface on one physical
// port: the common record (kind 0) and its Layer-2 (kind 1) and Layer-3
// (kind 2) forms, made only by their factories.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "VelkTunnelLib/U20.h"

namespace VelkTunnelLib {

// There are no setters, so showing changed state takes a new record.
class SubIntfPrintInfo : public Pindle::Node {
   PINDLE_HANDLES(SubIntfPrintInfo)

   enum Kind : std::uint8_t { l2l3_ = 0, l2_ = 1, l3_ = 2 };

   // The fields every kind has, in factory order.
   struct Fields {
      // Order matters here: the factories fill this aggregate by position, so a field inserted or
      // moved must be matched in all three of their initialisers.
      Pindle::String subIntfName;
      Pindle::String fapPort;
      std::uint16_t fap = 0;
      std::uint32_t fapPortId = 0;
      std::uint16_t vlanDomain = 0;
      // Starts at 0 through U20's default constructor and cannot hold more than 0xfffff (1048575).
      U20 lifIndex;
      std::uint16_t lifEntryVsi = 0;
      std::uint32_t outAcIndex = 0;
      Pindle::String outAcTag;
      std::uint16_t eveProfile = 0;
   };

   // Takes the fields by value so that a factory's temporary can be moved in, without copying its
   // strings a second time.
   SubIntfPrintInfo(Kind kind, Fields fields) : kind_(kind), fields_(std::move(fields)) {}

   Kind kind() const noexcept { return kind_; }
   // The string accessors return references into the record, which must not be used once the
   // record is gone.
   const Pindle::String& subIntfName() const noexcept { return fields_.subIntfName; }
   const Pindle::String& fapPort() const noexcept { return fields_.fapPort; }
   std::uint16_t fap() const noexcept { return fields_.fap; }
   std::uint32_t fapPortId() const noexcept { return fields_.fapPortId; }
   std::uint16_t vlanDomain() const noexcept { return fields_.vlanDomain; }
   // Unwraps the U20, so callers get a plain 32-bit number whose top 12 bits are zero.
   std::uint32_t lifIndex() const noexcept { return fields_.lifIndex.value(); }
   std::uint16_t lifEntryVsi() const noexcept { return fields_.lifEntryVsi; }
   std::uint32_t outAcIndex() const noexcept { return fields_.outAcIndex; }
   const Pindle::String& outAcTag() const noexcept { return fields_.outAcTag; }
   std::uint16_t eveProfile() const noexcept { return fields_.eveProfile; }

private:
   Kind kind_;
   Fields fields_;
};

class L2SubIntfPrintInfo : public SubIntfPrintInfo {
   PINDLE_HANDLES(L2SubIntfPrintInfo)

   L2SubIntfPrintInfo(Fields fields, std::uint32_t glemIndex)
       : SubIntfPrintInfo(l2_, std::move(fields)), glemIndex_(glemIndex) {}

   std::uint32_t glemIndex() const noexcept { return glemIndex_; }

private:
   std::uint32_t glemIndex_;
};

class L3SubIntfPrintInfo : public SubIntfPrintInfo {
   PINDLE_HANDLES(L3SubIntfPrintInfo)

   L3SubIntfPrintInfo(Fields fields, std::uint8_t qosProfile, std::uint8_t propagationProfile,
                      Pindle::String protectionPointer)
       : SubIntfPrintInfo(l3_, std::move(fields)),
         qosProfile_(qosProfile),
         propagationProfile_(propagationProfile),
         protectionPointer_(std::move(protectionPointer)) {}

   // Output streams treat an 8-bit integer as a character, so widen this and propagationProfile
   // before streaming them as numbers.
   std::uint8_t qosProfile() const noexcept { return qosProfile_; }
   std::uint8_t propagationProfile() const noexcept { return propagationProfile_; }
   const Pindle::String& protectionPointer() const noexcept { return protectionPointer_; }

private:
   std::uint8_t qosProfile_;
   std::uint8_t propagationProfile_;
   Pindle::String protectionPointer_;
};

SubIntfPrintInfo::Ptr subIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile);

L2SubIntfPrintInfo::Ptr l2SubIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile,
    std::uint32_t glemIndex);

L3SubIntfPrintInfo::Ptr l3SubIntfPrintInfoFactory(
    const Pindle::String& subIntfName, const Pindle::String& fapPort, std::uint16_t fap,
    std::uint32_t fapPortId, std::uint16_t vlanDomain, U20 lifIndex, std::uint16_t lifEntryVsi,
    std::uint32_t outAcIndex, const Pindle::String& outAcTag, std::uint16_t eveProfile,
    std::uint8_t qosProfile, std::uint8_t propagationProfile,
    const Pindle::String& protectionPointer);

}  // namespace VelkTunnelLib
