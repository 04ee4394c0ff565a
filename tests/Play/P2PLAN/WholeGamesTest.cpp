/*
 * Plays complete games between device processes and checks that all of them end with the same
 * winner and tables and that no card is lost or doubled. Each seed fixes the number of players,
 * the goal and whether a relay is used; the endings are then compared and the events of the game
 * counted. Games go on until the wanted number has been played and every listed event has
 * occurred. A second test kills devices during play and checks the alerts on the others and that a
 * new game can start.
 */
#include "Play/P2PLAN/Party.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/CardText.h"
#include "support/Environment.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <map>
#include <set>

namespace dudedi {
namespace {

using nlohmann::json;

/// Two hours of the game's time.
constexpr int MOST_TICKS = 72'000;

std::vector<Card> cardsIn(const json& text) {
    return readCardList(text.get<std::string>()).value();
}

/// The real hands, the tables, and the host's piles.
std::vector<Card> allCardsOf(const std::vector<json>& endings) {
    // Each hand is taken from its own player's ending. The piles and tables come from the host's
    // alone: guests have no piles, and the tables are the same everywhere, so adding them again
    // would count their cards twice.
    std::vector<Card> cards;
    for (const json& ending : endings) {
        appendCards(cards, cardsIn(ending["hand"]));
    }
    for (const json& pile : endings[0]["piles"]) {
        appendCards(cards, cardsIn(pile));
    }
    for (const json& strings : endings[0]["tables"]) {
        const auto table =
            TableCards::parse(strings[0].get<std::string>(), strings[1].get<std::string>()).value();
        appendCards(cards, table.getCashPileCards());
        for (const auto& [group, members] : table.getPropertyCards()) {
            appendCards(cards, members);
        }
    }
    return cards;
}

void expectAgreement(const std::vector<json>& endings) {
    const json& host = endings[0];
    for (const json& ending : endings) {
        EXPECT_EQ(ending["winner"], host["winner"]);
        EXPECT_EQ(ending["tables"], host["tables"]);
        // The host's count for a seat has to match the hand that the player's own device holds.
        EXPECT_EQ(cardsIn(ending["hand"]).size(), host["counts"][ending["label"].get<std::string>()]);
    }
    // Compared with a fresh deck in any order, so a missing card shows as well as a doubled one.
    EXPECT_THAT(allCardsOf(endings), testing::UnorderedElementsAreArray(CardSet().arrFullSet));
}

/// Adds what happened in a game, once for each kind of thing.
void noteEvents(Party& party, const std::vector<json>& endings, std::map<std::string, int>& games) {
    // A set, so that an event seen by several players still counts as one game.
    std::set<std::string> events;
    for (const json& ending : endings) {
        events.merge(ending["deeds"].get<std::set<std::string>>());
    }
    if (party.relay) {
        // What the host sent to the first guest. This can be seen only in relayed games, so
        // "further target" never comes from a direct one.
        for (const std::string& envelope : party.relay->connections.front().toGuest.heard) {
            const auto says = [&](const char* part) { return envelope.find(part) != envelope.npos; };
            if (says(R"("ASK_RENT","gameMoveCards":[])") && says(R"("intActionRepeat":0)")) {
                events.insert("further target");
            }
        }
    }
    for (const std::string& event : events) {
        ++games[event];
    }
}

/// Goes round the numbers of players and the goals; three games of four go through the relay.
Party::Game gameOf(int seed) {
    // Nine seeds in a row cover every pair of player number and goal. Seed 1 gives 3 players, goal
    // 3 and no relay; seed 6 gives 2 players, goal 5 and the relay, and as it is even, 75 cards
    // are set aside.
    Party::Game game{static_cast<std::uint64_t>(seed), 2 + seed % 3, 3 + seed / 3 % 3, seed % 4 != 1};
    game.cardsSetAside = game.players == 2 && game.goal == 5 && seed % 2 == 0 ? 75 : 0;
    return game;
}

bool hasSeenEverything(const std::map<std::string, int>& gamesWith) {
    return std::ranges::all_of(
        std::array{"counter: YES", "pay: No", "say no: OK", "further target", "End Now", "discard"},
        [&](const char* event) { return gamesWith.contains(event); });
}

/// GAMES sets the least number of games and SEED the first seed.
TEST(LanWholeGames, EndAlikeOnEveryDeviceWithEveryCardAccountedFor) {
    constexpr int MOST_EXTRA_GAMES = 40;
    const int firstSeed = sizeFromEnvironment("SEED", 0);
    const int endSeed = firstSeed + sizeFromEnvironment("GAMES", 9);
    Party party(4);
    std::map<std::string, int> gamesWith;
    // Runs past endSeed while some event is still missing, by at most MOST_EXTRA_GAMES, and stops
    // at the first failure so that its seed is the last one played.
    for (int seed = firstSeed; (seed < endSeed || !hasSeenEverything(gamesWith)) && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_LT(seed, endSeed + MOST_EXTRA_GAMES) << "some event never happens: " << json(gamesWith);
        party.start(gameOf(seed));
        for (int ticks = 0; !party.tick(); ++ticks) {
            ASSERT_LT(ticks, MOST_TICKS) << "the game does not end";
        }
        const std::vector<json> endings = party.endings();
        expectAgreement(endings);
        noteEvents(party, endings, gamesWith);
        party.goHome();
    }
    std::cout << "Games with each event: " << json(gamesWith) << '\n';
}

json waitForText(Device& device, const json& text) {
    return device.driver.waitUntil([&] { return device.driver.shows(text.get<std::string>()); }, 1);
}

json tapOK(Device& device, const json&) {
    device.driver.tapText("OK");
    return {};
}

TEST(LanWholeGames, AKilledDeviceBringsAnAlertToTheOthersAndTheyCanPlayAgain) {
    Party party(4);
    const auto playSome = [&](int players) {
        party.start({.seed = 1, .players = players});
        for (int ticks = 0; ticks < 200; ++ticks) {
            party.tick();
        }
    };
    const auto expectAlert = [&](int device, const char* text) {
        EXPECT_EQ(party.devices[device].run(waitForText, text), true) << device;
        // The tap on OK has to lead back to where a room can be created or joined, because the
        // next playSome starts from there without goHome.
        party.devices[device].run(tapOK);
    };

    playSome(4);
    party.devices[3].kill();
    expectAlert(0, "The other player has left.");
    expectAlert(1, "Room removed.");
    expectAlert(2, "Room removed.");

    // Device 3 is dead by now, so only the first three take part.
    playSome(3);
    party.devices[0].kill();
    expectAlert(1, "Room removed.");
    expectAlert(2, "Room removed.");

    Party onTheSameAddress(2);
    onTheSameAddress.start({.seed = 2, .players = 2});
    onTheSameAddress.wait(1.5);
    EXPECT_EQ(onTheSameAddress.devices[1].run(waitForText, "0/3"), true);
}

} // namespace
} // namespace dudedi
