#pragma once

#include "Engine/Display/Node.h"

namespace dudedi {

/// The soft shadow of a rounded rectangle. Add it before what casts it.
class Shadow : public Node {
public:
    Shadow(Size caster, float cornerRadius);
};

} // namespace dudedi
