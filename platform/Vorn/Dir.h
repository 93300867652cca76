#pragma once
#include <map>
#include <string>

#include "Pindle/Ptr.h"

namespace Vorn {

// A directory of named entities.
class Dir : public Pindle::Node {
   PINDLE_HANDLES(Dir)

   // Null when absent.
   Pindle::Ptr<Pindle::Node> entry(const std::string& name) const {
      auto i = entries_.find(name);
      return i == entries_.end() ? nullptr : i->second;
   }
   void entryIs(const std::string& name, Pindle::Ptr<Pindle::Node> node) {
      entries_[name] = std::move(node);
   }
   void entryDel(const std::string& name) { entries_.erase(name); }
   // The entries by name, for a walk over the directory.
   const std::map<std::string, Pindle::Ptr<Pindle::Node>>& entries() const noexcept {
      return entries_;
   }

private:
   std::map<std::string, Pindle::Ptr<Pindle::Node>> entries_;
};

}  // namespace Vorn
