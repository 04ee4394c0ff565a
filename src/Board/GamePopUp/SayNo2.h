#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"
#include "Rules/GameObjectHandle/Steal.h"
#include "Rules/Seat/Seat.h"

#include <string>

namespace dudedi {

/// Shows what a steal would cost the local player, `target`, and asks whether to refuse it with a
/// Zovi Ved Or. It answers `CloseSayNo`.
class SayNo2 : public DecisionPopUp {
public:
    SayNo2(const Steal& steal, const std::string& requestor, const Seat& target);

protected:
    SayNo2(const Steal& steal, const std::string& requestor, const Seat& target, const HeaderLook& header);

private:
    void addCardsAtStake(const Steal& steal, const TableCards& table);
    /// A card that flows from `start` into the attacking card, over and over.
    void addFlowingCard(Card card, Point start);
};

/// The same question in a network game, under the theme's own header.
class SayNoLAN : public SayNo2 {
public:
    SayNoLAN(const Steal& steal, const std::string& requestor, const Seat& target)
        : SayNo2(steal, requestor, target, {.band = NAVY_BAND}) {}
};

} // namespace dudedi
