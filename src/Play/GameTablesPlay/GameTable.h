#pragma once

#include "Play/GameTablesPlay/TableBoard.h"
#include "Rules/GameObjectHandle/ObjectActionGeneralResult.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"

#include <deque>
#include <string>
#include <vector>

namespace dudedi {

/// Where the local player taps to play the selected cards.
enum class PlayArea { OwnSeat, OpponentSeat, Strip };

/// How the action flow looks and behaves on one kind of table.
struct FlowStyle {
    CardShowing showing;
    float popUpY = TableBoard::POPUP_Y;
    /// Whether a selection of more cards than moves, as is made for discarding, is refused as a play.
    bool isMoveLimitChecked = true;
};

/// The local player's action flow, the same on every table. The selected cards are laid on the own seat,
/// or played as an action: shown, aimed, checked, and then resolved target by target. What becomes of a
/// target is for each kind of table to say.
class GameTable : public TableBoard {
public:
    /// A play is being shown or a pop-up waits for its answer: nothing new may begin.
    bool isBusy() const { return isCardLocked || isPopUpShown(); }

protected:
    struct Target {
        std::string target;
        ObjectActionSpecificResult target_result;
    };

    explicit GameTable(const FlowStyle& style);

    /// Seats a player whose seat takes the taps of the flow.
    PlayerZKNew& addPlayer(Seat seat, SeatPlace place, int seatNumber, bool isTutorial = false);

    // The steps in which the tables differ.

    virtual bool isOpenForPlay(PlayArea area) const = 0;
    /// The cards lie on the local table, both card groups are redrawn and the moves are spent.
    virtual void onCardsLaid(const std::vector<Card>& cards) = 0;
    /// The play may still be dropped after this. `first` is its result against the first target.
    virtual void onPlayShown(const ObjectActionGeneralResult& /*general*/,
                             const ObjectActionSpecificResult& /*first*/) {}
    /// A rent or money request, already consumed, reaches a target that has something of value.
    /// The next target waits for `doResumeP1ActionOnEveryTarget`.
    virtual void doCharge(PlayerZKNew& target, const ObjectActionSpecificResult& play) = 0;
    /// What to steal has been chosen; the card is not consumed yet.
    virtual void doSteal(PlayerZKNew& target, const ObjectActionSpecificResult& play) = 0;
    /// The Pass is not consumed yet.
    virtual void doPass(const ObjectActionSpecificResult& play) = 0;
    /// Takes the play's cards out of the hand and spends its moves.
    virtual void doWhenActionMovesAreConsumed(const ObjectActionSpecificResult& play);

    /// Goes on with the next target, if one is left.
    void doResumeP1ActionOnEveryTarget();

    /// Ends what keeps the table busy, with nothing spent or answered.
    void abandonPlay();

    /// The discard step of a pile tap with too many cards in the hand. Gives the cards that left the hand:
    /// none when the selection does not do, and the player has been told why.
    std::vector<Card> doHandleCaseHandCardExceedMax();

    /// The main card, then the riders.
    static std::vector<Card> getCardsOfPlay(const ObjectActionSpecificResult& play);

    /// The targets that the current play has still to reach.
    std::deque<Target> arrTargetsFromPlayer;

private:
    void onEachPlayerTouched(const PlayerZKNew& touched, const Touch& touch);
    bool mayPlaySelection(PlayArea area);
    void doWhenCashPropertyMovesAreConsumed();
    void startAction(const std::string& tappedSeat);
    void showActionCardFirst(const ObjectActionGeneralResult& general);
    void doCreatePlayerOpponents();
    void announce(const ObjectActionSpecificResult& play);
    void onActionCardFaded(const ObjectActionGeneralResult& general);
    void showTargetPicker();
    void onDecideTarget(const DecideTarget& decision);
    void doHandleSpecificObjects();
    void onClosePlayerRequest(const ClosePlayerRequest& request);
    void displayCustomError(std::string_view title, std::string message);

    FlowStyle style;
    bool isCardLocked = false;
    Ref<Node> shownCard;
    /// The opponent whose seat was tapped to aim a single-target action; empty for none.
    std::string strPredefinedTarget;
};

} // namespace dudedi
