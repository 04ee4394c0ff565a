#pragma once

#include "Engine/Controls/TextInput.h"
#include "support/StageDriver.h"

#include <string>

// The ways from the welcome page into a network room.
namespace dudedi {

inline void chooseInNetworkMenu(StageDriver& driver, std::string_view button) {
    driver.tapPicture("small-btn-mmo-lan");
    driver.tapText(button);
}

inline void createRoom(StageDriver& driver) {
    chooseInNetworkMenu(driver, "Create Room");
}

/// Types the address over the one that stands there, and taps Join.
inline void join(StageDriver& driver, std::string_view address) {
    TextInput& input = driver.find<TextInput>();
    driver.tap(input);
    driver.key(Key::End);
    while (!input.text().empty()) {
        driver.key(Key::Backspace);
    }
    driver.type(address);
    driver.tapPicture("btn-join");
}

inline void joinRoom(StageDriver& driver, std::string_view address) {
    chooseInNetworkMenu(driver, "Join Room");
    join(driver, address);
}

} // namespace dudedi
