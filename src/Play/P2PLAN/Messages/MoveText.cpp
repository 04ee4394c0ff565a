/*
 * Writes a move as a JSON object and reads it back. forEachField is the one list of keys, and both
 * directions walk it: it hands each key with its member to a visitor, and the overloads of write
 * and read choose the JSON form by the member's type. Reading first parses the text with a bound
 * on its nesting, then fills a new move field by field, and ends with checkForm, which judges the
 * finished move. A MalformedMessage from one of these steps leaves the caller without a move.
 */
#include "Play/P2PLAN/Messages/MoveText.h"

#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/MsgHandler.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/CardElement/CardSet.h"
#include "Rules/CardElement/SplitText.h"
#include "Rules/Seat/TableCards.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace dudedi {
namespace {

using Json = nlohmann::ordered_json;

/// The move's object, and its card list within it.
constexpr int MAX_NESTING = 2;
constexpr std::size_t MAX_TYPE_LENGTH = 64;
/// Far above any rent that the deck allows.
constexpr int MAX_AMOUNT = 999;

/// Marks the card list that travels as one text, its names joined by "@".
template <class List>
struct Joined {
    // A reference, so that reading through the wrapper fills the move's own vector. The wrapper
    // must not outlive the move.
    List& cards;
};

// Deduces a const vector from a move being written and a plain one from a move being read, which
// selects the matching overload of write or read.
template <class List>
Joined(List&) -> Joined<List>;

/// Calls `visit` with each key and its field, in the order in which they are written.
template <class Move, class Visit>
void forEachField(Move& move, Visit visit) {
    // The ordered JSON type keeps the keys in this order when writing; reading looks them up by
    // name, so there the order does not matter. A new member of the move needs a line here, or
    // neither direction carries it.
    visit("gameMoveType", move.GameMoveType);
    visit("gameMoveCards", move.GameMoveCards);
    visit("fromPlayer", move.FromPlayer);
    visit("toTargetPlayer", move.ToTargetPlayer);
    visit("intRentAmt", move.intRentAmt);
    visit("strPassCards", Joined{move.strPassCards});
    visit("strSlyTargetCardGroup", move.strSlyTargetCardGroup);
    visit("strSlyTargetCardName", move.strSlyTargetCardName);
    visit("strForcedTargetCardGroup", move.strForcedTargetCardGroup);
    visit("strForcedTargetCardName", move.strForcedTargetCardName);
    visit("strForcedAttackerCardGroup", move.strForcedAttackerCardGroup);
    visit("strForcedAttackerCardName", move.strForcedAttackerCardName);
    visit("strDealTargetGroupName", move.strDealTargetGroupName);
    visit("intActionRepeat", move.intActionRepeat);
    visit("intTotalCenterCardLeft", move.intTotalCenterCardLeft);
    visit("strCashOnTableOfFromPlayer", move.strCashOnTableOfFromPlayer);
    visit("strPropertyOnTableOfFromPlayer", move.strPropertyOnTableOfFromPlayer);
    visit("strCashOnTableOfToPlayer", move.strCashOnTableOfToPlayer);
    visit("strPropertyOnTableOfToPlayer", move.strPropertyOnTableOfToPlayer);
    visit("strWinnerPlayer", move.strWinnerPlayer);
}

// Writing

Json write(const std::string& text) {
    return text;
}

Json write(int number) {
    return number;
}

Json write(std::optional<Card> card) {
    // No card is written as an empty text, not as null; the matching read takes an empty text for
    // no card.
    return card ? (*card)->cardName : "";
}

Json write(const std::vector<Card>& cards) {
    Json list = Json::array();
    for (const Card card : cards) {
        list.push_back(card->cardName);
    }
    return list;
}

Json write(Joined<const std::vector<Card>> joined) {
    return writeCardList(joined.cards);
}

// Reading

const std::string& textOf(const Json& value) {
    requireForm(value.is_string(), "a text of the move is none");
    // The reference points into `value`, which has to outlive it.
    return value.get_ref<const std::string&>();
}

Card cardNamed(std::string_view name) {
    const auto card = Card::parse(name);
    requireForm(card.has_value(), "the move names an unknown card");
    return *card;
}

void read(const Json& value, std::string& text) {
    text = textOf(value);
}

void read(const Json& value, int& number) {
    requireForm(value.is_number(), "a number of the move is none");
    using Limits = std::numeric_limits<int>;
    // Casting a double outside the range of int is undefined, so the value is clamped first. A
    // fraction is cut off: 2.9 gives 2.
    number = static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
}

void read(const Json& value, std::optional<Card>& card) {
    if (!textOf(value).empty()) {
        card = cardNamed(textOf(value));
    }
}

void read(const Json& value, std::vector<Card>& cards) {
    requireForm(value.is_array(), "the move's cards are no list");
    for (const Json& name : value) {
        cards.push_back(cardNamed(textOf(name)));
    }
}

void read(const Json& value, Joined<std::vector<Card>> joined) {
    for (const std::string_view name : splitText(textOf(value), CHAR_BLOCK_OR_CARD_SPLITTER)) {
        if (!name.empty()) { // a draw from an empty pile
            joined.cards.push_back(cardNamed(name));
        }
    }
}

Json parseObject(std::string_view text) {
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The move's object opens at depth 0 and its card list at depth 1, so an opening at depth
        // 2 is refused. The exception leaves the parser at once, before the rest of the text is
        // read.
        requireForm(!opens || depth < MAX_NESTING, "the move is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value. That is no object, so the next
    // check turns it into a MalformedMessage as well.
    Json object = Json::parse(text, refuseDeepNesting, /*allow_exceptions=*/false);
    requireForm(object.is_object(), "the move is no JSON object");
    return object;
}

/// An unknown type is passed on, so it must not be able to break the message that carries it.
bool isHarmlessType(std::string_view type) {
    // "|" would add a field to the payload and ";" would end the envelope early. "-" may stay,
    // since the payload is whatever follows the envelope's third splitter.
    return type.size() <= MAX_TYPE_LENGTH && type.find_first_of("|;") == type.npos &&
           type.find(MsgHandler::MSG_ACK_PAY_MONEY) == type.npos;
}

/// The ask of a steal says what it is after, and so does a No, for the striker to repeat it.
bool lacksSteal(const ZKLANMove& move) {
    // exchange() is not null on the right, because an ask or a refusal has a row in the exchange
    // table. A payment is exempt, and so is a charge, which has no steal card.
    return (move.isAsk() || move.isRefusal()) && move.exchange()->stealCard && !move.getSteal();
}

void checkForm(const ZKLANMove& move) {
    requireForm(isHarmlessType(move.GameMoveType), "the move's type is no word");
    // The longer list is compared, so each of the two has to fit the deck by itself.
    requireForm(std::max(move.GameMoveCards.size(), move.strPassCards.size()) <= CardSet::initTotalSize,
                "the move has more cards than the deck");
    requireForm(move.intRentAmt >= 0 && move.intRentAmt <= MAX_AMOUNT, "the move's amount is out of range");
    requireForm(!lacksSteal(move), "the move does not say what is stolen");
    // Parsed just to see that it can be done; the move keeps the strings.
    requireForm(TableCards::parse(move.strCashOnTableOfFromPlayer, move.strPropertyOnTableOfFromPlayer) &&
                    TableCards::parse(move.strCashOnTableOfToPlayer, move.strPropertyOnTableOfToPlayer),
                "a table of the move cannot be read");
}

} // namespace

std::string getLANMove(const ZKLANMove& move) {
    Json object;
    forEachField(move, [&](const char* key, const auto& field) { object[key] = write(field); });
    return object.dump();
}

ZKLANMove readLANMove(std::string_view text) {
    const Json object = parseObject(text);
    ZKLANMove move;
    // `auto&&` takes the members by reference as well as the temporary Joined wrapper. Keys that
    // forEachField does not name are ignored.
    forEachField(move, [&](const char* key, auto&& field) {
        if (const auto value = object.find(key); value != object.end() && !value->is_null()) {
            read(*value, field);
        }
    });
    checkForm(move);
    return move;
}

} // namespace dudedi
