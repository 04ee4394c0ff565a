// Replays recorded positions: one JSON object {"op", "in", "out"} a line, from the fixture or from the
// file that the environment variable RULE_CASES names.

#include "Rules/Computer/MoveDecision.h"
#include "Rules/Computer/Payment.h"
#include "Rules/Computer/TargetChoice.h"
#include "Rules/Seat/MoveValidation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace dudedi {
namespace {

using Json = nlohmann::json;

Card readCard(const Json& name) {
    return Card::parse(name.get<std::string>()).value();
}

// An unreadable text makes value() throw, which the replay reports as a failure of that line.
TableCards readTable(const Json& table) {
    return TableCards::parse(table.at("cash").get<std::string>(), table.at("properties").get<std::string>())
        .value();
}

// Only table and hand come from the case. The other members keep their defaults unless an
// operation sets them afterwards.
Seat readSeat(const Json& in) {
    Seat seat{.table = readTable(in.at("table"))};
    for (const Json& name : in.at("hand")) {
        seat.hand.doAddCardToHand(readCard(name));
    }
    return seat;
}

/// The name of the first card that is there, or the empty text.
std::string nameOf(std::initializer_list<std::optional<Card>> cards) {
    for (const auto& card : cards) {
        if (card) {
            return std::string((*card)->cardName);
        }
    }
    return "";
}

Json write(const std::vector<Card>& cards) {
    Json names = Json::array();
    for (const Card card : cards) {
        names.push_back(card->cardName);
    }
    return names;
}

Json write(const TableCards& table) {
    return {{"cash", table.getCashActionCardsInString()}, {"properties", table.getPropertyCardsInString()}};
}

// The three kinds of taking share one pair of keys, on the understanding that a move fills in the
// fields of one kind. A deal has a target group but no single card, so its take_card is empty.
Json write(const ObjectInterm& move) {
    return {
        {"card", move.strMainActionCard->cardName},
        {"served", move.isServedAsAction},
        {"amount", move.intMoneyRequest},
        {"rider", nameOf({move.strSubActionCard})},
        {"take_group", nameOf({move.strSlyTargetGroup, move.strForcedTargetGroup, move.strDealTargetGroup})},
        {"take_card", nameOf({move.strSlyTargetCard, move.strForcedTargetCard})},
        {"give_group", nameOf({move.strForcedAttackerGroup})},
        {"give_card", nameOf({move.strForcedAttackerCard})}};
}

// An invalid selection is recorded as invalid and nothing more, so its other members cannot make a
// case fail. The specific result below is written in full either way.
Json write(const ObjectActionGeneralResult& result) {
    if (!result.isValid) {
        return {{"valid", false}};
    }
    return {{"valid", true},
            {"card", nameOf({result.strActionName})},
            {"riders", write(result.arrSubActions)},
            {"attack", result.isAttack},
            {"many", result.isAttackMany}};
}

Json write(const ObjectActionSpecificResult& result) {
    return {{"valid", result.isValid},
            {"amount", result.intAmt},
            {"group", nameOf({result.strColorRent})},
            {"cards_used", result.intTotalCards},
            {"riders", write(result.arrSubActions)}};
}

Json arrange(const Json& in) {
    TableCards table = readTable(in.at("table"));
    // Asked before the tidying, so that the number belongs to the table as it was recorded.
    const int potentialSets = table.getAutoArrangedTablePropertyCards().potential_set;
    table.doAITidyTablePropertyCard();
    return {{"table", write(table)}, {"potential_sets", potentialSets}};
}

Json smartAdd(const Json& in) {
    TableCards table = readTable(in.at("table"));
    table.doSmartAddCardToTable(readCard(in.at("card")));
    return {{"table", write(table)}};
}

Json wildMove(const Json& in) {
    TableCards table = readTable(in.at("table"));
    const GroupName source = readCard(in.at("source"));
    // An empty or unknown name means no destination. The wild and building moves accept that,
    // while the two-colour move requires a group and throws without one.
    const auto destination = Card::parse(in.at("destination").get<std::string>());
    bool isMoved = false;
    if (in.at("via") == "wild") {
        isMoved = table.doMoveWildProperty(source, destination);
    } else if (in.at("via") == "two_colour") {
        isMoved = table.doMoveWildProperty2(source, destination.value());
    } else {
        isMoved = table.doMovePropertyAddOnCard(source, destination);
    }
    return {{"moved", isMoved}, {"table", write(table)}};
}

Json regroup(const Json& in) {
    TableCards table = readTable(in.at("table"));
    table.doHandleTableCardGroup();
    return {{"table", write(table)}};
}

Json rent(const Json& in) {
    const Seat seat = readSeat(in);
    Json byGroup = Json::object();
    // Rent is looked up in both directions: here the best rent card in the hand for each group,
    // and below the best group for the one card that the case names.
    for (const auto& [group, cards] : seat.table.getPropertyCards()) {
        const ObjectPropertyRent best = seat.checkIfTheGroupHasCorrespondingRent(group);
        byGroup[nameOf({group})] = {{"amount", best.intRentValue}, {"card", nameOf({best.strRentCard})}};
    }
    const ObjectPropertyRent best = seat.table.checkIfTheRentHasCorrespondingGroup(readCard(in.at("card")));
    return {{"amount", best.intRentValue}, {"group", nameOf({best.strGroup})}, {"by_group", byGroup}};
}

Json validate(const Json& in) {
    Seat actor{.table = readTable(in.at("table"))};
    const Seat opponent{.table = readTable(in.at("opponent"))};
    for (const Json& name : in.at("selection")) {
        // The cards are selected without being put into the hand first. The general check sees
        // this selection alone, while the specific one also needs both tables.
        actor.hand.selectCard(readCard(name));
    }
    return {
        {"general", write(GameLogicZK::getIsDecidedCardsValidGeneral(actor.hand.getObjHandCardDecided()))},
        {"specific", write(GameLogicZK::getIsDecidedCardsValidSpecific2(actor, opponent))}};
}

Json decide(const Json& in) {
    Seat seat = readSeat(in);
    // Overrides the default number of moves, and must happen before the decision, which reads and
    // lowers it.
    seat.hand.intMoveLeft = in.at("moves");
    decideAIMove(seat, readTable(in.at("target")));
    EXPECT_LE(seat.arrIntermediateCards.size(), 1U);
    Json held = Json::array();
    // A decision may hold moves back for a special rent. They are recorded apart from the one move
    // that it plans now.
    for (const ObjectInterm& move : seat.arrCardsForSpecialRent) {
        held.push_back(write(move));
    }
    // Calling front() on an empty list is undefined, so a decision without a move is written as
    // null. The hand, table and moves are those after the decision.
    return {{"move", seat.hasNoIntermediateCards() ? Json() : write(seat.arrIntermediateCards.front())},
            {"held", held},
            {"hand", write(seat.hand.getHandCardsName())},
            {"table", write(seat.table)},
            {"moves", seat.hand.intMoveLeft}};
}

Json pay(const Json& in) {
    int total = 0;
    // Sorted values instead of names let any equally good choice of cards pass. A payment without
    // a group came from the cash pile: 1M from cash and a property worth 4 give a total of 5,
    // values [1,4] and cash_values [1].
    std::multiset<int> values;
    std::multiset<int> cashValues;
    for (const CardPayment& payment :
         doAIPayCashFirstSmart(readTable(in.at("table")), in.at("amount"), in.at("hard"))) {
        total += payment.intValue;
        values.insert(payment.intValue);
        if (!payment.strGroup) {
            cashValues.insert(payment.intValue);
        }
    }
    return {{"total", total}, {"values", values}, {"cash_values", cashValues}};
}

Json target(const Json& in) {
    std::vector<Seat> seats;
    for (const Json& table : in.at("tables")) {
        seats.push_back({.table = readTable(table)});
    }
    // The pointers are collected only after all seats are in place, since a growing vector moves
    // its elements and would leave earlier pointers dangling.
    std::vector<const Seat*> opponents;
    for (const Seat& seat : seats) {
        opponents.push_back(&seat);
    }
    // The chosen pointer lies inside the vector, so subtracting its start gives the index. This
    // needs at least one table, because without opponents the choice is null.
    return {{"index", GameLogicZK::decideTargetPlayer2(opponents, in.at("hard")) - seats.data()}};
}

TEST(RuleCases, GiveTheRecordedAnswers) {
    const std::map<std::string, Json (*)(const Json&)> operations{
        {"arrange", arrange}, {"smart_add", smartAdd}, {"wild_move", wildMove}, {"regroup", regroup},
        {"rent", rent},       {"validate", validate},  {"decide", decide},      {"pay", pay},
        {"target", target},
    };
    const auto replay = [&](const Json& ruleCase) {
        // The dumped texts are stricter than comparing the values, where 1 and 1.0 are equal.
        // Object keys are kept sorted, so their order in the file does not matter. An unknown op
        // makes at() throw.
        EXPECT_EQ(operations.at(ruleCase.at("op"))(ruleCase.at("in")).dump(), ruleCase.at("out").dump());
    };
    const char* chosenFile = std::getenv("RULE_CASES");
    std::ifstream file(chosenFile ? chosenFile : DUDEDI_SOURCE_DIR "/tests/Rules/rule_cases.jsonl");
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        SCOPED_TRACE(testing::Message() << "line " << ++lineNumber << ": " << line);
        if (!line.empty()) {
            // An exception fails this line only, and the replay goes on with the next.
            EXPECT_NO_THROW(replay(Json::parse(line)));
        }
    }
    // A file that cannot be opened gives no lines, and the test would otherwise pass without
    // checking anything.
    EXPECT_GT(lineNumber, 0) << "no cases were read";
}

} // namespace
} // namespace dudedi
