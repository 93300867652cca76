#pragma once
// A sub-interface's flexible encapsulation: named entries, in the order they
// were added.

#include "Omba/FlexEncapEntry.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"

namespace Omba {

class FlexEncap : public Pindle::Node {
   PINDLE_HANDLES(FlexEncap)

   using EntryColl = Vorn::HashMap2018<Pindle::String, FlexEncapEntry>;

   const EntryColl& entry() const noexcept { return entry_; }
   // Null when absent.
   const FlexEncapEntry* entry(const Pindle::String& name) const { return entry_.get(name); }
   void entryIs(const Pindle::String& name, const FlexEncapEntry& e) {
      entry_.insertOrAssign(name, e);
   }
   void entryDel(const Pindle::String& name) { entry_.erase(name); }

private:
   EntryColl entry_;
};

}  // namespace Omba
