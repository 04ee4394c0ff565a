#pragma once

#include "Board/GamePopUp/DecisionPopUp.h"
#include "Rules/GameObjectHandle/ObjectActionSpecificResult.h"
#include "Rules/GameObjectHandle/Steal.h"

#include <functional>
#include <string>

namespace dudedi {

/// Asks whether the local player cancels the No of the seat `refuser` with a Zovi Ved Or of their own.
/// The three pop-ups below differ only in their answer.
class CounterNoPopUp : public DecisionPopUp {
protected:
    CounterNoPopUp(const std::string& refuser, const std::function<void(bool isCountered)>& onDecided);
};

/// Against a computer; it answers `CloseNoToNo`.
class NoToNo2 : public CounterNoPopUp {
public:
    NoToNo2(const ObjectActionSpecificResult& objActionSpecific, const std::string& playerAI);
};

/// After a money request in a network game; it answers `CloseNoToNoRent`.
class NoToNoRentLAN : public CounterNoPopUp {
public:
    NoToNoRentLAN(int intRentAmt, const std::string& fromPlayer, const std::string& toPlayer);
};

/// After a steal in a network game; it answers `CloseNoToNoSteal`.
class NoToNoStealLAN : public CounterNoPopUp {
public:
    NoToNoStealLAN(const Steal& objDetail, const std::string& fromPlayer, const std::string& toPlayer);
};

} // namespace dudedi
