/*
 * Imitates the core services by logging requests and, for the award calls, dispatching an
 * AwardsEvent before returning. Nothing is remembered between calls, so an award that was just
 * given is still reported as not held. The remaining requests raise no event, and listeners for
 * the award answers must be attached before the call.
 */
#include "portal_sdk/devmode/TelvarinServices.h"

#include <memory>

#include "portal_sdk/contract/AwardData.h"
#include "portal_sdk/events/ServiceEvents.h"
#include "portal_sdk/logging/LogsHandler.h"
#include "portal_sdk/util/strings.h"

namespace portal_sdk {

using convert::textOrNull;

void TelvarinServices::showHighscores(std::uint32_t number, const Text& text) {
    LogsHandler::info("services.showHighscores(" + std::to_string(number) + " " + textOrNull(text) + ")");
}

// The score is only logged. It is a double, so it has its own formatter, while the unsigned number
// uses std::to_string.
void TelvarinServices::saveHighscore(double score, std::uint32_t number, const Text& text) {
    LogsHandler::info("services.saveHighscore(" + convert::numberText(score) + ", " + std::to_string(number) +
                      ", " + textOrNull(text) + ")");
}

// Chooses the outcome from the id alone. Id 7 dispatches SUCCESS with an AwardData whose title
// ends in " #7"; id 0 dispatches FAIL with a message. As the type is unsigned, a caller's -1
// becomes 4294967295 and takes the success branch.
void TelvarinServices::giveAward(std::uint32_t id) {
    const std::string idText = std::to_string(id);
    LogsHandler::info("services.giveAward(" + idText + ")");
    if (id > 0) {
        LogsHandler::log("Awards success (with awardID = " + idText + ")");
        Value record = {{"id", id},
                        {"title", strings::awardLocalTest + " #" + idText},
                        {"description", "test award description"}};
        // The success payload is a shared AwardData object, but the failure payload is a plain
        // text Value, so listeners must read the payload according to the event type.
        AwardsEvent e(AwardsEvent::SUCCESS, Payload::of(std::make_shared<AwardData>(record)));
        dispatchEvent(e);
    } else {
        LogsHandler::error("Awards fail (with awardID = " + idText + ")");
        AwardsEvent e(AwardsEvent::FAIL, Value("Award ID must be bigger than zero"));
        dispatchEvent(e);
    }
}

// Answers false even for an id that giveAward has just accepted.
void TelvarinServices::hasAward(std::uint32_t id, std::uint32_t number) {
    LogsHandler::info("services.hasAward(" + std::to_string(id) + ", " + std::to_string(number) + ")");
    AwardsEvent e(AwardsEvent::STATUS, Value(false));
    dispatchEvent(e);
}

// Sends an empty array rather than null, so a listener can loop over it without a special case.
void TelvarinServices::getUserAwards() {
    LogsHandler::log("getUserAwards() called");
    AwardsEvent e(AwardsEvent::USER_GAME_AWARDS, Value::array());
    dispatchEvent(e);
}

// An absent id and an empty one both count as failure. The pointer-like test comes first because
// an absent Text must not be dereferenced. The outcome goes to the log only.
void TelvarinServices::trackAds(const Text& trackerId) {
    const std::string id = textOrNull(trackerId);
    LogsHandler::info("services.trackAds(" + id + ")");
    if (trackerId && !trackerId->empty())
        LogsHandler::log("Ads Tracking success (with trackerID = " + id + ")");
    else
        LogsHandler::error("Ads Tracking fail (with trackerID = " + id + ")");
}

// Unlike the player service's method of the same name, this raises no event.
void TelvarinServices::getUserDetails(bool flag) {
    LogsHandler::info("services.getUserDetails(" + convert::flagText(flag) + ")");
}

void TelvarinServices::isLoggedIn(bool flag) {
    LogsHandler::info("services.isLoggedIn(" + convert::flagText(flag) + ")");
}

// Shows no window: the text is logged a second time as a warning, so it stands out from the call
// trace.
void TelvarinServices::showAlert(const Text& text, const Text& label) {
    LogsHandler::info("services.showAlert(" + textOrNull(text) + ", " + textOrNull(label) + ")");
    LogsHandler::warn(textOrNull(text));
}

// Logs only whether an object was given, never its contents.
void TelvarinServices::trackData(const Text& tag, const Text& group, const Value& object, bool) {
    LogsHandler::info("services.trackData() Tag :  " + textOrNull(tag) + " Group :  " + textOrNull(group) +
                      " Object :  " + (convert::truth(object) ? "NOT NULL" : "NULL"));
}

void TelvarinServices::trackError(const Text& errorCode) {
    LogsHandler::info("services.trackError() ErrorCode :  " + textOrNull(errorCode));
}

void TelvarinServices::trackMappedError(const Text& errorCode) {
    LogsHandler::info("services.trackMappedError() ErrorCode :  " + textOrNull(errorCode));
}

// The result does not depend on the input, so passing it to decrypt cannot give the original text
// back.
Text TelvarinServices::encrypt(const Text&) {
    // The text to encipher stays out of the log.
    LogsHandler::info("-> GMProxy - GameServicesProxy::encrypt()");
    return std::string();
}

Text TelvarinServices::decrypt(const Text& text) {
    LogsHandler::info("-> GMProxy - GameServicesProxy::decrypt(" + textOrNull(text) + ")");
    return std::string();
}

}  // namespace portal_sdk
