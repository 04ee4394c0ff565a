/*
 * Gives every card of the deck a constant, so that rules can name cards without spelling out text.
 * Each constant is made at compile time by finding its name in `DEFAULT_CARD_SET` and holds only
 * the position found there. A name that is misspelt here or removed from the table therefore stops
 * the build.
 */
#pragma once

#include "Rules/CardElement/Card.h"

/// The cards of the deck by name.
namespace dudedi::Cards {

// The number in the name is the value: `CASH_10M` is worth 10.
inline constexpr Card CASH_1M{"CASH_1M"};
inline constexpr Card CASH_2M{"CASH_2M"};
inline constexpr Card CASH_3M{"CASH_3M"};
inline constexpr Card CASH_4M{"CASH_4M"};
inline constexpr Card CASH_5M{"CASH_5M"};
inline constexpr Card CASH_10M{"CASH_10M"};

// These and the wilds below also serve as group names, the keys of the set sizes and rents in
// GroupRules.cpp.
inline constexpr Card PROPERTY_BLACK{"PROPERTY_BLACK"};
inline constexpr Card PROPERTY_BLUE{"PROPERTY_BLUE"};
inline constexpr Card PROPERTY_BROWN{"PROPERTY_BROWN"};
inline constexpr Card PROPERTY_GREEN{"PROPERTY_GREEN"};
inline constexpr Card PROPERTY_LIGHTBLUE{"PROPERTY_LIGHTBLUE"};
inline constexpr Card PROPERTY_LIGHTGREEN{"PROPERTY_LIGHTGREEN"};
inline constexpr Card PROPERTY_ORANGE{"PROPERTY_ORANGE"};
inline constexpr Card PROPERTY_PINK{"PROPERTY_PINK"};
inline constexpr Card PROPERTY_RED{"PROPERTY_RED"};
inline constexpr Card PROPERTY_YELLOW{"PROPERTY_YELLOW"};

// The order of the two colours is part of the name and must match the deck table.
inline constexpr Card PROPERTY_BLACK_LIGHTBLUE{"PROPERTY_BLACK_LIGHTBLUE"};
inline constexpr Card PROPERTY_BLACK_LIGHTGREEN{"PROPERTY_BLACK_LIGHTGREEN"};
inline constexpr Card PROPERTY_BLUE_GREEN{"PROPERTY_BLUE_GREEN"};
inline constexpr Card PROPERTY_BROWN_LIGHTBLUE{"PROPERTY_BROWN_LIGHTBLUE"};
inline constexpr Card PROPERTY_ORANGE_PINK{"PROPERTY_ORANGE_PINK"};
inline constexpr Card PROPERTY_RED_YELLOW{"PROPERTY_RED_YELLOW"};
// Has all ten colours but a value of 0, so it adds nothing to a payment.
inline constexpr Card PROPERTY_WILD_ALL{"PROPERTY_WILD_ALL"};

// Has no target of its own, so it doesn't count as an attack.
inline constexpr Card ACTION_DOUBLE_RENT{"ACTION_DOUBLE_RENT"};
inline constexpr Card ACTION_HOUSE{"ACTION_HOUSE"};
inline constexpr Card ACTION_HOTEL{"ACTION_HOTEL"};
inline constexpr Card ACTION_RENT_BROWN_LIGHTBLUE{"ACTION_RENT_BROWN_LIGHTBLUE"};
inline constexpr Card ACTION_RENT_BLACK_LIGHTGREEN{"ACTION_RENT_BLACK_LIGHTGREEN"};
inline constexpr Card ACTION_RENT_BLUE_GREEN{"ACTION_RENT_BLUE_GREEN"};
inline constexpr Card ACTION_RENT_ORANGE_PINK{"ACTION_RENT_ORANGE_PINK"};
inline constexpr Card ACTION_RENT_RED_YELLOW{"ACTION_RENT_RED_YELLOW"};
// Aimed at one opponent, unlike the two-colour rents above, which hit all of them.
inline constexpr Card ACTION_RENT_WILD_ALL{"ACTION_RENT_WILD_ALL"};
inline constexpr Card ACTION_PASS{"ACTION_PASS"};
/// Zovi Ved Or: cancels an action aimed at its holder.
inline constexpr Card ACTION_NO{"ACTION_NO"};
// Every opponent pays 2.
inline constexpr Card ACTION_REQUEST_BIRTHDAY{"ACTION_REQUEST_BIRTHDAY"};
// One chosen opponent pays 5.
inline constexpr Card ACTION_REQUEST_DEBT{"ACTION_REQUEST_DEBT"};
/// Ver Aziz: takes one card of an incomplete group.
inline constexpr Card ACTION_REQUEST_SLY{"ACTION_REQUEST_SLY"};
/// Forced Deal: swaps two cards of incomplete groups.
inline constexpr Card ACTION_REQUEST_FORCED{"ACTION_REQUEST_FORCED"};
/// Zado Zezedar: takes a complete set.
inline constexpr Card ACTION_REQUEST_DEAL{"ACTION_REQUEST_DEAL"};

} // namespace dudedi::Cards
