#pragma once
// Orders indices into a list by the interface name of the elements they
// designate, so that a view sorts 32-bit indices instead of moving elements.

#include <cstdint>
#include <vector>

#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

template <class T, class Getter>
class SortIndicesByIntf {
public:
   SortIndicesByIntf(const std::vector<T>& list, Getter getter) : list_(list), getter_(getter) {}

   bool operator()(std::uint32_t a, std::uint32_t b) const {
      return Zonet::compareIntfName(getter_(list_[a]), getter_(list_[b])) < 0;
   }

private:
   const std::vector<T>& list_;
   Getter getter_;
};

}  // namespace Hardware::VelkTunnel
