/*
 * Runs the device as the host of a room and lets scripted guests, raw sockets on loopback
 * addresses of their own, play the other seats. reach() brings a new room to a chosen stage of the
 * start, and reachTurnOf() goes on to the turn of a given seat. The tests then send blocks as a
 * guest and read what the host passes on to each peer. In such a room peers[0] has seat 1 and
 * peers[1] seat 2, while the host has seat 0. take() also gives older blocks, so a test that
 * counts relays must first clear them.
 */
#include "Play/P2PLAN/RoomTest.h"
#include "Play/P2PLAN/Rooms/PvPCreateRoom.h"
#include "Play/P2PLAN/Transport/DeviceAddress.h"

#include <deque>

namespace dudedi {
namespace {

using namespace Cards;
using namespace testing;

constexpr const char* SOMEONE_LEFT = "The other player has left.";

class LanHostRoom : public RoomTest {
protected:
    /// How far the start has come.
    enum Stage { LOBBY, START_SENT, DEALT, STARTER_PENDING, STARTER_SENT, PLAYING };

    LanHostRoom() : RoomTest(HOST) {}

    ScriptedPeer& connect(int device) {
        peers.emplace_back(RawSocket::connect("127.0.0." + std::to_string(10 + device), HOST), "cc");
        settle();
        return peers.back();
    }

    ScriptedPeer& seatGuest(int device, const std::string& name = "Crow") {
        ScriptedPeer& guest = connect(device);
        send(guest, "c1", name);
        return guest;
    }

    void send(ScriptedPeer& guest, const std::string& kind, const std::string& payload = "") {
        guest.send(kind, payload);
        settle();
    }

    void sendFromAll(const std::string& kind) {
        for (ScriptedPeer& guest : peers) {
            send(guest, kind);
        }
    }

    /// A new room with two guests, brought to the given stage.
    void reach(Stage stage) {
        peers.clear();
        createRoom(driver);
        seatGuest(1);
        seatGuest(2);
        // A stage's number is the count of steps it needs, so this list and the enum must keep the
        // same order. DEALT is 2 and runs the first two: the button and each guest's c4.
        const std::function<void()> steps[] = {
            [&] { driver.tapPicture("btn-play"); },
            [&] { sendFromAll("c4"); },
            [&] { sendFromAll("c5"); },
            [&] { driver.wait(1); },
            [&] { sendFromAll("c6"); },
        };
        std::for_each_n(steps, stage, [](const auto& step) { step(); });
    }

    /// A running game in which the seat `seq` is to begin its turn, and nothing is left to read.
    void reachTurnOf(int seq) {
        reach(PLAYING);
        // The starter is not known beforehand, so turns are passed on until the ball arrives: the
        // host's through GameHost, a guest's over its own socket.
        while (ball() != seq) {
            if (ball() == HOST_SEQ) {
                driver.find<GameHost>().playOwnMove(ZKLANMove::make("SECOND_TAP", "P1"));
            } else {
                sendMove(ball(), ZKLANMove::make("SECOND_TAP", "P" + std::to_string(ball() + 1)));
            }
        }
        forgetArrivals();
    }

    void forgetArrivals() {
        for (ScriptedPeer& guest : peers) {
            guest.take();
        }
    }

    void sendMoveField(int seq, const std::string& field) {
        send(peers.at(seq - 1), "c3", "3|" + std::to_string(seq) + "|0|" + field);
    }

    void sendMove(int seq, const ZKLANMove& move) { sendMoveField(seq, getLANMove(move)); }
    int ball() const { return driver.find<GameHost>().authority().ball(); }
    bool hasRoom() const { return !driver.findAll<PvPCreateRoom>().empty(); }

    // A deque, as tests hold on to the references from connect() while more peers are added; a
    // vector could move its elements.
    std::deque<ScriptedPeer> peers;
};

TEST_F(LanHostRoom, SaysWhyItCannotOpen) {
    {
        // The scope frees the port again, so that the next attempt fails for its address alone.
        const RawSocket squatter = RawSocket::listen(HOST);
        createRoom(driver);
        EXPECT_THAT(driver.texts(), IsSupersetOf({"Socket Error", "Please try again after 2 minutes."}));
        driver.tapText("OK");
        EXPECT_FALSE(hasRoom());
    }
    NetworkInterfaces::pinAddress("not an address");
    createRoom(driver);
    EXPECT_TRUE(driver.shows("Oops. Something went wrong. Please try again later."));
    driver.tapText("OK");

    NetworkInterfaces::pinAddress("");
    createRoom(driver);
    EXPECT_TRUE(driver.shows("Network Error"));
    EXPECT_FALSE(hasRoom());

    NetworkInterfaces::pinAddress(std::nullopt);
    EXPECT_THAT(GameLogicZK::getMyOwnIP(), Not(StartsWith("127.")));
}

TEST_F(LanHostRoom, SeatsThreeGuestsAndClosesTheGapThatOneLeaves) {
    createRoom(driver);
    EXPECT_THAT(driver.texts(), AllOf(Contains(HOST), Contains(EndsWith(" (me)"))));
    driver.tapPicture("btn-play");
    EXPECT_TRUE(driver.shows("Minimum players required: 2"));
    driver.tapText("OK");

    ScriptedPeer& crow = seatGuest(1, "Crow");
    ScriptedPeer& dove = seatGuest(2, "Dove");
    seatGuest(3, "Hawk");
    ScriptedPeer& fifth = seatGuest(4, "Owl");
    send(dove, "c1", "Again");
    EXPECT_THAT(fifth.take(), IsEmpty());
    EXPECT_TRUE(fifth.isClosed());

    crow.socket.close();
    settle();
    // The payload is the number of players and the reader's seat. Dove joins as 3|2, reads 4|2
    // when Hawk comes and moves down to 3|1 when Crow goes. Its second c1 changes nothing.
    EXPECT_THAT(dove.take(),
                ElementsAre("ss-127.0.0.10-s11-3|2;", "ss-127.0.0.10-s11-4|2;", "ss-127.0.0.10-s11-3|1;"));
    EXPECT_THAT(seatGuest(4, "Owl").take(), ElementsAre("ss-127.0.0.10-s11-4|3;"));
    EXPECT_THAT(driver.texts(), AllOf(IsSupersetOf({"Dove", "Hawk", "Owl"}), Not(Contains("Crow"))));

    driver.tapPicture("btn-quit");
    EXPECT_TRUE(dove.isClosed());
    EXPECT_FALSE(hasRoom());
}

TEST_F(LanHostRoom, StartsWithCleanNamesAndTheStoredGoal) {
    DataCenter::setNewGoalProperty(GameLogicZK::MODE_4_SETS);
    DataCenter::setLANPlayerName("Ho|st");
    createRoom(driver);
    // The signs |, : and & divide the fields and seats of the table text, so a name that kept them
    // would spoil the message for its readers.
    ScriptedPeer& guest = seatGuest(1, "C:r&o|w\n");
    driver.tapPicture("btn-play");
    send(guest, "c4", "start");
    send(guest, "c5", "card");
    driver.wait(0.8);
    EXPECT_THAT(guest.take(), ElementsAre(_, "ss-127.0.0.10-s4-;",
                                          MatchesRegex("ss-127.0.0.10-s5-([A-Z0-9_]+@){4}[A-Z0-9_]+;")));
    driver.wait(0.2);
    EXPECT_THAT(guest.take(), ElementsAre("ss-127.0.0.10-s3-2|1|" + std::to_string(ball()) +
                                          "|4|P1:Host:0:5:::&P2:Crow:1:5:::|ASSIGN_MOVE;"));
    EXPECT_TRUE(driver.shows("P" + std::to_string(ball() + 1) + " starts first."));
    send(guest, "c6", "who");
    EXPECT_EQ(seat(0).hand.getTotalCards(), 5);
    EXPECT_EQ(countTexts("0/4"), 2);
}

TEST_F(LanHostRoom, CountsEachSeatOnceAndOnlyWhatIsAwaited) {
    reach(LOBBY);
    ScriptedPeer& eager = peers[0];
    ScriptedPeer& slow = peers[1];
    sendFromAll("c4");
    ScriptedPeer& undecided = connect(3);
    forgetArrivals();

    driver.tapPicture("btn-play");
    // Only the first c4 is awaited here. The early c5 must not count later, so this guest's answer
    // to the deal is still missing during the wait of 2 seconds below.
    for (const char* kind : {"c4", "c4", "c5", "c6"}) {
        send(eager, kind);
    }
    driver.tapPicture("btn-play");
    EXPECT_TRUE(undecided.isClosed());
    EXPECT_TRUE(seatGuest(4).isClosed());
    EXPECT_THAT(eager.take(), ElementsAre(HasSubstr("-s4-")));

    send(slow, "c4");
    send(slow, "c5");
    send(slow, "c5");
    sendMove(1, ZKLANMove::make("FIRST_TAP", "P2"));
    driver.wait(2);
    EXPECT_THAT(eager.take(), ElementsAre(HasSubstr("-s5-")));
    send(eager, "c5");
    driver.wait(1);
    EXPECT_THAT(eager.take(), ElementsAre(HasSubstr("ASSIGN_MOVE")));
}

TEST_F(LanHostRoom, LetsNoConnectionTakeOverASeatAfterPlay) {
    createRoom(driver);
    EXPECT_TRUE(seatGuest(0).isClosed()) << "from the host's own address";
    ScriptedPeer& first = seatGuest(1);
    // It comes from the first one's address and gets its seat, so the end of the first must not
    // empty that seat.
    ScriptedPeer& second = seatGuest(1, "Other");
    send(first, "c4");
    first.socket.close();
    settle();
    EXPECT_TRUE(driver.shows("Crow"));

    driver.tapPicture("btn-play");
    ScriptedPeer& third = seatGuest(1);
    // After play a newcomer at that address is closed, and its c4 does not stand in for that of
    // the seat's holder, whose own c4 brings the s5.
    send(third, "c4");
    EXPECT_TRUE(third.isClosed());
    EXPECT_THAT(second.take(), ElementsAre(HasSubstr("-s4-")));
    send(second, "c4");
    EXPECT_THAT(second.take(), ElementsAre(HasSubstr("-s5-")));
    EXPECT_FALSE(driver.shows(SOMEONE_LEFT));
}

TEST_F(LanHostRoom, KeepsSixteenConnectionsWaitingAndTheOldestGivesWay) {
    createRoom(driver);
    seatGuest(1);
    // Devices 2 to 18 are 17 connections without a seat, one over the limit. The oldest of them,
    // peers[1], is closed, while the seated peers[0] does not count.
    for (int device = 2; device <= 18; ++device) {
        connect(device);
    }
    for (std::size_t i = 0; i < peers.size(); ++i) {
        EXPECT_EQ(peers[i].isClosed(), i == 1) << i;
    }
}

TEST_F(LanHostRoom, GivesUpAPeerThatReadsNothing) {
    std::optional<TcpConnection> connection;
    const TcpListener listener(HOST, roomPort(),
                               [&](TcpConnection accepted) { connection = std::move(accepted); });
    connect(1);
    bool hasEnded = false;
    connection->receive({.onEnded = [&] { hasEnded = true; }});
    const std::string bytes(TcpConnection::MAX_UNSENT_BYTES / 4, 'x');
    std::size_t read = 0;
    // Forty quarters are ten times the limit, but each is read before the next goes out. The limit
    // is on bytes still unsent, not on the total.
    for (int round = 0; round < 40; ++round) {
        connection->send(bytes);
        driver.waitUntil(
            [&] { return (read += peers[0].socket.read().size()) == (round + 1) * bytes.size(); }, 1e4);
    }
    EXPECT_EQ(read, 40 * bytes.size());
    EXPECT_FALSE(hasEnded);

    // Now nobody reads. The system's buffers take in the first rounds, so the number needed
    // varies, and 400 only keeps the loop from running on for good.
    for (int round = 0; round < 400 && !hasEnded; ++round) {
        connection->send(bytes);
        settle();
    }
    EXPECT_TRUE(hasEnded);
}

TEST_F(LanHostRoom, TellsOfADepartureAtEveryStageAfterPlay) {
    for (const Stage stage : {START_SENT, DEALT, STARTER_PENDING, STARTER_SENT, PLAYING}) {
        SCOPED_TRACE(stage);
        reach(stage);
        stage % 2 ? peers[0].socket.reset() : peers[0].socket.close();
        for (const char* kind : {"c4", "c5", "c6"}) {
            send(peers[1], kind);
            driver.wait(1);
        }
        EXPECT_EQ(countTexts(SOMEONE_LEFT), 1);
        driver.tapText("OK");
        EXPECT_FALSE(hasRoom());
        EXPECT_TRUE(peers[1].isClosed());
    }
}

TEST_F(LanHostRoom, KeepsTheWayHomeFreeWhenATargetLeaves) {
    reachTurnOf(1);
    sendMove(1, Moves::askRent("P2", "P3", 5, {ACTION_REQUEST_DEBT}));
    // The target goes while its answer is awaited, and then the striker goes too. Both departures
    // must end in one alert whose button still works.
    peers[1].socket.close();
    driver.wait(OTHERS_FADE_SECONDS + 1);
    peers[0].socket.close();
    settle();
    EXPECT_EQ(countTexts(SOMEONE_LEFT), 1);
    driver.tapText("OK");
    EXPECT_FALSE(hasRoom());
}

TEST_F(LanHostRoom, RelaysOnlyAWellFormedMoveFromTheSeatOfItsConnection) {
    reachTurnOf(1);
    const std::string pass = getLANMove(Moves::pass("P2"));
    // None of these may be relayed: a seat that is not the connection's own, broken JSON, another
    // kind of block, loose bytes, or a block with the host's prefix. The host's own tap does
    // nothing either, as the ball is at seat 1.
    send(peers[1], "c3", "3|1|1|" + pass);
    send(peers[0], "c3", "3|2|1|" + pass);
    send(peers[0], "c3", "3|1|1|{");
    send(peers[0], "c2", "Hi");
    peers[0].socket.write("no block" + packBlock("ss-0-c3-3|1|1|" + pass + ";"));
    tapPile();
    settle();
    EXPECT_THAT(peers[1].take(), IsEmpty());

    sendMoveField(1, pass);
    EXPECT_THAT(peers[1].take(), ElementsAre(AllOf(HasSubstr("-s3-3|2|1|3|"), HasSubstr("P2:Crow:1:6:::"),
                                                   HasSubstr(R"("intTotalCenterCardLeft":87)"))));
}

TEST_F(LanHostRoom, RelaysAPayersAcknowledgementToAGuestStriker) {
    reachTurnOf(1);
    sendMove(1, Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY}));
    sendMove(2, Moves::payRent(seatWith("P2"), seatWith("P3"), {}));
    forgetArrivals();
    // Neither an inexact field nor an acknowledgement from the striker is passed on, and the
    // payer's is relayed once.
    sendMoveField(2, "xACK_PAY_MONEY");
    sendMoveField(1, "ACK_PAY_MONEY");
    EXPECT_THAT(peers[0].take(), IsEmpty());
    sendMoveField(2, "ACK_PAY_MONEY");
    sendMoveField(2, "ACK_PAY_MONEY");
    EXPECT_THAT(moveFieldsOf(peers[0].take()), ElementsAre("ACK_PAY_MONEY"));
}

TEST_F(LanHostRoom, BooksAGuestsChargeOnceThoughItsAskComesAgainWithItsCards) {
    reachTurnOf(1);
    while (seat(0).hand.hasActionNoCard()) {
        seat(0).hand.removeSayNoOnHand(); // so that the host pays at once
    }
    ZKLANMove ask = Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY});
    sendMove(1, ask);
    sendMove(2, Moves::payRent(seatWith("P2"), seatWith("P3"), {}));
    sendMoveField(2, "ACK_PAY_MONEY");
    // The ask to the second target still carries the card. It must be booked once: P2 goes from 5
    // cards to 4, not 3, and the used pile holds one BIRTHDAY.
    ask.ToTargetPlayer = "P1";
    sendMove(1, ask);
    driver.wait(OTHERS_FADE_SECONDS + 1);

    const std::vector<std::string> relayed = peers[0].take();
    EXPECT_THAT(movesOf({relayed.back()}).at(0),
                AllOf(Field(&ZKLANMove::GameMoveType, "PAY_RENT"), Field(&ZKLANMove::ToTargetPlayer, "P1")));
    EXPECT_THAT(relayed.back(), HasSubstr(":0:5:::&P2:Crow:1:4:::&P3:Crow:2:5:::|"));
    EXPECT_THAT(driver.find<GameHost>().authority().piles().arrConsumedCardPile,
                ElementsAre(ACTION_REQUEST_BIRTHDAY));
}

TEST_F(LanHostRoom, RelaysItsWinningMoveBeforeItsClaimAndKeepsItsResults) {
    reachTurnOf(0);
    tapPile();
    // The BLUE in hand will complete the third set. Replacing the seat also replaces its name,
    // which is set again, and the hand on screen must be refreshed to match.
    seat(0) = toSeat("BLUE", "BROWN: BROWN BROWN | LIGHTGREEN: LIGHTGREEN LIGHTGREEN | BLUE: BLUE");
    seat(0).strPlayer = "P1";
    me().doRefreshCardsOnHand();
    lay({PROPERTY_BLUE});
    // The table must reach the guests before the claim, or they would be told of a win without its
    // third set. The first move is the host's draw.
    EXPECT_THAT(movesOf(peers[0].take()),
                ElementsAre(_, Field(&ZKLANMove::GameMoveType, "MOVE_CARD_TO_TABLE"),
                            Field(&ZKLANMove::GameMoveType, "HAS_WINNER")));
    peers[0].socket.close();
    settle();
    EXPECT_TRUE(driver.showsPicture("banner-you-win"));
    EXPECT_FALSE(driver.shows(SOMEONE_LEFT));
    EXPECT_FALSE(peers[1].isClosed());
    driver.tapPicture("home");
    EXPECT_TRUE(peers[1].isClosed());
}

TEST_F(LanHostRoom, ClosesItsSocketsWhenTheApplicationExits) {
    reach(PLAYING);
    driver.closeWindow();
    EXPECT_TRUE(peers[0].isClosed());
}

} // namespace
} // namespace dudedi
