/*
 * Joins a host and then plays the guest's side of the game from the messages it relays. Before the
 * game opens, only seat and start messages are acted on; afterwards, only cards and game messages.
 * The start, the cards and the choice of starter are each acknowledged to the host. Every state
 * that is accepted is kept in lastHeard, and each game message sent back is written with it.
 */
#include "Play/P2PLAN/Rooms/PvPJoinRoom.h"

#include "Board/Basics/StageSize.h"
#include "Engine/Display/Stage.h"
#include "Play/P2PLAN/Messages/MalformedMessage.h"
#include "Play/P2PLAN/Messages/MoveText.h"
#include "Play/P2PLAN/Messages/PlayerNames.h"
#include "Play/P2PLAN/Rooms/PlayerInRoom.h"
#include "Rules/CardElement/CardListText.h"
#include "Rules/Settings/DataCenter.h"

namespace dudedi {
namespace {

constexpr float FIRST_ADDRESS_INSET = 100;
constexpr float LATER_ADDRESS_INSET = 80;
constexpr Rect JOINING_BOX{0, 350, StageWidth, 40};
constexpr TextStyle JOINING_STYLE{.size = 70, .color = 0xFFFFFF};

} // namespace

// The members are built in the order of their declaration: the random name has to exist before
// addClient passes it on.
PvPJoinRoom::PvPJoinRoom()
    : NetworkRoom("JOIN ROOM", "Input the IP of the host, then tap the Join button"),
      txtRandomName(GameLogicZK::getRandomGuestName()), txtRoomIP(addAddressInput()),
      btnStart(addButtons(
          "btn-join", [this] { join(); }, [this] { dispose(); })),
      txtLoading(
          addAt<TextField>(JOINING_BOX.origin(), JOINING_BOX.size(), "", JOINING_STYLE, TextFit::Shrink)),
      seatRow(add<Node>()), myClient(addClient()) {}

TextInput& PvPJoinRoom::addAddressInput() {
    TextInput& input = addAt<TextInput>(ADDRESS_BAND.origin(), ADDRESS_BAND.size(), DataCenter::getJoinIP(),
                                        ADDRESS_STYLE.aligned(Align::Left), SoftKeyboard::Kind::Numeric);
    input.setLeftInset(FIRST_ADDRESS_INSET);
    input.on<FocusChanged>([&input](const FocusChanged& change) {
        // The inset is 100 until the field is first touched, 0 while it has the focus and 80 once
        // it has lost it.
        input.setLeftInset(change.hasFocus ? 0 : LATER_ADDRESS_INSET);
    });
    return input;
}

MyClient& PvPJoinRoom::addClient() {
    return add<MyClient>(MyClient::Handlers{
                             .onJoined = [this] { onJoinRoom(); },
                             .onMessage = [this](const SocketMsg& message) { onReceiveData(message); },
                             .onHostDisconnected = [this] { onServerDisconnected(); },
                             .onError = [this](const std::string& reason) { onClientError(reason); },
                         },
                         txtRandomName);
}

// Joining

void PvPJoinRoom::join() {
    txtLoading.setText("Joining...");
    btnStart.setEnabled(false);
    // The address is kept as it was when the button was tapped, so that a later edit of the field
    // cannot change what onJoinRoom saves.
    joinedAddress = txtRoomIP.text();
    myClient.doJoinRoom(joinedAddress);
}

void PvPJoinRoom::onJoinRoom() {
    // Name and address are stored only here, once the host has been reached, so a failed attempt
    // leaves the saved ones alone.
    DataCenter::setLANPlayerName(txtRandomName);
    DataCenter::setJoinIP(joinedAddress);
    txtLoading.setText("Joined.");
}

void PvPJoinRoom::offerJoin() {
    txtLoading.setText("");
    btnStart.setEnabled(true);
}

void PvPJoinRoom::onClientError(const std::string& reason) {
    showTrouble(
        "Oops. Error found.",
        "Connection Error. Please try again. Make sure the host and you are under the same network. (" +
            reason + ")");
    // An error may also come while the connection stands. The button then stays disabled, as a
    // second join would make no sense.
    if (!myClient.isConnected()) {
        offerJoin();
    }
}

void PvPJoinRoom::onServerDisconnected() {
    offerJoin();
    showGameOver("Room removed.");
}

// The host's messages

void PvPJoinRoom::onReceiveData(const SocketMsg& message) {
    if (!isGameStarted()) {
        if (message.isMsgUpdateSeq) {
            showSeat(message.strMsg);
        } else if (message.isMsgStart) {
            startGame();
        }
    } else if (message.isMsgCards) {
        takeStartCards(message.strMsg);
    } else if (message.isGamePlayMsg) {
        onGameMessage(HostGameMsg::read(message.strMsg));
    }
}

void PvPJoinRoom::showSeat(std::string_view payload) {
    const std::optional<int> seq = readSeatMsg(payload);
    if (!seq) {
        showTrouble("Error Update Sequence",
                    "Message from host is incomplete. Please leave the room and re-join.");
        return;
    }
    seatRow.disposeChildren();
    addSeatBand(seatRow, 1);
    seatRow.addAt<PlayerInRoom>(PlayerInRoom::placeOfRow(0), txtRandomName + std::string(ME), *seq);
}

void PvPJoinRoom::startGame() {
    Stage::current().setFocus(nullptr);
    // The game has to be open before the acknowledgement goes out, since onReceiveData takes the
    // start cards only once isGameStarted holds.
    openGame([this](const ZKLANMove& move) { sendGameMessage(getLANMove(move)); });
    myClient.doSendMsg(MsgHandler::CLIENT_TYPE_START_GAME_ACK, "start");
}

void PvPJoinRoom::takeStartCards(std::string_view payload) {
    const std::optional<std::vector<Card>> cards = readCardList(payload);
    // The dereference below relies on this check not returning when the hand is unreadable.
    requireForm(cards.has_value(), "the start hand cannot be read");
    table().doAddCardsOnHand(*cards);
    myClient.doSendMsg(MsgHandler::CLIENT_TYPE_START_CARD_ACK, "card");
}

void PvPJoinRoom::onGameMessage(const HostGameMsg& message) {
    // Handled before the state is looked at, so the state that comes with an acknowledgement is
    // neither checked nor kept.
    if (message.moveField == MsgHandler::MSG_ACK_PAY_MONEY) {
        follower().onPaymentAcknowledged();
        return;
    }
    requireForm(message.state.isBallAtASeat(), "the ball is at no seat");
    if (message.moveField == MsgHandler::MSG_ASSIGN_MOVE) {
        onWhoStarts(message.state);
    } else {
        onMove(message.state, readLANMove(message.moveField));
    }
}

void PvPJoinRoom::onWhoStarts(const GameState& state) {
    // Kept before anything is shown, because showing the state can make the table send a move,
    // which is written with lastHeard.
    lastHeard = state;
    myClient.doSendMsg(MsgHandler::CLIENT_TYPE_WHO_START_ACK, "who");
    // The size of the deck is worked out here: with three seats, three times INIT_CARDS are
    // missing from the full set.
    const int dealtCards = GameLogicZK::INIT_CARDS * std::ssize(state.tableInfo.seats);
    table().doStartGame(state, CardSet::initTotalSize - dealtCards);
    showWhoStarts(state.ballOfTurns);
}

void PvPJoinRoom::onMove(const GameState& state, const ZKLANMove& move) {
    requireForm(state.tableInfo.hasSeatsOf(move), "the move names no seat");
    lastHeard = state;
    // The sender of a rent payment acknowledges it when the relay comes back. A striker with more
    // targets may be waiting for this, in MoveFollower, before asking the next one.
    if (move.is(ZKLANMove::MOVE_ACTION_PAY_RENT) && move.sender() == state.myLabel()) {
        sendGameMessage(MsgHandler::MSG_ACK_PAY_MONEY);
    }
    showMove(state, move);
}

void PvPJoinRoom::sendGameMessage(std::string_view moveField) {
    myClient.doSendMsg(MsgHandler::CLIENT_TYPE_GAME_MSG, GuestGameMsg::write(lastHeard, moveField));
}

} // namespace dudedi
