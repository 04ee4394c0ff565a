#pragma once

#include "Engine/Display/Node.h"
#include "Rules/CardElement/CardFacts.h"

namespace dudedi {

/// One page of the catalogue: the cards of one kind, each with its picture, a description and its number
/// of copies. Values and copies come from the cards themselves, so they cannot disagree with the rules.
class InfoPage : public Node {
public:
    explicit InfoPage(CardType type);
};

} // namespace dudedi
