/*
 * Reduces a name to text that can travel inside a message, and picks random names from two fixed
 * lists.
 */
#include "Play/P2PLAN/Messages/PlayerNames.h"

#include "Engine/Display/Utf8.h"
#include "Play/P2PLAN/Messages/MsgHandler.h"
#include "Rules/Settings/Chance.h"

#include <array>

namespace dudedi {
namespace {

constexpr std::array HOST_NAMES{"Sun",    "Moon",   "Mercury", "Venus", "Earth", "Mars",    "Jupiter",
                                "Saturn", "Uranus", "Neptune", "Pluto", "Comet", "Asteroid"};

constexpr std::array GUEST_NAMES{"Crow",     "Peacock", "Dove",    "Sparrow",   "Goose",   "Ostrich",
                                 "Pigeon",   "Turkey",  "Hawk",    "Eagle",     "Raven",   "Parrot",
                                 "Flamingo", "Seagull", "Swallow", "Blackbird", "Penguin", "Robin",
                                 "Swan",     "Owl",     "Stork",   "Woodpecker"};

constexpr std::size_t MAX_NAME_CHARACTERS = 32;
// These characters split a seat's fields, the seats, a payload's fields and the envelopes. A "-"
// may stay, as the payload is not split at it.
constexpr std::u32string_view SEPARATORS = U":&|;";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

} // namespace

// The result can be empty, as for "::" or a name that begins with the marker.
std::string cleanName(std::string_view name) {
    std::u32string characters = Utf8::decode(name);
    std::erase_if(characters, [](char32_t character) {
        return isControl(character) || SEPARATORS.find(character) != SEPARATORS.npos;
    });
    // Characters are counted, not bytes, and those removed do not use up the limit. The marker
    // must be sought after the filter, which can put it together: "ACK_PAY:_MONEY" becomes
    // "ACK_PAY_MONEY".
    const std::string clean = Utf8::encode(characters.substr(0, MAX_NAME_CHARACTERS));
    // A guest may take any message that holds this word for an acknowledgement.
    return clean.substr(0, clean.find(MsgHandler::MSG_ACK_PAY_MONEY));
}

std::string GameLogicZK::getRandomHostName() {
    return HOST_NAMES[Chance::index(HOST_NAMES.size())];
}

std::string GameLogicZK::getRandomGuestName() {
    return GUEST_NAMES[Chance::index(GUEST_NAMES.size())];
}

} // namespace dudedi
