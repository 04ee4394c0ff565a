#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace dudedi {

/// The first word of a card's name.
enum class CardType { CASH, PROPERTY, ACTION };

enum class CardColor { BLACK = 1, BLUE, BROWN, GREEN, LIGHTBLUE, LIGHTGREEN, ORANGE, PINK, RED, YELLOW };

/// Whom an attack hits: one chosen opponent, or every opponent.
enum class AttackTarget { NONE, ONE, MANY };

/// What a card's name says about it. Values are in millions.
struct CardFacts {
    std::string_view cardName;
    CardType cardType = CardType::CASH;
    /// What the card is worth when it is banked or paid.
    int cardValue = 0;
    AttackTarget cardAttackTarget = AttackTarget::NONE;
    /// What each target of a Birthday or a Debt Collector pays.
    int cardAttackValue = 0;
    /// A rent or a request: a card that is aimed at opponents.
    bool isAttack = false;
    bool isPass = false;
    bool isRent = false;
    bool isActionCard = false;
    bool isDoubleRent = false;
    bool isSly = false;
    bool isDeal = false;
    bool isForcedDeal = false;
    bool isHotel = false;
    bool isHouse = false;
    /// A house or a hotel: it can lie on a complete set.
    bool isPropertyAddOn = false;
    /// The colours of a property or a rent card, in the order of its name.
    std::vector<CardColor> arrColorCodes;
    int copiesInDeck = 0;

    bool isProperty() const { return cardType == CardType::PROPERTY; }
    bool isTwoColorWild() const { return isProperty() && arrColorCodes.size() == 2; }
    /// A property of two colours or of all.
    bool isWildProperty() const { return isProperty() && arrColorCodes.size() > 1; }
    bool isAttackMany() const { return cardAttackTarget == AttackTarget::MANY; }
    bool hasColor(CardColor color) const;
};

namespace GameLogicZK {

/// The order in which a hand or a cash pile shows its kinds.
inline constexpr std::array ARR_ORDERS{CardType::CASH, CardType::PROPERTY, CardType::ACTION};

} // namespace GameLogicZK
} // namespace dudedi
