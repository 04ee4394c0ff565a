#pragma once

#include "Rules/CardElement/CardFacts.h"
#include "Rules/CardElement/DefaultCardSet.h"

namespace dudedi {

/// Works out what a card of the deck is from the words of its name.
CardFacts processCard(const DataCenter::DeckEntry& entry);

} // namespace dudedi
