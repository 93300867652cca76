/*
 * Registers and looks up tables by the name each one carries.
 */
#include "TolmAccel/HwShadow.h"

namespace TolmAccel {

void HwShadow::tableIs(const HwTableBase::Ptr& table) {
   // A null handle has no name to use as key.
   if (table) tables_[table->name()] = table;
}

HwTableBase::Ptr HwShadow::table(const Pindle::String& name) const {
   auto i = tables_.find(name);
   return i == tables_.end() ? HwTableBase::Ptr() : i->second;
}

}  // namespace TolmAccel
