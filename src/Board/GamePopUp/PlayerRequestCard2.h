#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"
#include "Rules/Seat/Seat.h"

#include <optional>
#include <string>
#include <vector>

namespace dudedi {

/// The card picker, in which the local player chooses what a steal takes: a complete set, one card of an
/// incomplete group, or such a card and one to give for it. "OK" answers `ClosePlayerRequest`.
class PlayerRequestCard2 : public DecisionPopUp {
public:
    PlayerRequestCard2(ObjectActionSpecificResult objActionSpecific, const Seat& victim,
                       const Seat& attacker);

private:
    /// The card that was touched. It alone takes the choice back, and until then no other counts.
    struct Choice {
        const CardUI* view;
        GroupName group;
    };

    void addCompleteSets(const TableCards& table);
    /// Gives the number of cards shown.
    int addLooseCards(const TableCards& table, float top, std::optional<Choice>& choice);
    void addSwap(const TableCards& victim, const TableCards& attacker);
    /// Touching `view` chooses it, and dims the views in `together`.
    static void makeChoosable(CardUI& view, GroupName group, const std::vector<CardUI*>& together,
                              std::optional<Choice>& choice);
    void onOK();

    ObjectActionSpecificResult objActionSpecific;
    std::string victimLabel;
    std::optional<Choice> victimChoice;
    std::optional<Choice> attackerChoice;
};

} // namespace dudedi
