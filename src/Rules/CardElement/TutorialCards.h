#pragma once

#include "Rules/CardElement/Card.h"

#include <vector>

/// The fixed hands and tables of the lessons. They take nothing from any pile.
namespace dudedi::TutorialCards {

/// The hand of lesson 0 or 1; no cards for any other.
std::vector<Card> getP1CardsByTutorial(int lesson);

std::vector<Card> getSamplePropertyCards();
std::vector<Card> getStealCards();
std::vector<Card> getBirthDebtCards();
std::vector<Card> getBasicRentCards();
std::vector<Card> getAlmostWinTableCards();
std::vector<Card> getP2BasicTableCards();
std::vector<Card> getP2BasicHandCards();

} // namespace dudedi::TutorialCards
