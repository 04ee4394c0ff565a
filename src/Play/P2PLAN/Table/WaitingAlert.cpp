/*
 * Replaces the present alert with each new one, and shows none once retired.
 */
#include "Play/P2PLAN/Table/WaitingAlert.h"

#include "Board/Basics/Alerts.h"

namespace dudedi {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 45;

} // namespace

void WaitingAlert::doShowBufferWaitingTarget(const std::string& target) {
    doHideBufferWaitingTarget();
    if (isRetired) {
        return;
    }
    Node& alert = showAlert(
        owner, {"Waiting ...",
                "Now it is " + target + "'s turn to pay. This message will be closed once he/she has paid."});
    // The delay is set on this alert and captures it, so it cannot close a later one.
    alert.delayCall(LONGEST_WAIT_SECONDS, [&alert] { alert.dispose(); });
    alertWaitTarget = alert;
}

void WaitingAlert::retire() {
    isRetired = true;
    doHideBufferWaitingTarget();
}

} // namespace dudedi
