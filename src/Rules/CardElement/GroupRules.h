#pragma once

#include "Rules/CardElement/Card.h"

#include <optional>
#include <vector>

/// What a group's name decides: its colours, its set size and its rent.
namespace dudedi::GameLogicZK {

/// The number of cards, houses and hotels included, that makes the group a complete set.
int getSetSize(GroupName group);

/// The rent of a group of `cardCount` cards, before what its houses and hotels add.
int getRentAmtByRules(GroupName group, int cardCount);

/// What a card lying on a set adds to its rent: 3 for a house, 4 for a hotel, otherwise nothing.
int getAddOnRent(Card card);

/// The group named after one colour, or after the colours of a wild or a rent card.
GroupName getGroupOfColors(const std::vector<CardColor>& colors);

/// The first colour of `first` that `second` has too.
std::optional<CardColor> getSharedColor(Card first, Card second);

bool isTwoGroupsOverlapped(GroupName first, GroupName second);

} // namespace dudedi::GameLogicZK
