#pragma once

#include "Board/GameAssets/AssetBoss.h"

#include <string>
#include <string_view>

namespace dudedi {

/// One of the pictures in a seat's own colours: seat number 0 and "bg" give "p1-bg".
inline const Picture& seatPicture(int seatNumber, std::string_view part) {
    return AssetBoss::picture("p" + std::to_string(seatNumber + 1) + "-" + std::string(part));
}

} // namespace dudedi
