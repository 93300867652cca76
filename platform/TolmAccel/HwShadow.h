#pragma once
// Registry of hardware-table shadow objects by name.

#include <map>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace TolmAccel {

class HwTableBase : public Pindle::Node {
   PINDLE_HANDLES(HwTableBase)

   explicit HwTableBase(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }

private:
   Pindle::String name_;
};

class HwShadow : public Pindle::Node {
   PINDLE_HANDLES(HwShadow)

   explicit HwShadow(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }

   // Registers the table under its name, replacing an earlier one of that name.
   void tableIs(const HwTableBase::Ptr& table);
   HwTableBase::Ptr table(const Pindle::String& name) const;
   const std::map<Pindle::String, HwTableBase::Ptr>& tables() const noexcept { return tables_; }

private:
   Pindle::String name_;
   std::map<Pindle::String, HwTableBase::Ptr> tables_;
};

}  // namespace TolmAccel
