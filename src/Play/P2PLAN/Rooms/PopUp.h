#pragma once

#include "Engine/Display/Quad.h"

#include <string>

namespace dudedi {

/// A notice in a band across the screen, which fades and is gone. It takes no touches.
class PopUp : public Quad {
public:
    explicit PopUp(std::string strMsg);
};

} // namespace dudedi
