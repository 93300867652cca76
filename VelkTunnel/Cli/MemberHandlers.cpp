/*
 * Serves reflected operations on three keyed collections of CliHelper. Each handler switches on
 * the operation, calls the matching CliHelper accessor and writes the answer to the result slot
 * through a put helper, whose code it returns. Operations that do not use c.key are answered in a
 * first switch, before the key is read; an operation neither switch lists ends as notAllowed.
 */
#include "VelkTunnel/Cli/MemberHandlers.h"

namespace Hardware::VelkTunnel::Handlers {

namespace {

// The downcast is unchecked, so these handlers may be called with a CliHelper object and nothing
// else.
CliHelper& self(const Pindle::MemberCall& c) {
   return static_cast<CliHelper&>(c.object);
}

std::uint8_t putBool(void* slot, bool v) {
   return Result<bool>::put(slot, v);
}

// The slot receives a 32-bit count, whatever width size() has.
template <class Map>
std::uint8_t putCount(void* slot, const Map& m) {
   return Result<std::uint32_t>::put(slot, static_cast<std::uint32_t>(m.size()));
}

template <class Map>
std::uint8_t putVersion(void* slot, const Map& m) {
   return Result<std::uint32_t>::put(slot, static_cast<std::uint32_t>(m.version()));
}

template <class T>
std::uint8_t putRaw(void* slot, Pindle::Ptr<T> h) {
   return Result<Pindle::Ptr<T>>::put(slot, std::move(h));
}

}  // namespace

std::uint8_t glemTable(const Pindle::MemberCall& c) {
   CliHelper& s = self(c);
   auto put = [&](const Velk::EmLocalOutlif& v) {
      return Result<Velk::EmLocalOutlif>::put(c.result, v);
   };
   switch (c.op) {
      case Pindle::Op::count:
         return putCount(c.result, s.glemTable());
      case Pindle::Op::version:
         return putVersion(c.result, s.glemTable());
   }
   // Binds to the caller's key in place, so c.key must point to a real key by now; count and
   // version have already returned.
   const auto& key = *static_cast<const Velk::FapGlobalOutlif*>(c.key);
   switch (c.op) {
      case Pindle::Op::read:
         return put(s.glemTable(key));
      case Pindle::Op::set:
         // Here c.args points straight at the new value, not at an array of argument pointers.
         s.glemTableIs(key, *static_cast<const Velk::EmLocalOutlif*>(c.args));
         return Pindle::Res::done;
      case Pindle::Op::del:
         return put(s.glemTableDel(key));
      case Pindle::Op::has:
         return putBool(c.result, s.glemTableHas(key));
      case Pindle::Op::readOptional: {
         // An absent key is reported by the return code and the result slot stays unwritten,
         // whereas read passes on whatever the accessor gives.
         auto v = s.glemTableGet(key);
         return v ? put(*v) : Pindle::Res::keyAbsent;
      }
   }
   return Pindle::Res::notAllowed;
}

std::uint8_t allIsemEntriesFromShadow(const Pindle::MemberCall& c) {
   CliHelper& s = self(c);
   switch (c.op) {
      case Pindle::Op::count:
         return putCount(c.result, s.allIsemEntriesFromShadow());
      case Pindle::Op::version:
         return putVersion(c.result, s.allIsemEntriesFromShadow());
      // This set takes an array of argument pointers, the key being the first, and answers with
      // the handle the setter returns. It therefore sits ahead of the read of c.key.
      case Pindle::Op::set: {
         void** a = static_cast<void**>(c.args);
         return putRaw(c.result, s.allIsemEntriesFromShadowIs(Arg<Velk::FapId>::from(a[0])));
      }
   }
   const Velk::FapId key = Arg<Velk::FapId>::from(c.key);
   switch (c.op) {
      case Pindle::Op::read:
      case Pindle::Op::readOptional:  // a null handle, not 4, when absent
         return putRaw(c.result, s.allIsemEntriesFromShadow(key));
      case Pindle::Op::del:
         return putRaw(c.result, s.allIsemEntriesFromShadowDel(key));
      case Pindle::Op::has:
         return putBool(c.result, s.allIsemEntriesFromShadow().contains(key));
   }
   return Pindle::Res::notAllowed;
}

std::uint8_t alreadyDisplayedLocalPatches(const Pindle::MemberCall& c) {
   CliHelper& s = self(c);
   switch (c.op) {
      case Pindle::Op::count:
         return putCount(c.result, s.alreadyDisplayedLocalPatches());
      case Pindle::Op::version:
         return putVersion(c.result, s.alreadyDisplayedLocalPatches());
   }
   const auto& key = Arg<Pindle::String>::from(c.key);
   switch (c.op) {
      case Pindle::Op::read:
         return putBool(c.result, s.alreadyDisplayedLocalPatches(key));
      case Pindle::Op::set:
         // The value is read as a byte and any non-zero one means true, so 2 stores true.
         s.alreadyDisplayedLocalPatchesIs(key, Arg<bool>::from(c.args));
         return Pindle::Res::done;
      case Pindle::Op::del:
         return putBool(c.result, s.alreadyDisplayedLocalPatchesDel(key));
      case Pindle::Op::has:
         return putBool(c.result, s.alreadyDisplayedLocalPatches().contains(key));
      case Pindle::Op::readOptional: {
         // The pointer tells a stored false from a missing key: false is put in the slot as a
         // value, while null gives keyAbsent.
         const bool* v = s.alreadyDisplayedLocalPatches().get(key);
         return v ? putBool(c.result, *v) : Pindle::Res::keyAbsent;
      }
   }
   return Pindle::Res::notAllowed;
}

}  // namespace Hardware::VelkTunnel::Handlers
