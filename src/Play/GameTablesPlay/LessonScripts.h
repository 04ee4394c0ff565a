/*
 * Keeps the wording of the tutorial apart from its flow, as constants that tie each text to a
 * place on the table and a way of closing. The tutorial tables pass them to their hint calls, and
 * often add a callback that leads on to the next one. The texts are views of string literals,
 * which live as long as the program, so a hint can be kept or shown late without copying. Some
 * texts name particular cards or numbers and must change together with the sample cards and rules
 * they describe.
 */
#pragma once

#include <string_view>

// What the four lessons say, hint by hint. The tutorial tables decide when.
namespace dudedi {

/// By its index in the tutorial progress.
enum class Lesson { BasicInfo, MoveCards, DoActions, HowToWin };

// The constants below fill this by position, so the order of the fields must stay title, place,
// way of closing, message.
struct Hint {
    /// A hint stands above what it points at, but below the strip.
    enum class PointsAt { Table, Hand, MovesText, SetsText, Pile, Strip };
    // `TouchOutside` goes with hints whose task is itself a tap elsewhere, such as
    // `TOUCH_THE_PILE` or `LAY_A_CARD`.
    enum class ClosesOn { OK, TouchOutside, Either };

    std::string_view title;
    PointsAt pointsAt;
    ClosesOn closesOn;
    std::string_view message;
};

namespace LessonScripts {

using enum Hint::PointsAt;
using enum Hint::ClosesOn;

// "1. Basic Info"

inline constexpr std::string_view WELCOME_TITLE = "Game Hints ";
// The welcome is a plain title and message rather than a `Hint`, since it is shown as an alert and
// points at nothing.
inline constexpr std::string_view WELCOME_MESSAGE =
    "Welcome to the Dudedi Card Game. Here guides you through the game rules.";

inline constexpr Hint YOUR_REGIONS{
    "Game Hint 1", Table, OK,
    "This shows your (P1) regions. It consists of 'Hand Region' and 'Table Region'."};
inline constexpr Hint YOUR_HAND{
    "Game Hint 2", Hand, OK,
    "Here shows the cards on your hand. At the beginning, you will be provided 5 cards."};
inline constexpr Hint YOUR_TABLE{
    "Game Hint 3", Table, OK,
    "This is your table. To win the game, you have to own at least 3 Property Sets on your table. "
    "Depending on the colors, each set may require a different amount of property cards."};
// Ends the first lesson; closing it also stops the blinking of the strip.
inline constexpr Hint THE_STRIP{
    "Game Hint 4", Strip, OK,
    "This is the action table. You can perform actions to request cards from your opponents."};

// "2. Move Cards"

inline constexpr Hint TOUCH_THE_PILE{"Game Hint 1", Pile, TouchOutside,
                                     "Touch the center pile to start the game."};
// Two cards is the draw into a hand that still holds some; `LocalGameTable::beginTurnOf` gives
// five to an empty one.
inline constexpr Hint A_NEW_TURN{"Game Hint 2", MovesText, OK,
                                 "Every new turn will reward you 2 cards and 3 moves."};
inline constexpr Hint LAY_A_CARD{
    "Game Hint 3", Hand, TouchOutside,
    "To move the Cash/Property card from your hand to your table - First, tap the card to lift it up. "
    "Second, tap your table region."};
// Bears the same number as `LAY_A_CARD`, whose task it confirms. Closing it swaps the table's
// cards for the sample that `MOVE_THE_WILDS` talks about.
inline constexpr Hint CARD_LAID{"Game Hint 3", Table, OK, "Great!"};
// The single Red card and the two kinds of wild named here have to be among
// `TutorialCards::getSamplePropertyCards`, which `showWilds` lays out just before.
inline constexpr Hint MOVE_THE_WILDS{
    "Game Hint 4", Table, OK,
    "Here comes another scenario - Wild Property Cards on the table are move-able, without consuming any "
    "move. First, tap the wild card to lift it up. Then, tap the single Red card. Do this to both the "
    "'Dual color' and the 'Rainbow' properties."};
inline constexpr Hint SET_COMPLETED{
    "Game Hint 5", Table, OK, "Great! With this understanding, you are ready to the 'Action' tutorial."};

// "3. Do Actions"

inline constexpr Hint ASK_FOR_RENT{
    "Game Hint 1", Table, TouchOutside,
    "With the properties on the table, you can perform Actions on your opponent. To do this, first, tap "
    "the rent card on your hand (according to colors). Then, tap the center table. \n\n"
    "*Note: The Rent action can be boosted if accompanied with 'Rent x2'. \n\n"
    "Furthermore, you can add House/Hotel on the full-set properties to increase the rent."};
inline constexpr Hint RENT_PAID{
    "Game Hint 2", SetsText, OK,
    "Great! Now you own more cards on your table. The more properties you have, the higher rent it "
    "charges. The status of the Cash on the table is updated here."};
// Either card will do, because the table counts charges and does not ask which card made them.
inline constexpr Hint ASK_FOR_MONEY{
    "Game Hint 3", Hand, TouchOutside,
    "Similarly, you can perform other Actions, such as 'Birthday' OR 'Debt Collector' to request money "
    "from your opponent. Now, tap either one of the Action cards and tap the center table."};
inline constexpr Hint STEAL_A_CARD{
    "Game Hint 4", Hand, Either,
    "Great! Finally, you can perform 'Ver Aziz', 'Forced Deal' OR 'Zado Zezedar' to steal your "
    "opponent's card. Again, you just need to tap on the Action card and then the Action table."};
inline constexpr Hint CARD_STOLEN{"Game Hint 5", Table, OK, "Well done! You have learned the basic. :)"};

// "4. How to win?"

inline constexpr Hint COMPLETE_THREE_SETS{
    "Game Hint 1", Table, OK,
    "At any time, if you own 3 Full Property Sets or more on your table, you win. You can achieve this "
    "through placing your Property from your hand, OR requesting Property from your opponent. Note: You "
    "have to arrange your properties to achieve that. Different colors require different amount of "
    "cards."};

} // namespace LessonScripts
} // namespace dudedi
