/*
 * Plays a guest device against a scripted host: the guest joins over a loopback socket, and the
 * test sends it the host's blocks and reads back what it has sent. start() runs the handshake up
 * to the first ASSIGN_MOVE, and startInTurn() goes on past the guest's draw. From there the test
 * decides when a move comes back and who has the ball next. The shared state is the host's record
 * of the tables and rides along with each relay, so a test must change it first and relay
 * afterwards.
 */
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/RoomTest.h"
#include "Play/P2PLAN/Rooms/PvPJoinRoom.h"
#include "Rules/CardElement/CardListText.h"

namespace dudedi {
namespace {

using namespace Cards;
using namespace testing;

constexpr const char* TROUBLE = "Oops. Error found.";
constexpr const char* WAITING = "Waiting ...";
constexpr const char* ALMOST_THREE_SETS =
    "BROWN: BROWN BROWN | LIGHTGREEN: LIGHTGREEN LIGHTGREEN | BLUE: BLUE | BLUE_GREEN: BLUE_GREEN";
const Steal SLY{ACTION_REQUEST_SLY, PROPERTY_BLUE, PROPERTY_BLUE};

/// The device is P2 of three. The test is the host, and relays a move only when it chooses to.
class LanGuestRoom : public RoomTest {
protected:
    LanGuestRoom() : RoomTest("127.0.0.11") {}

    // The guest's attempt must have reached the listener before accept(), or value() throws. A
    // second call replaces the former peer, so a test can join more than once.
    void connect() {
        joinRoom(driver, HOST);
        settle();
        host.emplace(listener.accept().value(), "ss");
    }

    void send(const std::string& kind, const std::string& payload) {
        host->send(kind, payload);
        settle();
    }

    // s4 opens the start, s5 deals the hand and ASSIGN_MOVE names the beginner. The last take()
    // drops the replies, so later ones hold only what the test brings about.
    void start(std::string_view hand, int ball) {
        connect();
        send("s4", "");
        send("s5", writeCardList(toCards(hand)));
        relayField("ASSIGN_MOVE", ball);
        host->take();
    }

    /// The guest's turn has begun, and its draw has brought nothing.
    void startInTurn(std::string_view hand) {
        start(hand, ME);
        tapPile();
        echo(ME);
    }

    void setTable(int seq, std::string_view cards) {
        state.tableInfo.seats.at(seq).cash_on_table = toTable(cards).getCashActionCardsInString();
        state.tableInfo.seats.at(seq).property_on_table = toTable(cards).getPropertyCardsInString();
    }

    void relayField(const std::string& field, int ball) {
        state.ballOfTurns = ball;
        send("s3", HostGameMsg{state, field}.write());
    }

    // Takes a copy, because it stamps the pile's count on the move while callers still compare the
    // move as the guest sent it.
    void relay(ZKLANMove move, int ball) {
        move.intTotalCenterCardLeft = deckSize;
        relayField(getLANMove(move), ball);
    }

    std::vector<ZKLANMove> sent() { return movesOf(host->take()); }

    /// Relays the one move that the guest has sent, and gives it.
    ZKLANMove echo(int ball) {
        const std::vector<ZKLANMove> moves = sent();
        EXPECT_THAT(moves, SizeIs(1));
        relay(moves.at(0), ball);
        return moves.at(0);
    }

    /// Tries the pile, and to bank a card.
    void expectNoPlay() {
        // The hand must hold a card for at(0). The count is checked as well, since a card could
        // leave the hand without a message.
        const int cards = seat(0).hand.getTotalCards();
        tapPile();
        driver.tap(driver.findAll<CardUI>(me().objPlayerHandCardGroupNew).at(0)->stageBounds().centre());
        tapSeat(0);
        EXPECT_THAT(host->take(), IsEmpty());
        EXPECT_EQ(seat(0).hand.getTotalCards(), cards);
    }

    bool isJoinEnabled() const {
        return std::ranges::any_of(driver.findAll<ImageButton>(), [](const ImageButton* button) {
            return button->picture().name == "btn-join" && button->isEnabled();
        });
    }

    // The seat in the host's numbering, for setTable() and the ball. seat() counts from the device
    // instead: seat(0) is P2, seat(1) is P3 and seat(2) is P1.
    static constexpr int ME = 1;
    RawSocket listener = RawSocket::listen(HOST);
    std::optional<ScriptedPeer> host;
    GameState state{
        .tableInfo = TableInfo::read("P1:Sun:0:5:::&P2:Crow:1:5:::&P3:Dove:2:7:::"), .mySeq = ME, .goal = 3};
    int deckSize = 50;
};

TEST_F(LanGuestRoom, JoinsAndAnswersEachStepOfTheStart) {
    connect();
    const std::string name = DataCenter::doGetName();
    EXPECT_EQ(DataCenter::getJoinIP(), HOST);
    // An s11 block holds the number of players and the guest's own seat, from 0. Going from seat 1
    // to seat 2 must leave the name on screen once, and seat 2 reads as P3.
    send("s11", "3|1");
    send("s11", "3|2");
    EXPECT_EQ(countTexts(name + " (me)"), 1);
    EXPECT_TRUE(driver.showsPicture("p3-target-label"));
    // One payload lacks the seat and the other names seat 9 of 3. Each brings an alert, yet the
    // guest stays joined.
    send("s11", "3");
    EXPECT_TRUE(driver.shows("Error Update Sequence"));
    driver.tapText("OK");
    send("s11", "3|9");
    driver.tapText("OK");
    EXPECT_TRUE(driver.shows("Joined."));
    EXPECT_FALSE(isJoinEnabled());

    send("s4", "");
    send("s5", "CASH_1M@CASH_2M");
    send("s6", "SOMEONE_LEAVING");
    relayField("ASSIGN_MOVE", ME);
    tapPile();
    EXPECT_THAT(host->take(), ElementsAre("cc-127.0.0.11-c1-" + name + ";", "cc-127.0.0.11-c4-start;",
                                          "cc-127.0.0.11-c5-card;", "cc-127.0.0.11-c6-who;",
                                          "cc-127.0.0.11-c3-3|1|1|" +
                                              getLANMove(ZKLANMove::make("FIRST_TAP", "P2")) + ";"));
    EXPECT_THAT(driver.texts(), IsSupersetOf({"P2 starts first.", "#Mov: 0"}));
    EXPECT_THAT((std::array{seat(0).strPlayer, seat(1).strPlayer, seat(2).strPlayer}),
                ElementsAre("P2", "P3", "P1"));
    EXPECT_EQ(seat(1).hand.getTotalCards(), 7);
    driver.tapPicture("iconhelp2");
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("cards now is 89.")));
}

TEST_F(LanGuestRoom, OffersJoinAgainWhenAnAttemptFails) {
    // Nothing is accepted at this address and the second socket fills the queue, so the guest's
    // attempt hangs until it times out. Both sockets must live through the loop.
    const RawSocket deafHost = RawSocket::listen("127.0.0.12", 0);
    const RawSocket fillsItsQueue = RawSocket::connect(HOST, "127.0.0.12");
    const std::tuple<const char*, const char*, double> attempts[] = {
        {"300.1", " -join room-)", 0},
        {"127.0.0.13", "(Connection refused)", 0},
        {"127.0.0.12", "timed out)", 10}};
    chooseInNetworkMenu(driver, "Join Room");
    for (const auto& [address, reason, seconds] : attempts) {
        join(driver, address);
        if (seconds > 0) {
            driver.wait(seconds - 0.05);
            EXPECT_TRUE(driver.shows("Joining...") && !isJoinEnabled());
        }
        settle();
        EXPECT_THAT(driver.texts(), AllOf(Contains(EndsWith(reason)), Not(Contains("Joining..."))));
        driver.tapText("OK");
        EXPECT_TRUE(isJoinEnabled());
    }
    EXPECT_NE(DataCenter::getJoinIP(), "127.0.0.12");
}

TEST_F(LanGuestRoom, TellsOfTheHostsGoingAtEveryStage) {
    const std::function<void()> steps[] = {
        [&] { send("s4", ""); },
        [&] { send("s5", "CASH_1M"); },
        [&] { relayField("ASSIGN_MOVE", 0); },
        [&] { relay(Moves::askRent("P1", "P3", 5, {ACTION_REQUEST_DEBT}), 2); },
        [&] { relay(Moves::askRent("P1", "P2", 5, {ACTION_REQUEST_DEBT}), ME); },
    };
    // Stage 0 runs no step, so the host goes right after the join. Stage 5 runs all five and
    // leaves an ask to the guest open.
    for (std::size_t stage = 0; stage <= std::size(steps); ++stage) {
        SCOPED_TRACE(stage);
        connect();
        std::for_each_n(steps, stage, [](const auto& step) { step(); });
        stage % 2 ? host->socket.reset() : host->socket.close();
        driver.wait(OTHERS_FADE_SECONDS + 1);
        EXPECT_THAT(driver.texts(), IsSupersetOf({"Game Over", "Room removed."}));
        driver.tapText("OK");
        EXPECT_THAT(driver.findAll<PvPJoinRoom>(), IsEmpty());
    }
}

TEST_F(LanGuestRoom, ClosesItsConnectionWhenItLeaves) {
    connect();
    driver.tapPicture("btn-quit");
    EXPECT_TRUE(host->isClosed());

    start("1M", 0);
    driver.tapPicture("sidemenu");
    driver.wait(1);
    driver.tapText("Home");
    driver.tapText("OK");
    EXPECT_TRUE(host->isClosed());
    EXPECT_THAT(driver.findAll<PvPJoinRoom>(), IsEmpty());
}

TEST_F(LanGuestRoom, KeepsItsTablesAndShowsOneAlertWhenTheHostTalksNonsense) {
    setTable(0, "5M");
    start("1M", 0);
    // The new table travels with the relayed nonsense below, so a 10 on screen before the good
    // relay would show that a bad message was taken.
    setTable(0, "10M");
    relayField("{", 0);
    relay(Moves::pass("P4"), 0);
    relay(Moves::pass("P1"), 3);
    // The header speaks of three players but the table has one seat. Before it came broken JSON, a
    // player P4 and a ball at seat 3, where the seats end at 2.
    send("s3", "3|1|0|3|P2:Crow:1:5:CASH_9M::|ASSIGN_MOVE");
    host->socket.write("no block");
    settle();
    EXPECT_EQ(countTexts(TROUBLE), 1);
    EXPECT_THAT(driver.texts(), Contains(HasSubstr("(Error get message from host: ")));
    EXPECT_EQ(seat(2).table.getTotalValueOnTable(), 5);
    relay(Moves::pass("P1"), 0);
    EXPECT_EQ(seat(2).table.getTotalValueOnTable(), 10);
}

TEST_F(LanGuestRoom, AsATargetCanOnlyAnswerAndAcknowledgesItsPayment) {
    setTable(ME, "5M 1M");
    start("2M", 0);
    relay(Moves::askRent("P1", "P2", 2, {ACTION_REQUEST_BIRTHDAY}), ME);
    expectNoPlay();
    EXPECT_FALSE(me().objPlayerTableCardGroupNew.isTouchable());
    driver.wait(OTHERS_FADE_SECONDS);
    EXPECT_TRUE(driver.shows("P2 Pays"));
    tapInPopUp(CASH_5M);
    driver.tapText("OK");
    // The charge is 2 and the card chosen is 5M, with no change given: P1 gets 5M and P2 keeps 1M.
    // The acknowledgement follows only when the guest's payment has been relayed.
    EXPECT_EQ(echo(0), Moves::payRent(seatWith("P1", "5M"), seatWith("P2", "1M"), {CASH_5M}));
    EXPECT_THAT(host->take(), ElementsAre("cc-127.0.0.11-c3-3|1|0|ACK_PAY_MONEY;"));
}

TEST_F(LanGuestRoom, AsAStrikerStartsNothingNewUntilEveryTargetHasAnswered) {
    setTable(2, "1M");
    startInTurn("BIRTHDAY NO 1M");
    select({ACTION_REQUEST_BIRTHDAY});
    tapStrip();
    tapPile();
    driver.wait(OWN_FADE_SECONDS);
    const std::vector<ZKLANMove> asks = sent();
    ASSERT_THAT(asks, ElementsAre(Moves::askRent("P2", "P3", 2, {ACTION_REQUEST_BIRTHDAY})));
    expectNoPlay();
    relay(asks[0], 2);
    relay(Moves::refuseRent(seatWith("P2"), "P3", 2), ME);
    expectNoPlay();
    driver.wait(OTHERS_FADE_SECONDS);
    driver.tapText("YES");
    EXPECT_EQ(echo(2), Moves::repeated(Moves::askRent("P2", "P3", 2)));
    // This acknowledgement comes before P3 has paid, so it must not count. The one after the
    // payment frees the next ask.
    relayField("ACK_PAY_MONEY", 2);
    relay(Moves::payRent(seatWith("P2"), seatWith("P3"), {}), ME);
    expectNoPlay();
    relayField("ACK_PAY_MONEY", ME);
    EXPECT_EQ(echo(0), Moves::askRent("P2", "P1", 2));
    relay(Moves::payRent(seatWith("P2"), seatWith("P1"), {}), ME);
    tapPile();
    EXPECT_THAT(sent(), ElementsAre(ZKLANMove::make("SECOND_TAP", "P2")));
    expectNoPlay();
}

TEST_F(LanGuestRoom, GoesOnWhenTheHostRelaysItsPaymentBeforeTheAsk) {
    setTable(0, "1M");
    startInTurn("BIRTHDAY");
    play({ACTION_REQUEST_BIRTHDAY});
    const ZKLANMove ask = sent().at(0);
    // The payment overtakes the ask that it answers, so the guest must not begin to wait when the
    // ask arrives.
    relay(Moves::payRent(seatWith("P2", "1M"), seatWith("P1"), {CASH_1M}), ME);
    relay(ask, ME);
    EXPECT_FALSE(driver.shows(WAITING));
    tapPile();
    EXPECT_THAT(sent(), ElementsAre(ZKLANMove::make("SECOND_TAP", "P2")));
}

TEST_F(LanGuestRoom, SendsAChargeThatNobodyCanPayAsADiscard) {
    startInTurn("BIRTHDAY");
    play({ACTION_REQUEST_BIRTHDAY});
    // All tables are empty, so no ask goes out. The card is still spent and costs one of the three
    // moves.
    EXPECT_EQ(echo(ME), Moves::discard("P2", {ACTION_REQUEST_BIRTHDAY}));
    EXPECT_TRUE(driver.shows("#Mov: 2"));
}

TEST_F(LanGuestRoom, LosesNoPlayToALateRelay) {
    startInTurn("1M 2M 3M");
    lay({CASH_1M});
    lay({CASH_2M});
    const std::vector<ZKLANMove> early = sent();
    setTable(ME, "1M");
    // This relay knows only the 1M. Taking its table as it is would wipe out the 2M already laid,
    // so the next move must still show 1M 2M 3M.
    relay(early.at(0), ME);
    lay({CASH_3M});
    EXPECT_THAT(sent(), ElementsAre(Moves::toTable(seatWith("P2", "1M 2M 3M"), {CASH_3M})));
}

TEST_F(LanGuestRoom, CannotEndItsTurnBeforeItsCardsHaveCome) {
    start("1M", ME);
    tapPile();
    // Were it not held back until the cards come, this tap would end the turn with a SECOND_TAP.
    tapPile();
    ZKLANMove draw = ZKLANMove::make("FIRST_TAP", "P2");
    EXPECT_THAT(sent(), ElementsAre(draw));
    draw.strPassCards = {CASH_2M, PROPERTY_RED};
    relay(draw, ME);
    EXPECT_EQ(seat(0).hand.getHandCardsName(), toCards("1M 2M RED"));
    EXPECT_TRUE(driver.shows("#Mov: 3"));
}

TEST_F(LanGuestRoom, ShowsOneWaitingAlertAndNoneForAnAnswerThatHasCome) {
    start("1M", 0);
    relay(Moves::askSteal("P1", "P3", SLY), 2);
    relay(Moves::paySteal(seatWith("P1"), seatWith("P3"), SLY), 0);
    // The answer came before the ask had faded, so no alert may open for it.
    driver.wait(OTHERS_FADE_SECONDS);
    EXPECT_EQ(countTexts(WAITING), 0);

    relay(Moves::askRent("P1", "P3", 2), 2);
    relay(Moves::askRent("P3", "P1", 2), 0);
    EXPECT_EQ(countTexts(WAITING), 1);
    EXPECT_THAT(driver.texts(), Contains(StartsWith("Now it is P1's turn to pay.")));
    driver.wait(45);
    EXPECT_EQ(countTexts(WAITING), 0);
}

TEST_F(LanGuestRoom, ClaimsAWinInPlaceOfAnsweringOnceItHasTheBall) {
    // Three full sets, but the ball is with P1 until the ask comes. The guest then claims its win
    // before it loses a card.
    setTable(ME, "BROWN: BROWN BROWN | LIGHTGREEN: LIGHTGREEN LIGHTGREEN | BLUE: BLUE BLUE");
    start("1M", 0);
    relay(Moves::askSteal("P1", "P2", SLY), ME);
    driver.wait(OTHERS_FADE_SECONDS);
    EXPECT_EQ(echo(ME), ZKLANMove::make("HAS_WINNER", "P2"));
    EXPECT_TRUE(driver.showsPicture("banner-you-win"));
    EXPECT_THAT(host->take(), IsEmpty());
    EXPECT_TRUE(host->isClosed());
}

TEST_F(LanGuestRoom, CannotWinNowWithATableThatWasRobbedMeanwhile) {
    setTable(ME, ALMOST_THREE_SETS);
    start("1M", 0);
    // The offer to win opens while the table allows it and is still open after the theft. Its
    // button must look at the table anew, where only brown is left.
    driver.tapPicture("iconflag");
    relay(Moves::askSteal("P1", "P2", SLY), ME);
    driver.wait(OTHERS_FADE_SECONDS);
    setTable(ME, "BROWN: BROWN BROWN");
    EXPECT_EQ(echo(0).GameMoveType, "PAY_SLY");
    relay(ZKLANMove::make("SECOND_TAP", "P1"), ME);
    driver.tapText("Win Now");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LanGuestRoom, EndsAGameWithoutCardsAndFilesNoLoss) {
    setTable(0, ALMOST_THREE_SETS);
    start("1M", 0);
    // Set before the relay, which carries the count to the guest. With no cards left, the pile tap
    // leads to the offer to end the game.
    deckSize = 0;
    relay(ZKLANMove::make("SECOND_TAP", "P1"), ME);
    tapPile();
    driver.tapText("End Now");
    EXPECT_EQ(echo(ME), Moves::endNow("P2", "P1"));
    EXPECT_TRUE(driver.shows(" P1 WINS!"));
    EXPECT_EQ(DataCenter::getNewLossStatsByDetail(GameSettingNew()), 0);
}

} // namespace
} // namespace dudedi
