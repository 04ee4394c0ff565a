/*
 * Drives several device processes in step through network games and collects what each of them
 * holds at the end. Party's methods hand the free functions to the devices through `run`, with
 * JSON as order and answer; what one such function leaves in its Device, such as the player, the
 * watched table and the ending, is there for the next. A game goes through start, then tick until
 * it returns true, then endings, then goHome. Time passes in steps of TICK_SECONDS, for the
 * devices first and then for the relay.
 */
#include "Play/P2PLAN/Party.h"

#include "Play/P2PLAN/Host/GameHost.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/Settings/Chance.h"
#include "Rules/Settings/DataCenter.h"
#include "Rules/Settings/Tokens.h"
#include "support/NetworkTouches.h"

#include <nlohmann/json.hpp>

namespace dudedi {
namespace {

using nlohmann::json;
using namespace GameLogicZK;

constexpr int RELAY_DEVICE = 99;
constexpr std::array FADE_MODES{MODE_CARD_FADE_FASTER, MODE_CARD_FADE_FAST, MODE_CARD_FADE_SLOW};
constexpr std::array GOALS{MODE_3_SETS, MODE_4_SETS, MODE_5_SETS};

std::string addressOf(int device) {
    return "127.0.0." + std::to_string(device + 1);
}

// Stores the result as text in `device.ending`. Being non-empty is also what tells playTick and
// leave that the game has ended here.
void noteEnding(Device& device, const GameTable& table, const HasWinner& result) {
    json ending;
    ending["label"] = result.me_player;
    ending["winner"] = result.is_draw ? "nobody" : result.the_player.seat.strPlayer;
    ending["hand"] = writeCardList(table.localPlayer().seat.hand.getHandCardsName());
    ending["deeds"] = device.player->deeds();
    for (const PlayerZKNew* each : table.players()) {
        const TableCards& cards = each->seat.table;
        // Cash first, properties second: the readers of the endings rely on this order.
        ending["tables"][each->label()] = {cards.getCashActionCardsInString(),
                                           cards.getPropertyCardsInString()};
    }
    // Only the device that runs the GameHost enters this loop, so "piles" and "counts" are absent
    // from a guest's ending.
    for (const GameHost* host : device.driver.findAll<GameHost>()) {
        const CardPiles& piles = host->authority().piles();
        // The cards set aside are listed as a third pile, without which the endings would not add
        // up to a full deck.
        ending["piles"] = {writeCardList(piles.cardSet.arrFullSet), writeCardList(piles.arrConsumedCardPile),
                           writeCardList(device.cardsSetAside)};
        for (const SeatInfo& seat : host->stateFor(HOST_SEQ).tableInfo.seats) {
            ending["counts"][seat.label()] = seat.card_left;
        }
    }
    device.ending = ending.dump();
}

// Called only while no table is watched, so that the handler is not added to the same table again
// at every tick.
void watchForTable(Device& device) {
    for (GameTable* table : device.driver.findAll<GameTable>()) {
        device.watchedTable = *table;
        table->on<HasWinner>(
            [&device, table](const HasWinner& result) { noteEnding(device, *table, result); });
    }
}

json enterRoom(Device& device, const json& order) {
    const std::uint64_t seed = order["seed"];
    Chance::seed(seed);
    device.player.emplace(device.driver, seed);
    device.ending.clear();
    // The devices of one game have consecutive seeds, so any three neighbours get three different
    // modes and a fourth repeats the first's.
    DataCenter::setCardFadeMode(FADE_MODES[seed % FADE_MODES.size()]);
    // Goals 3, 4 and 5 become the indices 0, 1 and 2; `at` throws for any other goal.
    DataCenter::setNewGoalProperty(GOALS.at(order["goal"].get<int>() - 3));
    if (order.contains("host")) {
        joinRoom(device.driver, order["host"].get<std::string>());
    } else {
        createRoom(device.driver);
    }
    return {};
}

json playTick(Device& device, const json&) {
    if (!device.watchedTable) {
        watchForTable(device);
    }
    if (device.watchedTable) {
        device.player->step(*device.watchedTable);
    }
    device.driver.wait(Party::TICK_SECONDS, Party::TICK_SECONDS);
    return !device.ending.empty();
}

json waitTick(Device& device, const json&) {
    device.driver.wait(Party::TICK_SECONDS, Party::TICK_SECONDS);
    return {};
}

json tapPlay(Device& device, const json& cardsSetAside) {
    auto& piles = const_cast<CardPiles&>(device.driver.find<GameHost>().authority().piles());
    // The cards have to leave the deck before the tap on Play starts the game. They are kept so
    // that noteEnding can list them.
    device.cardsSetAside = piles.cardSet.distributeManyCards(cardsSetAside);
    device.driver.tapPicture("btn-play");
    return {};
}

json leave(Device& device, const json&) {
    // The driver keeps every sound's name, which over a long run would look like the game's own growth.
    device.driver.forgetSounds();
    // Without an ending the table is still in play, so the change of screen is emitted directly.
    // After an ending there is a "home" picture to tap.
    if (device.ending.empty()) {
        device.driver.stage().children().front()->emit(ChangeScreen{ChangeScreen::Id::Home});
    } else {
        device.driver.tapPicture("home");
    }
    return {};
}

} // namespace

Party::Party(int size) {
    for (int device = 0; device < size; ++device) {
        devices.emplace_back(addressOf(device));
    }
}

void Party::start(const Game& game) {
    players = game.players;
    if (game.isRelayed) {
        // The relay must be listening before the first guest joins, because guests are given its
        // address instead of the host's.
        relay.emplace(addressOf(RELAY_DEVICE), addressOf(0), game.seed);
    }
    for (int device = 0; device < players; ++device) {
        // Multiplying by MAX_SEATS keeps the seeds of different games apart: no device repeats the
        // seed of another device in the next game.
        json order{{"seed", game.seed * MAX_SEATS + device}, {"goal", game.goal}};
        if (device > 0) {
            order["host"] = addressOf(game.isRelayed ? RELAY_DEVICE : 0);
        }
        devices[device].run(enterRoom, order);
    }
    // Gives the guests time to get into the room before the host taps Play.
    wait(1);
    devices[0].run(tapPlay, game.cardsSetAside);
}

bool Party::tick() {
    bool hasEnded = true;
    for (int device = 0; device < players; ++device) {
        // With `&=` every device takes its turn; `&&` would skip the rest as soon as one had not
        // ended.
        hasEnded &= devices[device].run(playTick).get<bool>();
    }
    if (relay) {
        relay->advance(TICK_SECONDS);
    }
    return hasEnded;
}

void Party::wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += TICK_SECONDS) {
        for (int device = 0; device < players; ++device) {
            devices[device].run(waitTick);
        }
        if (relay) {
            relay->advance(TICK_SECONDS);
        }
    }
}

// Call it only after tick has returned true: on a device without an ending, parsing the empty text
// would throw.
std::vector<json> Party::endings() {
    std::vector<json> all;
    for (int device = 0; device < players; ++device) {
        all.push_back(
            devices[device].run([](Device& each, const json&) { return json::parse(each.ending); }));
    }
    return all;
}

void Party::goHome() {
    for (int device = 0; device < players; ++device) {
        devices[device].run(leave);
    }
    // Without this, a later game that is not relayed would go on advancing the old relay. Ending
    // it also writes the captured traffic, if there is any.
    relay.reset();
}

} // namespace dudedi
