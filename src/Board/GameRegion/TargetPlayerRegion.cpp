/*
 * Lays the seat's label picture over its bar picture, both picked by the seat number.
 */
#include "Board/GameRegion/TargetPlayerRegion.h"

#include "Board/Basics/SeatPictures.h"
#include "Engine/Display/Image.h"

namespace dudedi {

TargetPlayerRegion::TargetPlayerRegion(int intPlayerIndex) {
    add<Image>(seatPicture(intPlayerIndex, "target-bar"));
    add<Image>(seatPicture(intPlayerIndex, "target-label"));
}

} // namespace dudedi
