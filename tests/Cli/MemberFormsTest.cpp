// Every argument and result form a member record can have, pinned on a small
// test entity through the same record builders and Handlers::call that the
// command entity's views use, including the forms no view uses yet.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/MemberHandlers.h"

namespace forms {

// A key object: copied into the slot.
struct Key {
   std::uint32_t word = 0;
   std::uint16_t type = 0;
   friend bool operator==(const Key&, const Key&) = default;
};

// A value holding a collection: moved into the slot.
struct Entries {
   std::vector<std::uint32_t> items;
};

// A value holding a string: its numbers copied, its string moved.
struct Entry {
   std::uint16_t vlan = 0;
   Pindle::String intfName;
};

// A by-value class whose constructor checks its range, like a VLAN id.
class Vlan {
public:
   Vlan() = default;
   // Only 1 to 4094 pass, so 0 and 4095 throw. A Vlan argument of a member record is filled from
   // raw bytes without running this check, which is how isWide can receive 5000.
   explicit Vlan(std::uint16_t v) : value_(v) {
      if (v < 1 || v > 4094) throw Pindle::RangeException("forms::Vlan::value < 1 or > 4094");
   }
   std::uint16_t value() const noexcept { return value_; }

private:
   std::uint16_t value_ = 1;
};

// A value passed by reference, like an encapsulation.
struct Encap {
   std::uint16_t outer = 4095;
   std::uint16_t inner = 4095;
};

struct Probe : Pindle::Node {
   PINDLE_HANDLES(Probe)
};

// A long text, so that a copy would need a buffer of its own.
const Pindle::String longText(64, 't');

// Each method either returns a recognisable value or stores the address or value it was given in a
// public field, so a test can compare both sides of a call after the handler has returned.
class Entity : public Pindle::Node {
public:
   Key key(std::uint32_t word) const { return {word, 7}; }
   // True only for a number the checking constructor refuses, so a true result proves that the
   // argument reached the member unchecked.
   bool isWide(Vlan v) const noexcept { return v.value() > 4094; }
   Pindle::String text(const Pindle::String& prefix) {
      Pindle::String t = prefix + longText;
      // The address is taken before the return. The test expects the same address inside the slot,
      // so a copy anywhere on the way would show up as a different buffer.
      textBuffer = t.data();
      return t;
   }
   Entries entries(std::uint32_t n) {
      Entries e;
      e.items.assign(n, 1);
      entriesBuffer = e.items.data();
      return e;
   }
   Entry entry(Vlan vlan, const Pindle::String& name) {
      Entry e{vlan.value(), name + longText};
      // Shares textBuffer with text(), so the later call overwrites the earlier address; compare
      // one result before calling the other member.
      textBuffer = e.intfName.data();
      return e;
   }
   std::uint16_t outer(const Encap& encap) {
      seenEncap = &encap;
      return encap.outer;
   }
   // Keeps the probe as a plain pointer and takes no reference, so the probe's use count after the
   // call shows only what the handler itself did. A null probe is recorded as null.
   void take(Zonet::IntfId intf, Zonet::MplsLabel label, const Pindle::Ptr<const Probe>& probe) {
      seenIntf = intf;
      seenLabel = label;
      seenProbe = probe.ptr();
   }
   // Returns a second handle to held, so each result kept in a slot raises the use count by one.
   Probe::Ptr probe() const { return held; }
   // Records its argument before throwing, which lets the test tell a throw from inside the member
   // from a call that never arrived.
   Pindle::String fail(const Probe::Ptr& p) {
      seenProbe = p.ptr();
      throw std::runtime_error("view failed");
   }
   Pindle::String header() {
      ++headerCalls;
      return "Title\n-----";
   }

   const char* textBuffer = nullptr;
   const void* entriesBuffer = nullptr;
   const Encap* seenEncap = nullptr;
   Zonet::IntfId seenIntf;
   Zonet::MplsLabel seenLabel;
   const Probe* seenProbe = nullptr;
   // Starts with one reference, the baseline for the counts of 2 and 3 in the handle test.
   Probe::Ptr held = Pindle::make<Probe>();
   int headerCalls = 0;
};

// Has to stay equal to the text header() returns, because the record answers with this constant
// and the test compares the two.
constexpr char headerText[] = "Title\n-----";

}  // namespace forms

VELK_TYPE_NAME(forms::Key, "forms::Key");
VELK_TYPE_NAME(forms::Entries, "forms::Entries");
VELK_TYPE_NAME(forms::Entry, "forms::Entry");
VELK_TYPE_NAME(forms::Probe, "forms::Probe");
// A by-value name makes the parameter record say val with the size of the class, here 2 bytes; the
// by-reference form below gives ref with width 0.
VELK_ARG_BY_VALUE(forms::Vlan, "forms::Vlan");
VELK_ARG_BY_REFERENCE(forms::Encap, "forms::Encap");

namespace {

namespace H = Hardware::VelkTunnel::Handlers;
using forms::Entity;
using Pindle::ParamPass;
using Pindle::ResultKind;

// The ids are the keys that record() searches for and that the tests spell out as numbers. Records
// 8 and 9 wrap the same member; the extra true in 9 turns the result kind from handle into
// encodedHandle.
constexpr Pindle::MemberRecord records[] = {
    VELK_MEMBER_OF(Entity, 1, key, "word"),
    VELK_MEMBER_OF(Entity, 2, isWide, "vlan"),
    VELK_MEMBER_OF(Entity, 3, text, "prefix"),
    VELK_MEMBER_OF(Entity, 4, entries, "count"),
    VELK_MEMBER_OF(Entity, 5, entry, "vlan", "name"),
    VELK_MEMBER_OF(Entity, 6, outer, "encap"),
    VELK_MEMBER_OF(Entity, 7, take, "intf", "label", "probe"),
    VELK_MEMBER_OF(Entity, 8, probe),
    H::method<&Entity::probe, H::Names<>, true>(9, "probe"),
    VELK_MEMBER_OF(Entity, 10, fail, "probe"),
    VELK_HEADER_OF(Entity, 11, header, forms::headerText),
};

// An unknown id throws instead of returning a fallback, so a mistyped number fails the test before
// any handler runs.
const Pindle::MemberRecord& record(std::uint16_t id) {
   for (const auto& r : records) {
      if (r.fieldId == id) return r;
   }
   throw std::logic_error("no record");
}

// A result slot made and unmade through the record, as a generic caller does.
struct Slot {
   explicit Slot(const Pindle::MemberRecord& m) : ops(m.resultSlot) {
      // The fill comes before construct, so a byte that neither construct nor the handler writes
      // stays 0xab and cannot pass for a zero result.
      std::memset(bytes, 0xab, sizeof bytes);
      // A record may have no construct or destroy operation, so both are tested before use.
      if (ops.construct) ops.construct(bytes);
   }
   ~Slot() {
      if (ops.destroy) ops.destroy(bytes);
   }
   template <class T>
   T& as() {
      // The caller must name the type the record really produces; the cast does not check it.
      return *reinterpret_cast<T*>(bytes);
   }
   Pindle::ValueOps ops;
   // Every result type used with a Slot must fit in 128 bytes and need no stricter alignment than
   // max_align_t.
   alignas(std::max_align_t) unsigned char bytes[128];
};

// Each entry of args points to the argument's value, except for an object argument, where the
// entry is the object pointer itself. Returns the handler's status, 0 on success, and lets an
// exception from the member pass through.
std::uint8_t run(Entity& e, std::uint16_t id, void* slot, std::vector<void*> args = {}) {
   return record(id).handler(Pindle::MemberCall{slot, e, Pindle::Op::call, nullptr, args.data()});
}

struct Expected {
   std::uint16_t id;
   std::vector<Pindle::ParamRecord> params;  // name, type, pass, width
   ResultKind result;
   const char* resultType;
};

TEST(MemberForms, RecordsComeFromTheSignatures) {
   const Expected cases[] = {
       {1, {{"word", "U32", ParamPass::val, 4}}, ResultKind::value, "forms::Key"},
       {2, {{"vlan", "forms::Vlan", ParamPass::val, 2}}, ResultKind::boolean, "bool"},
       {3, {{"prefix", "Pindle::String", ParamPass::ref, 0}}, ResultKind::text, "Pindle::String"},
       {4, {{"count", "U32", ParamPass::val, 4}}, ResultKind::value, "forms::Entries"},
       {5,
        {{"vlan", "forms::Vlan", ParamPass::val, 2}, {"name", "Pindle::String", ParamPass::ref, 0}},
        ResultKind::value,
        "forms::Entry"},
       {6, {{"encap", "forms::Encap", ParamPass::ref, 0}}, ResultKind::value, "U16"},
       {7,
        {{"intf", "Zonet::IntfId", ParamPass::val, 8},
         {"label", "Zonet::MplsLabel", ParamPass::val, 4},
         {"probe", "forms::Probe", ParamPass::obj, 0}},
        ResultKind::none,
        "void"},
       {8, {}, ResultKind::handle, "forms::Probe"},
       {9, {}, ResultKind::encodedHandle, "forms::Probe"},
       {11, {}, ResultKind::text, "Pindle::String"},
   };
   for (const Expected& c : cases) {
      const Pindle::MemberRecord& m = record(c.id);
      EXPECT_EQ(m.kind, Pindle::MemberKind::memberFunction) << m.name;
      EXPECT_EQ(m.result, c.result) << m.name;
      EXPECT_STREQ(m.resultType, c.resultType) << m.name;
      // Must stop the test on a mismatch, since the loop below indexes the record's parameters by
      // the expected count.
      ASSERT_EQ(m.params.size(), c.params.size()) << m.name;
      for (std::size_t i = 0; i < c.params.size(); ++i) {
         EXPECT_STREQ(m.params[i].name, c.params[i].name) << m.name;
         EXPECT_STREQ(m.params[i].type, c.params[i].type) << m.name;
         EXPECT_EQ(m.params[i].pass, c.params[i].pass) << m.name << " " << c.params[i].name;
         EXPECT_EQ(m.params[i].width, c.params[i].width) << m.name << " " << c.params[i].name;
      }
   }
}

TEST(MemberForms, ConstMemberAndBoolResult) {
   Entity e;
   std::uint32_t word = 0x12345678;
   Slot key(record(1));
   EXPECT_EQ(run(e, 1, key.bytes, {&word}), 0);
   EXPECT_EQ(key.as<forms::Key>(), (forms::Key{0x12345678, 7}));

   // 5000 is above 4094, so the Vlan constructor would throw on it; read raw, it makes isWide
   // return true and the slot's first byte change from 0xab to 1.
   std::uint16_t raw = 5000;
   Slot wide(record(2));
   EXPECT_EQ(run(e, 2, wide.bytes, {&raw}), 0);
   EXPECT_EQ(wide.bytes[0], 1);
}

TEST(MemberForms, TextAndValuesHoldingStringsOrCollectionsAreMoved) {
   Entity e;
   Pindle::String prefix = "p";
   Slot text(record(3));
   EXPECT_EQ(run(e, 3, text.bytes, {&prefix}), 0);
   EXPECT_EQ(text.as<Pindle::String>(), "p" + forms::longText);
   EXPECT_EQ(text.as<Pindle::String>().data(), e.textBuffer) << "the slot owns the view's text";

   std::uint32_t n = 1000;
   Slot entries(record(4));
   EXPECT_EQ(run(e, 4, entries.bytes, {&n}), 0);
   EXPECT_EQ(entries.as<forms::Entries>().items.size(), 1000u);
   EXPECT_EQ(entries.as<forms::Entries>().items.data(), e.entriesBuffer);

   std::uint16_t vlan = 10;
   Pindle::String name = "Et1";
   Slot entry(record(5));
   // Preset to 99 so that the 10 found later must have been written by the call, over an entry
   // that was already constructed.
   entry.as<forms::Entry>().vlan = 99;
   EXPECT_EQ(run(e, 5, entry.bytes, {&vlan, &name}), 0);
   EXPECT_EQ(entry.as<forms::Entry>().vlan, 10);
   EXPECT_EQ(entry.as<forms::Entry>().intfName, "Et1" + forms::longText);
   EXPECT_EQ(entry.as<forms::Entry>().intfName.data(), e.textBuffer);
}

// Values reach the member as the host stored them: by-value classes read raw
// (no range check), by-reference values in place, handles counted for the call.
TEST(MemberForms, ArgumentsAreTakenUncheckedAndInPlace) {
   Entity e;
   forms::Encap encap{100, 200};
   Slot outer(record(6));
   EXPECT_EQ(run(e, 6, outer.bytes, {&encap}), 0);
   // Equal addresses prove that the member saw the caller's own object and not a copy.
   EXPECT_EQ(e.seenEncap, &encap);
   EXPECT_EQ(outer.as<std::uint16_t>(), 100);

   const auto intf = Zonet::IntfId::handleInitialized("Ethernet1/2.100");
   const std::uint32_t label = 2000000;  // above the largest label
   unsigned char unaligned[16] = {};
   // The id takes 8 bytes, so the label follows at 1 + 8 = 9 and ends at byte 13 of 16. Neither
   // start is sure to be aligned for its type, so the handler has to copy bytes instead of loading
   // through a typed pointer.
   std::memcpy(unaligned + 1, &intf, sizeof intf);
   std::memcpy(unaligned + 9, &label, sizeof label);
   auto probe = Pindle::make<forms::Probe>();
   Slot none(record(7));
   EXPECT_EQ(run(e, 7, none.bytes, {unaligned + 1, unaligned + 9, probe.ptr()}), 0);
   EXPECT_EQ(e.seenIntf, intf);
   EXPECT_EQ(e.seenLabel.value(), label);
   EXPECT_EQ(e.seenProbe, probe.ptr());
   EXPECT_EQ(probe->useCount(), 1u) << "the call's handle is released";
   // A null object pointer is a valid argument and reaches the member as a null handle.
   EXPECT_EQ(run(e, 7, none.bytes, {unaligned + 1, unaligned + 9, nullptr}), 0);
   EXPECT_EQ(e.seenProbe, nullptr);
}

TEST(MemberForms, HandleResultsCarryOneReferenceRawOrEncoded) {
   Entity e;
   {
      Slot raw(record(8));
      EXPECT_EQ(run(e, 8, raw.bytes), 0);
      EXPECT_EQ(raw.as<void*>(), e.held.ptr());
      // One reference belongs to the entity and one to the raw slot; the encoded slot below adds
      // the third, and leaving the block drops both slots' references.
      EXPECT_EQ(e.held->useCount(), 2u);
      Slot encoded(record(9));
      EXPECT_EQ(run(e, 9, encoded.bytes), 0);
      EXPECT_EQ(encoded.as<Pindle::Node*>(), static_cast<Pindle::Node*>(e.held.ptr()));
      EXPECT_EQ(e.held->useCount(), 3u);
   }
   EXPECT_EQ(e.held->useCount(), 1u) << "destroying a slot drops its reference";
}

TEST(MemberForms, ThrowingMemberLeavesTheSlotAndReleasesTheCallsHandles) {
   Entity e;
   auto probe = Pindle::make<forms::Probe>();
   Slot slot(record(10));
   slot.as<Pindle::String>() = "untouched";
   unsigned char before[sizeof slot.bytes];
   // Comparing raw bytes as well as text also catches a string that was rebuilt with the same
   // content.
   std::memcpy(before, slot.bytes, sizeof before);
   EXPECT_THROW(run(e, 10, slot.bytes, {probe.ptr()}), std::runtime_error);
   EXPECT_EQ(e.seenProbe, probe.ptr());
   EXPECT_EQ(probe->useCount(), 1u);
   EXPECT_EQ(std::memcmp(before, slot.bytes, sizeof before), 0);
   EXPECT_EQ(slot.as<Pindle::String>(), "untouched");
}

TEST(MemberForms, ConstantHeaderIsAnsweredWithoutCallingTheMember) {
   Entity e;
   Slot slot(record(11));
   EXPECT_EQ(run(e, 11, slot.bytes), 0);
   // This direct call raises headerCalls to 1, so the count checked next would be 2 if the handler
   // had called the member as well.
   EXPECT_EQ(slot.as<Pindle::String>(), e.header());
   EXPECT_EQ(e.headerCalls, 1) << "only the comparison's own call";
}

}  // namespace
