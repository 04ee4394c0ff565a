#pragma once

#include "Rules/Seat/PropertyGroups.h"

namespace dudedi {

/// The grouping that a table could take by moving its wilds.
struct Arrangement {
    PropertyGroups table_property;
    /// Its complete sets.
    int potential_set = 0;
};

/// Sorts the one-colour cards by colour, then gives each wild to the group that needs it most. A group
/// with a house or a hotel stays whole. The method is greedy and can lose a set; then `groups` stand.
Arrangement arrangeGroups(const PropertyGroups& groups);

} // namespace dudedi
