#pragma once

#include <string>

namespace dudedi {

/// 5 gives "$5M".
inline std::string millions(int amount) {
    return "$" + std::to_string(amount) + "M";
}

} // namespace dudedi
