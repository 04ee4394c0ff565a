#pragma once

#include "Engine/Display/Node.h"

#include <string_view>

namespace dudedi {

/// The error banner: a dark red band across its parent that knocks, fades out and removes itself.
/// It takes no touches, so the player can put the mistake right at once.
class ErrorPop : public Node {
public:
    explicit ErrorPop(std::string_view strErr);
};

} // namespace dudedi
