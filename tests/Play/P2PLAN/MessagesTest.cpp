/*
 * Pins down the texts that devices exchange: the envelope around a payload, the JSON of a move,
 * the host's "|"-separated game message and the cleaned player name. The readers and writers are
 * called directly, with no device or socket. For the move and the host's message, a good text is
 * compared character by character with what is written, and a list of bad ones must throw
 * MalformedMessage. The last test draws names from the seeded Chance until every one should have
 * turned up.
 */
#include "Play/P2PLAN/Messages/GameMessages.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Messages/MsgHandler.h"
#include "Play/P2PLAN/Messages/PlayerNames.h"
#include "Play/P2PLAN/Table/Moves.h"
#include "Rules/CardText.h"
#include "Rules/Settings/Chance.h"

#include <gmock/gmock.h>

#include <set>

namespace dudedi {
namespace {

using namespace Cards;

TEST(Envelope, KeepsEveryDashOfItsPayload) {
    EXPECT_EQ((SocketMsgRaw{"ss", "10.0.0.1", "s4", ""}.getFormMsg()), "ss-10.0.0.1-s4-;");
    // The payload is everything after the third dash. Dashes inside it, as in "a--b-" or the -1 of
    // a seat, must not split it, and an empty payload stays empty.
    for (const std::string payload : {"", "P1:a:0:-1:::", "-", "a--b-"}) {
        const SocketMsg message = MsgHandler::getMsg("ss-10.0.0.1-s3-" + payload);
        EXPECT_TRUE(message.isFromServer && message.isGamePlayMsg && !message.isFromClient);
        EXPECT_EQ(message.strMsg, payload);
    }
    // Without a third dash there is no payload at all, yet the message must still be recognised.
    EXPECT_TRUE(MsgHandler::getMsg("ss-10.0.0.1-s4").isMsgStart);
    EXPECT_FALSE(MsgHandler::getMsg("cc").isHandShake);
}

TEST(MoveText, HasItsTwentyKeysInOrderAndReadsBack) {
    // The cards form one flat list whose places decide their roles. The expected text takes the
    // target's pair group first (PROPERTY_RED, then PROPERTY_WILD_ALL) but the attacker's pair
    // card first (PROPERTY_BLUE_GREEN, then PROPERTY_BLUE).
    ZKLANMove move = Moves::askSteal(
        "P2", "P1",
        {ACTION_REQUEST_FORCED, PROPERTY_RED, PROPERTY_WILD_ALL, PROPERTY_BLUE_GREEN, PROPERTY_BLUE});
    move.strPassCards = {CASH_1M, ACTION_NO};
    const std::string text = getLANMove(move);
    // Comparing the whole string fixes the order of the keys too, and that unused ones are written
    // as "" or 0 instead of being left out.
    EXPECT_EQ(text,
              R"({"gameMoveType":"ASK_FORCED","gameMoveCards":["ACTION_REQUEST_FORCED"],"fromPlayer":"P2",)"
              R"("toTargetPlayer":"P1","intRentAmt":0,"strPassCards":"CASH_1M@ACTION_NO",)"
              R"("strSlyTargetCardGroup":"","strSlyTargetCardName":"",)"
              R"("strForcedTargetCardGroup":"PROPERTY_RED","strForcedTargetCardName":"PROPERTY_WILD_ALL",)"
              R"("strForcedAttackerCardGroup":"PROPERTY_BLUE",)"
              R"("strForcedAttackerCardName":"PROPERTY_BLUE_GREEN","strDealTargetGroupName":"",)"
              R"("intActionRepeat":0,"intTotalCenterCardLeft":0,"strCashOnTableOfFromPlayer":"",)"
              R"("strPropertyOnTableOfFromPlayer":"","strCashOnTableOfToPlayer":"",)"
              R"("strPropertyOnTableOfToPlayer":"","strWinnerPlayer":""})");
    EXPECT_EQ(readLANMove(text), move);
}

TEST(MoveText, ForgivesAbsentKeysNullsFractionsAndEmptyDraws) {
    EXPECT_EQ(readLANMove("{}"), ZKLANMove());
    // A null counts as an absent key, and an unknown key is skipped even when it holds an array.
    // The next test refuses a nested array in the same place.
    EXPECT_EQ(readLANMove(R"({"gameMoveCards":null,"fromPlayer":null,"intRentAmt":null,"new":[1]})"),
              ZKLANMove());
    EXPECT_EQ(readLANMove(R"({"intRentAmt":2.7})").intRentAmt, 2);
    // The two "@" leave two empty pieces after CASH_1M, which are dropped instead of being refused
    // as unknown cards.
    EXPECT_EQ(readLANMove(R"({"strPassCards":"CASH_1M@@"})").strPassCards, std::vector{CASH_1M});
}

TEST(MoveText, RefusesWhatIsNotWellFormed) {
    for (const std::string& text : std::vector<std::string>{
             "ACK_PAY_MONEY",
             "[]",
             R"({"fromPlayer":1})",
             R"({"gameMoveCards":"CASH_1M"})",
             R"({"gameMoveCards":["CASH_7M"]})",
             R"({"strPassCards":"CASH_1M@x"})",
             R"({"intRentAmt":-1})",
             R"({"intRentAmt":1e300})",
             R"({"intRentAmt":"2"})",
             R"({"gameMoveType":"ASK_SLY","strSlyTargetCardName":"PROPERTY_RED"})",
             R"({"gameMoveType":"x\u003bss-0-s4-"})",
             R"({"gameMoveType":"NO_ACK_PAY_MONEY"})",
             R"({"strCashOnTableOfFromPlayer":"CASH_1M&P3:x"})",
             R"({"strPropertyOnTableOfToPlayer":"PROPERTY_RED#"})",
             R"({"new":[[]]})",
             R"({"new":)" + std::string(30000, '[') + std::string(30000, ']') + "}",
         }) {
        // Cut to 80 characters because the nested entry is over 60000 long.
        EXPECT_THROW(readLANMove(text), MalformedMessage) << text.substr(0, 80);
    }
}

TEST(HostGameMsg, KnowsSeatsByLabelWhateverTheirOrder) {
    const auto message = HostGameMsg::read("2|1|0|4|P2:Crow:1:-1:CASH_1M::&P1:YourName:0:5:::|ASSIGN_MOVE");
    EXPECT_EQ(message.write(), "2|1|0|4|P1:YourName:0:5:::&P2:Crow:1:-1:CASH_1M::|ASSIGN_MOVE");
}

TEST(HostGameMsg, RefusesWhatIsNotWellFormed) {
    // Each entry departs in one place from "2|1|0|3|P1:a:0:5:::&P2:b:1:5:::|x": the last field is
    // missing, a number is out of range or no number, a label is doubled or is P3 instead of P1,
    // or a property stands where the test above has CASH_1M.
    for (const char* payload : {
             "2|1|0|3|P1:a:0:5:::&P2:b:1:5:::",
             "2|2|0|3|P1:a:0:5:::&P2:b:1:5:::|x",
             "2|1|4|3|P1:a:0:5:::&P2:b:1:5:::|x",
             "2|1|0|0|P1:a:0:5:::&P2:b:1:5:::|x",
             "2|1|0|3|P2:a:1:5:::&P2:b:1:5:::|x",
             "2|1|0|3|P3:a:0:5:::&P2:b:1:5:::|x",
             "2|1|0|3|P1:a:0:five:::&P2:b:1:5:::|x",
             "2|1|0|3|P1:a:0:5:PROPERTY_RED::&P2:b:1:5:::|x",
         }) {
        EXPECT_THROW(HostGameMsg::read(payload), MalformedMessage) << payload;
    }
}

TEST(PlayerNames, LoseSeparatorsAndControlCharactersAndAreCutToWholeCharacters) {
    EXPECT_EQ(cleanName("a:b&c|d;e\n\x7F\u0085-f é"), "abcde-f é");
    // Only once the ":" is gone does "ACK_PAY_MONEY" appear, so the separators have to be removed
    // before that word is looked for.
    EXPECT_EQ(cleanName("Owl ACK_PAY:_MONEY"), "Owl ");
    // The result has 32 characters in 33 bytes: the second "é" goes as a whole, and the three
    // colons do not count towards the length.
    EXPECT_EQ(cleanName(":::" + std::string(31, 'x') + "éé"), std::string(31, 'x') + "é");
}

TEST(PlayerNames, AllComeUp) {
    std::set<std::string> hosts;
    std::set<std::string> guests;
    Chance::seed(1);
    // If the 22 guest names are equally likely, the chance that one is still missing after 500
    // draws is about 22 × (21/22)^500, well below one in a million. The fixed seed makes the
    // outcome the same in every run.
    for (int draw = 0; draw < 500; ++draw) {
        hosts.insert(GameLogicZK::getRandomHostName());
        guests.insert(GameLogicZK::getRandomGuestName());
    }
    EXPECT_EQ(hosts.size(), 13);
    EXPECT_EQ(guests.size(), 22);
}

} // namespace
} // namespace dudedi
