/*
 * Chooses and makes one touch or a short series of them per step, from what is on the screen and
 * from a seeded generator. A step deals with whatever blocks the rest first: an alert, then a
 * pop-up, then the centre pile, and last the player's own turn. Taps go through hit tests where
 * cards may overlap. What was tried is noted in `done`, so a test can see what a run has covered.
 */
#include "support/SeededPlayer.h"

#include "Board/GamePopUp/AIRequestMoneyZK2.h"
#include "Board/GamePopUp/NoToNo2.h"
#include "Board/GamePopUp/PlayerRequestCard2.h"
#include "Board/GamePopUp/SayNo2.h"
#include "Board/GameRegion/TargetPlayerRegion.h"
#include "Engine/Controls/Modal.h"
#include "Rules/CardElement/Cards.h"

#include <algorithm>
#include <functional>

namespace dudedi {
namespace {

constexpr Rect SIDE_MENU_BUTTON{550, 770, 60, 60};
constexpr Point OWN_SEAT{60, 470};
constexpr Point STRIP{100, 380};
constexpr Point CASH_BAND{150, 610};
// Relative to a player's zone and converted with toStage before use; the points above are tapped
// as stage coordinates.
constexpr Point OPPONENT_LABEL{60, 90};

/// Spots of a node to try, as parts of its size; cards are mostly covered from the right or from below.
constexpr std::array<Point, 3> SPOTS{{{0.5F, 0.5F}, {0.12F, 0.12F}, {0.9F, 0.9F}}};

// `node` may be null, as a hit test need not find anything.
bool isWithin(Node* node, const Node& root) {
    return node && std::ranges::count(node->ancestry(), &root) > 0;
}

} // namespace

SeededPlayer::SeededPlayer(StageDriver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

void SeededPlayer::step(GameTable& table) {
    if (answerAlert() || table.players().empty()) {
        return;
    }
    if (table.isPopUpShown()) {
        // The last pop-up found is the one on top, so it is answered first.
        answerPopUp(*driver.findAll<DecisionPopUp>(table).back());
    } else if (std::ranges::any_of(driver.findAll<Image>(table.centerPile()),
                                   [](const Image* image) { return image->picture().name == "turn-big"; })) {
        tapIfReachable(table.centerPile());
    } else if (!table.isBusy()) {
        takeTurn(table);
    }
}

void SeededPlayer::tapAtRandom() {
    // The remainders cover the stage of 640 by 960, from 0 to 639 and from 0 to 959.
    const Point point{static_cast<float>(random() % 640), static_cast<float>(random() % 960)};
    if (!SIDE_MENU_BUTTON.contains(point)) {
        driver.tap(point);
    }
}

bool SeededPlayer::answerAlert() {
    const std::vector<Modal*> modals = driver.findAll<Modal>();
    if (modals.empty()) {
        return false;
    }
    const std::vector<Button*> buttons = driver.findAll<Button>(*modals.back());
    if (buttons.empty()) {
        // An alert without buttons is answered by a tap in the corner of the stage.
        driver.tap(Point{1, 1});
    } else {
        Button& button = pick(buttons);
        // The label is read before the tap, since the tap may take the button away.
        done.insert(driver.findAll<TextField>(button).at(0)->text());
        tapIfReachable(button);
    }
    return true;
}

void SeededPlayer::answerPopUp(DecisionPopUp& popUp) {
    const std::vector<CardUI*> cards = driver.findAll<CardUI>(popUp);
    if (dynamic_cast<SayNo2*>(&popUp)) {
        tapButton(popUp, chance(0.7) ? "OK" : "NO", "say no");
    } else if (dynamic_cast<CounterNoPopUp*>(&popUp)) {
        tapButton(popUp, chance(0.7) ? "YES" : "NO", "counter");
    } else if (dynamic_cast<AIRequestMoneyZK2*>(&popUp)) {
        // A dim card is a selected one, here as in handCards. The first card that is not dim is
        // tapped in about 35 of 100 steps and a random one in 15, which may hit a dim card;
        // otherwise, or when all are dim, a button follows.
        const auto unselected = std::ranges::find(cards, false, &CardUI::isDim);
        if (chance(0.5) && unselected != cards.end()) {
            tapIfReachable(chance(0.7) ? **unselected : pick(cards));
        } else {
            tapButton(popUp, chance(0.2) ? "No" : "OK", "pay");
        }
    } else if (dynamic_cast<PlayerRequestCard2*>(&popUp)) {
        const bool hasChoice = std::ranges::any_of(cards, &CardUI::isDim);
        // Once a card is selected the odds of tapping another fall from 0.9 to 0.5, so the pop-up
        // is soon confirmed. Without cards only OK remains.
        if (!cards.empty() && chance(hasChoice ? 0.5 : 0.9)) {
            tapIfReachable(pick(cards));
        } else {
            tapButton(popUp, "OK", "pick cards");
        }
    } else if (chance(0.1)) {
        tapButton(popUp, "BACK", "pick target");
    } else {
        done.insert("pick target");
        tapIfReachable(pick(driver.findAll<TargetPlayerRegion>(popUp)));
    }
}

void SeededPlayer::takeTurn(GameTable& table) {
    PlayerZKNew& me = table.localPlayer();
    const Hand& hand = me.seat.hand;
    // The flag is tapped in four of five steps when it can be reached. If it is not showing,
    // tapPicture gives false and the turn goes on.
    if (!me.isTouchable() || !me.objPlayerHandCardGroupNew.isTouchable() ||
        (chance(0.8) && tapPicture(table, "iconflag"))) {
        return;
    }
    if (chance(0.2)) {
        // The order of these cases matters. The test for an empty hand keeps playCard from picking
        // among no cards, and a card still selected from an earlier step is tapped before another
        // is played.
        rearrange(me);
    } else if (hand.intMoveLeft == 0 || hand.getTotalCards() == 0 || chance(0.03)) {
        endTurn(table);
    } else if (hand.getTotalDecidedCard() > 0) {
        tapIfReachable(pick(handCards(me, true)));
    } else {
        playCard(table);
    }
}

void SeededPlayer::playCard(GameTable& table) {
    const Ref<PlayerZKNew> me = table.localPlayer();
    std::vector<CardUI*> choices = handCards(*me, false);
    const auto isProperty = [](const CardUI* view) { return view->card->isProperty(); };
    if (std::ranges::any_of(choices, isProperty) && chance(0.7)) {
        std::erase_if(choices, std::not_fn(isProperty));
    }
    CardUI& view = pick(choices);
    // The card is kept apart from its view, because it is needed after the tap, which runs the
    // game and may change the views.
    const Card card = view.card;
    // These cards are held back nine times in ten, so that they are still in hand when an attack
    // or a rent gives them a use.
    const bool isWorthKeeping = card == Cards::ACTION_NO || card->isDoubleRent;
    if ((isWorthKeeping && chance(0.9)) || !tapIfReachable(view)) {
        return;
    }
    // Cards that are neither attack nor pass go to the player's own seat, and so does one in ten
    // of the others, to try banking them.
    if (!(card->isAttack || card->isPass) || chance(0.1)) {
        done.insert(card->isProperty() ? "lay" : "bank");
        driver.tap(OWN_SEAT);
        return;
    }
    // The hand is fetched again without selected cards, so the rent card just tapped is not among
    // the riders. Each double rent that can be reached is added to it.
    for (CardUI* rider : handCards(*me, false)) {
        if (card->isRent && rider->card->isDoubleRent && tapIfReachable(*rider)) {
            done.emplace(rider->card->cardName);
        }
    }
    done.emplace(card->cardName);
    // The player may pick himself; the tap then goes to the strip instead of an opponent's label.
    const PlayerZKNew& tapped = pick(table.players());
    driver.tap(&tapped == me.get() ? STRIP : tapped.toStage(OPPONENT_LABEL));
}

void SeededPlayer::rearrange(PlayerZKNew& me) {
    const Ref<Node> group = me.objPlayerTableCardGroupNew;
    std::vector<CardUI*> movable = driver.findAll<CardUI>(*group);
    std::erase_if(movable,
                  [](CardUI* view) { return !view->card->isWildProperty() && !view->card->isPropertyAddOn; });
    // The group is checked again after the tap, because the game may have removed it in response.
    if (movable.empty() || !tapIfReachable(pick(movable)) || !group) {
        return;
    }
    done.insert("rearrange");
    if (chance(0.2)) {
        driver.tap(CASH_BAND);
    } else {
        tapIfReachable(pick(driver.findAll<CardUI>(*group)));
    }
}

void SeededPlayer::endTurn(GameTable& table) {
    PlayerZKNew& me = table.localPlayer();
    const int surplus = me.seat.hand.getSurplus();
    const int selected = me.seat.hand.getTotalDecidedCard();
    // With a surplus of 2, exactly 2 selected cards let the turn end. With 3 selected a dim card
    // is tapped to release it, with 1 another is added. Half of these corrections are followed by
    // a tap on the pile even if the number is still wrong, which tries the refusal too.
    if (surplus == 0 || selected == surplus) {
        done.insert(surplus > 0 ? "discard" : "end turn");
        tapIfReachable(table.centerPile());
    } else if (tapIfReachable(pick(handCards(me, selected > surplus))) && chance(0.5)) {
        tapIfReachable(table.centerPile());
    }
}

std::vector<CardUI*> SeededPlayer::handCards(PlayerZKNew& me, bool isSelected) const {
    std::vector<CardUI*> views = driver.findAll<CardUI>(me.objPlayerHandCardGroupNew);
    std::erase_if(views, [isSelected](CardUI* view) { return view->isDim() != isSelected; });
    return views;
}

bool SeededPlayer::tapIfReachable(Node& node) {
    const Rect box = node.stageBounds();
    for (const Point spot : SPOTS) {
        const Point point{box.x + spot.x * box.width, box.y + spot.y * box.height};
        // A spot counts only if it lies on the stage and the hit lands in this very node, so a
        // covering card is never tapped by mistake.
        if (driver.stage().bounds().contains(point) && isWithin(driver.stage().hitTest(point), node)) {
            driver.tap(point);
            return true;
        }
    }
    for (Node* ancestor : node.ancestry()) {
        if (dynamic_cast<ScrollContainer*>(ancestor)) {
            const Point middle = ancestor->stageBounds().centre();
            // The wheel turns in proportion to the distance from the middle of the container: a
            // node 200 units below it gives -4 steps. The result is still false, and a later step
            // may tap the node.
            driver.wheel(middle, (middle - box.centre()) * 0.02F);
            break;
        }
    }
    return false;
}

bool SeededPlayer::tapPicture(Node& root, std::string_view name) {
    // any_of stops at the first image that was really tapped, so there is at most one tap.
    return std::ranges::any_of(driver.findAll<Image>(root), [&](Image* image) {
        return image->picture().name == name && tapIfReachable(*image);
    });
}

void SeededPlayer::tapButton(Node& root, const std::string& label, const std::string& context) {
    for (TextField* text : driver.findAll<TextField>(root)) {
        if (text->text() == label) {
            done.insert(context + ": " + label);
            driver.tap(text->stageBounds().centre());
            // Returns at once, as the tap may have disposed the remaining texts. If no text
            // matches, nothing is tapped or noted.
            return;
        }
    }
}

} // namespace dudedi
