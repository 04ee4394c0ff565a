#pragma once

#include "Rules/CardElement/CardPayment.h"
#include "Rules/CardElement/Cards.h"
#include "Rules/GameObjectHandle/ObjectPropertyRent.h"
#include "Rules/Seat/Arrangement.h"
#include "Rules/Seat/PropertyGroups.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dudedi {

/// The cards on one seat's table: its cash pile and its property groups. No move or regrouping ever
/// loses a card, and naming a card or a group that is not there changes nothing.
class TableCards {
public:
    // Adding and removing (TableCards.cpp)

    /// The plain add: a property joins the group of its own name, a house or hotel the first complete
    /// set (which alone gives true) unless it is wanted as cash, and anything else the cash pile.
    bool doAddCardToTable(Card card, bool isAddOnAsCash = false);
    void doAddCardsToTable(const std::vector<Card>& cards);
    /// Appends to the group when the name is in use.
    void addGroupToTable(GroupName group, const std::vector<Card>& cards);

    void removeKnownCashFromTable(Card card);
    /// Gives the card, or nothing when the group does not hold it. Follow with `doHandleTableCardGroup`.
    std::optional<Card> removeOneKnownCardFromTable2(GroupName group, Card card);
    /// Gives the group's cards; none when there is no such group.
    std::vector<Card> removeGroupFromTable(GroupName group);
    void doResetCardsOnTable();

    // Reading (TableCards.cpp)

    const PropertyGroups& getPropertyCards() const { return objCardsProperty; }
    std::vector<Card> getCardsFromGroup(GroupName group) const;
    /// The card on top of a group; nothing when there is no such group.
    std::optional<Card> getLastCard(GroupName group) const;
    /// The cash pile as it is drawn: cash, then banked actions.
    std::vector<Card> getCashPileCards() const;
    /// The cash pile by rising value.
    std::vector<Card> getAllCashCardsOnTable() const;
    /// The cards of all groups in key order.
    std::vector<CardPayment> getPropertyCardsInKeyOrder() const;
    /// The same by rising value.
    std::vector<CardPayment> getAllPropertyCardsOnTable() const;

    int getTotalCashValueOnTable() const;
    int getTotalPropertyValueOnTable() const;
    int getTotalValueOnTable() const;
    /// There is something to pay with.
    bool hasValue() const { return getTotalValueOnTable() > 0; }
    /// The number of cards in all groups.
    int getTotalPropertyOnTable() const;
    /// The number of complete sets.
    int getTotalPropertySetOnTable() const;
    bool hasInCompletePropertySets() const;

    // Moving cards between groups (TableMoves.cpp). A move takes the last card of `source`, and gives
    // false when it does not fit.

    /// The smart add: a property joins the first group that shares a colour with it, if there is one.
    void doSmartAddCardToTable(Card card);
    void doSmartAddCardsToTable(const std::vector<Card>& cards);
    /// Lays a property and moves it onto `group`, which shares a colour with it.
    void doJoinCardToGroup(Card property, GroupName group);

    /// Whichever of the three moves below suits the card and the destination.
    bool doMoveLastCard(GroupName source, std::optional<GroupName> destination);
    /// The wild move; with no destination the wild opens a group of its own. A destination whose name
    /// is vaguer than the card is dissolved into the card's own group.
    bool doMoveWildProperty(GroupName source, std::optional<GroupName> destination);
    /// A two-colour wild onto a two-colour group: two different names settle on the colour they share.
    bool doMoveWildProperty2(GroupName source, GroupName destination);
    /// A house or hotel onto a complete set; with no destination into the cash pile.
    bool doMovePropertyAddOnCard(GroupName source, std::optional<GroupName> destination);

    // Regrouping (TableRegrouping.cpp)

    /// Puts every group into the tidy order, so that the card a player may want to move lies last.
    void getArrangedTablePropertyInfo();
    /// After a loss: broken sets give up their houses and hotels, and a group led by a wild takes its name.
    void doHandleTableCardGroup();
    Arrangement getAutoArrangedTablePropertyCards() const;
    /// Takes on that arrangement.
    void doAITidyTablePropertyCard();

    // Rent (TableRent.cpp)

    /// The best rent that a rent card asks on this table; of equal groups, the first.
    ObjectPropertyRent checkIfTheRentHasCorrespondingGroup(Card rentCard) const;
    /// The rent of `group` by the rent table's row for `row`, plus what its houses and hotels add.
    int getRentOfGroup(GroupName group, GroupName row) const;

    // The two table strings of a network game (TableStrings.cpp)

    /// "CASH_5M@ACTION_PASS"
    std::string getCashActionCardsInString() const;
    /// "PROPERTY_BLUE#PROPERTY_BLUE@PROPERTY_WILD_ALL$PROPERTY_RED#PROPERTY_RED"
    std::string getPropertyCardsInString() const;
    /// Reads them from outside, exactly as written. Nothing for an unknown name, an empty or repeated
    /// group, a card that cannot lie where it does, or more cards than the deck holds. Colours and set
    /// sizes are not checked.
    static std::optional<TableCards> parse(std::string_view cash, std::string_view properties);

private:
    /// May leave the group empty, and in its place in key order, until `handleSourceCardGroup`.
    Card takeLastCard(GroupName group);
    bool moveToOwnGroup(GroupName source);
    bool moveWildOnto(GroupName source, GroupName destination);
    void moveToEndOf(GroupName source, GroupName destination);
    void moveAndDissolve(GroupName source, GroupName dissolved, GroupName merged);
    void moveOneColorCard(GroupName source, GroupName destination);
    void handleSourceCardGroup(GroupName source);
    void addToCashPile(Card card);
    void removeGroupIfEmpty(GroupName group);
    void renameGroup(GroupName group, GroupName newName);
    void bankAddOnsOfBrokenSets();
    void doConvertPropertyAddOnToCashOnTable(GroupName group);
    void nameGroupsAfterLeadingWilds();

    /// The cash pile by kind, in the order in which the kinds first arrived.
    OrderedMap<CardType, std::vector<Card>> objCardsCashAction;
    PropertyGroups objCardsProperty;
};

} // namespace dudedi
