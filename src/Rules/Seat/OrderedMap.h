#pragma once

#include <tsl/ordered_map.h>

#include <vector>

namespace dudedi {

/// A map in key order: the order in which its keys were added, a removed key coming back at the end.
/// Adding or removing a key invalidates references into it.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;

} // namespace dudedi
