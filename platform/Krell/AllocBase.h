#pragma once

namespace Krell {

// The value a table's reader goes on with in place of an inconsistent entry.
template <class T>
struct AllocBase {
   static const T& type_default() {
      static const T value{};
      return value;
   }
};

}  // namespace Krell
