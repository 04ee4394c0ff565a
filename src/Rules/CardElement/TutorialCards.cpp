/*
 * Builds fixed card lists for the lessons. Each call returns a new vector, so a caller may change
 * its copy without affecting later calls, and only the hand chosen by lesson number depends on an
 * argument.
 */
#include "Rules/CardElement/TutorialCards.h"

#include "Rules/CardElement/Cards.h"

namespace dudedi::TutorialCards {

using namespace Cards;

std::vector<Card> getP1CardsByTutorial(int lesson) {
    switch (lesson) {
    case 0: return {CASH_2M, CASH_5M, PROPERTY_RED, PROPERTY_GREEN, ACTION_REQUEST_BIRTHDAY};
    // Differs from lesson 0 only in the fifth card: a red-yellow property stands in place of the
    // birthday request.
    case 1: return {CASH_2M, CASH_5M, PROPERTY_RED, PROPERTY_GREEN, PROPERTY_RED_YELLOW};
    default: return {};
    }
}

std::vector<Card> getSamplePropertyCards() {
    return {PROPERTY_RED, PROPERTY_RED_YELLOW, PROPERTY_WILD_ALL, PROPERTY_LIGHTGREEN};
}

std::vector<Card> getStealCards() {
    return {ACTION_REQUEST_SLY, ACTION_REQUEST_FORCED, ACTION_REQUEST_DEAL};
}

std::vector<Card> getBirthDebtCards() {
    return {ACTION_REQUEST_BIRTHDAY, ACTION_REQUEST_DEBT};
}

std::vector<Card> getBasicRentCards() {
    return {ACTION_RENT_RED_YELLOW, ACTION_DOUBLE_RENT, ACTION_HOTEL, ACTION_HOUSE};
}

std::vector<Card> getAlmostWinTableCards() {
    // Three pairs of properties, brown, green and blue, beside five cash cards.
    return {CASH_1M,        CASH_2M,        CASH_3M,        CASH_5M,       CASH_10M,     PROPERTY_BROWN,
            PROPERTY_GREEN, PROPERTY_BROWN, PROPERTY_GREEN, PROPERTY_BLUE, PROPERTY_BLUE};
}

std::vector<Card> getP2BasicTableCards() {
    // The colours are interleaved, not grouped: three orange, two pink, two blue, one brown and
    // one green.
    return {CASH_1M,         CASH_2M,       CASH_3M,         CASH_5M,         PROPERTY_BROWN,
            PROPERTY_GREEN,  PROPERTY_PINK, PROPERTY_ORANGE, PROPERTY_ORANGE, PROPERTY_PINK,
            PROPERTY_ORANGE, PROPERTY_BLUE, PROPERTY_BLUE};
}

std::vector<Card> getP2BasicHandCards() {
    return {CASH_1M, CASH_2M, CASH_3M, CASH_5M, PROPERTY_BLUE};
}

} // namespace dudedi::TutorialCards
