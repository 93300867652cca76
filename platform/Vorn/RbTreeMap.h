#pragma once
// The type system's ordered collection.

#include <functional>
#include <map>

namespace Vorn {

template <class K, class V, class Less = std::less<K>>
using RbTreeMap = std::map<K, V, Less>;

}  // namespace Vorn
