#pragma once

#include "Play/GameTablesPlay/ComputerTurn.h"
#include "Play/GameTablesPlay/LocalGameTable.h"
#include "Rules/GameObjectHandle/GameRecords.h"
#include "Rules/Settings/GameSettingNew.h"

namespace dudedi {

/// The single-player table: the human, "P1", against one to three computers. The human taps the pile to
/// begin a turn and again to end it; the computers' turns then run by themselves. The game ends with one
/// `HasWinner`, after which the table is gone.
class GameTableNew : public LocalGameTable {
public:
    explicit GameTableNew(const GameSettingNew& gameSetting);

    const GameSettingNew& setting() const { return gameSetting; }
    bool isHumansTurn() const { return isGameStarted && intTurn == 0; }
    /// The pile waits for the human, to begin a turn or to end it.
    bool isPileTouchable() const { return isPileOpen; }
    /// The cards that no refill will bring back; with them, every card of the deck is accounted for.
    const std::vector<Card>& cardsOutOfGame() const { return arrCardsOutOfGame; }

private:
    friend class ComputerTurn;

    void addSeats();

    // Turns
    void onCenterCardTouched();
    /// Begins the next seat's turn; between two computers no tap is needed for that.
    void doNextTurns();
    void doLetComputerChangeTurn();
    void doResetDisplayStatus(const PlayerZKNew* playerInTurn);
    void putOutOfGame(const std::vector<Card>& cards);

    // The human's plays, and the Zovi Ved Or exchange
    bool isOpenForPlay(PlayArea area) const override;
    void onPlayShown(const ObjectActionGeneralResult& general,
                     const ObjectActionSpecificResult& first) override;
    void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) override;
    void refuse(PlayerZKNew& target, const ObjectActionSpecificResult& play);
    void acceptNo(const ObjectActionSpecificResult& play);
    void counterNo(PlayerZKNew& target, const ObjectActionSpecificResult& play);
    void onCloseNo2No(const CloseNoToNo& answer);
    /// A computer plays its Zovi Ved Or.
    void alertSayNo(PlayerZKNew& computer);
    void playHumansNo();
    void spendNo(PlayerZKNew& holder);

    // The end
    void checkWinner(PlayerZKNew& player) override;
    void doExtraCheckWinner() override;
    void onCanWinNow();
    void onWinNow();
    void onConfirmEndNow(PlayerZKNew* winner);
    void endGame(const PlayerZKNew& winner, bool isDraw = false);

    GameSettingNew gameSetting;
    int intTurn; ///< the seat in turn; at first, the one before the first mover
    bool isGameStarted = false;
    bool isPileOpen = true;
    GameRecords objRecords;
    std::vector<Card> arrCardsOutOfGame;
    ComputerTurn computerTurn{*this};
};

} // namespace dudedi
