#pragma once
// The key classes of the exact-match tables. Each is made from the four key
// words and its key type and decodes the fields the views read; all keep the
// comparison of SemKey. Text forms are for debug traces.

#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/SemKey.h"

namespace Hardware::VelkTunnel {

// Key types 1 and 3: IPv4 tunnel destinations (the address's place in the key
// depends on the prefix-length remainder, which the view applies).
class ISemKeyTunnel : public SemKey {
public:
   using SemKey::SemKey;
   std::string stringValue() const;
};

// Key type 4: attachment circuits.
class ISemKeyInAc : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t vlanDomain() const noexcept { return semBits(value(), 0, 9); }
   // 0 untagged, 2 one tag, 3 two tags.
   std::uint32_t tagFormat() const noexcept { return semBits(value(), 9, 2); }
   std::uint32_t outerVid() const noexcept { return semBits(value(), 11, 12); }
   // The setters keep the low bits that fit the field.
   void vlanDomainIs(std::uint32_t vd) noexcept { bitsIs(0, 9, vd); }
   void tagFormatIs(std::uint32_t format) noexcept { bitsIs(9, 2, format); }
   void outerVidIs(std::uint32_t vid) noexcept { bitsIs(11, 12, vid); }
   // The inner VID sits in key bits 23 to 34, between the outer VID and the
   // TPID indexes.
   std::uint32_t innerVid() const noexcept { return semBits(value(), 23, 12); }
   void innerVidIs(std::uint32_t vid) noexcept { bitsIs(23, 12, vid); }
   std::uint32_t outerTpidIndex() const noexcept { return semBits(value(), 35, 3); }
   std::uint32_t innerTpidIndex() const noexcept { return semBits(value(), 38, 3); }
   void outerTpidIndexIs(std::uint32_t index) noexcept { bitsIs(35, 3, index); }
   void innerTpidIndexIs(std::uint32_t index) noexcept { bitsIs(38, 3, index); }
   std::string stringValue() const;
};

// Key type 6: MPLS label termination.
class ISemKeyMplsDecap : public SemKey {
public:
   using SemKey::SemKey;
   bool bos() const noexcept { return semBits(value(), 0, 1); }
   std::uint32_t mplsLabel() const noexcept { return semBits(value(), 1, 20); }
   // The setters keep the low bits that fit the field.
   void bosIs(bool bos) noexcept { bitsIs(0, 1, bos ? 1 : 0); }
   void mplsLabelIs(std::uint32_t label) noexcept { bitsIs(1, 20, label); }
   std::string stringValue() const;
};

// Key type 6 read with the inner 802.1Q tag of EVPN-MPLS terminations, which
// sits in key bits 21 to 36.
class ISemKeyDot1QTaggedMplsDecap : public ISemKeyMplsDecap {
public:
   using ISemKeyMplsDecap::ISemKeyMplsDecap;
   std::uint16_t innerDot1QTag() const noexcept {
      return static_cast<std::uint16_t>(semBits(value(), 21, 16));
   }
   std::string stringValue() const;
};

// Key type 7: EVPN-MPLS label termination with the label shifted up by the
// low two bits of the prefix-length remainder.
class ISemKeyMplsDecapEncoded : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t mplsLabel(std::uint32_t prefixLength) const noexcept {
      return semBits(value(), 1 + (prefixLength & 3), 20);
   }
   bool bos(std::uint32_t prefixLength) const noexcept {
      return semBits(value(), prefixLength & 3, 1);
   }
   std::string stringValue() const;
};

// Key type 11: TCAM-sharing policies.
class ISemKeyTcamSharing : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t vlanDomain() const noexcept { return semBits(value(), 0, 9); }
   std::uint32_t vlanId() const noexcept { return semBits(value(), 9, 12); }
   std::string stringValue() const;
};

// Key type 12: IPv4 VTEPs; w0 is the address, first octet most significant.
class ISemKeyVxlanVtep : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t dip() const noexcept { return word(0); }
   std::string stringValue() const;
};

// Key type 13: VNIs; w0 is the VNI.
class ISemKeyVxlanVni : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t vni() const noexcept { return word(0); }
   std::string stringValue() const;
};

// Key type 15: the upper 80 bits of an IPv6 VTEP in key bits 0 to 79 (w0 to w2).
class ISemKeyVxlanVtep6Msb : public SemKey {
public:
   using SemKey::SemKey;
   std::string stringValue() const;
};

// Key type 16: the low 48 bits of an IPv6 VTEP and its compression id.
class ISemKeyVxlanVtep6Lsb : public SemKey {
public:
   using SemKey::SemKey;
   std::uint64_t addressLow() const noexcept { return semBits(value(), 0, 48); }
   std::uint16_t compressionId() const noexcept {
      return static_cast<std::uint16_t>(semBits(value(), 48, 16));
   }
   std::string stringValue() const;
};

// Key type 17: IPv4 underlay multicast routes (source, group, VLAN).
class ISemKeyVxlanMcastSgi : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t sip() const noexcept { return word(0); }
   std::uint32_t group() const noexcept { return word(1); }
   std::uint32_t vlanId() const noexcept { return word(2) & 0xfffu; }
   std::string stringValue() const;
};

// Key type 18: EVPN-MPLS Layer-2 termination.
class ISemKeyInnerEthVlan : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t innerTag() const noexcept { return semBits(value(), 0, 12); }
   // The label of a VLAN-aware service: key bits 12 to 33, above the tag.
   std::uint32_t vlanAwareLabel() const noexcept {
      return static_cast<std::uint32_t>(semBits(value(), 12, 22));
   }
   std::string stringValue() const;
};

// Key type 21: VLAN domain and VSI.
class ESemKeyVdVsi : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t vsi() const noexcept { return semBits(value(), 12, 16); }
   std::uint32_t vlanDomain() const noexcept { return semBits(value(), 28, 9); }
   std::string stringValue() const;
};

// Key type 22: C-VID, VLAN domain and forwarding domain.
class ESemKeyCvidVdFodo : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t cvid() const noexcept { return semBits(value(), 0, 12); }
   std::uint32_t vsi() const noexcept { return semBits(value(), 12, 18); }
   std::uint32_t vlanDomain() const noexcept { return semBits(value(), 30, 9); }
   std::string stringValue() const;
};

// Key type 23: global in-LIF and VLAN domain (dual-homed tunnels).
class ESemKeyGlobInLifVd : public SemKey {
public:
   using SemKey::SemKey;
   std::uint32_t globInLif() const noexcept { return semBits(value(), 0, 16); }
   std::uint32_t tunnelId() const noexcept { return semBits(value(), 16, 9); }
   std::string stringValue() const;
};

// Key type 26: SRv6 micro-SID endpoints.
class ISemKeyUsidEm16 : public SemKey {
public:
   using SemKey::SemKey;
   std::uint16_t csid() const noexcept {
      return static_cast<std::uint16_t>(semBits(value(), 20, 16));
   }
   std::string stringValue() const;
};

std::ostream& operator<<(std::ostream& os, const ISemKeyTunnel& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyInAc& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyMplsDecap& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyDot1QTaggedMplsDecap& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyMplsDecapEncoded& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyTcamSharing& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyVxlanVtep& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyVxlanVni& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyVxlanVtep6Msb& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyVxlanVtep6Lsb& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyVxlanMcastSgi& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyInnerEthVlan& key);
std::ostream& operator<<(std::ostream& os, const ESemKeyVdVsi& key);
std::ostream& operator<<(std::ostream& os, const ESemKeyCvidVdFodo& key);
std::ostream& operator<<(std::ostream& os, const ESemKeyGlobInLifVd& key);
std::ostream& operator<<(std::ostream& os, const ISemKeyUsidEm16& key);

}  // namespace Hardware::VelkTunnel
