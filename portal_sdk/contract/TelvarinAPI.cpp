/*
 * Static facade that passes each call straight to the single game manager. The first call of any
 * member, even a query such as ready(), builds that manager, so whatever its construction depends
 * on must be set up earlier. Events added here are registered on the same manager that init()
 * starts.
 */
#include "portal_sdk/contract/TelvarinAPI.h"

namespace portal_sdk {

void TelvarinAPI::init(const std::shared_ptr<platform::Container>& container) {
    // Register listeners before this call if they must hear events that the manager dispatches
    // while it is starting.
    TelvarinGameManager().init(container);
}
bool TelvarinAPI::ready() {
    return TelvarinGameManager().ready();
}
std::string TelvarinAPI::info() {
    return TelvarinGameManager().info();
}
std::string TelvarinAPI::version() {
    return TelvarinGameManager().version();
}
std::shared_ptr<GameServices> TelvarinAPI::services() {
    return TelvarinGameManager().services();
}
std::shared_ptr<GamePlayer> TelvarinAPI::player() {
    return TelvarinGameManager().player();
}
std::shared_ptr<GameAvatars> TelvarinAPI::avatars() {
    return TelvarinGameManager().avatars();
}
std::shared_ptr<GameCredits> TelvarinAPI::credits() {
    return TelvarinGameManager().credits();
}
std::shared_ptr<GameLobby> TelvarinAPI::lobby() {
    return TelvarinGameManager().lobby();
}
std::shared_ptr<GameTracking> TelvarinAPI::tracking() {
    return TelvarinGameManager().tracking();
}
std::shared_ptr<GameMidroll> TelvarinAPI::midRoll() {
    // Can be null when the manager has no such service, so check the pointer before use.
    return TelvarinGameManager().midRoll();
}
std::shared_ptr<GameChat> TelvarinAPI::chat() {
    return TelvarinGameManager().chat();
}
std::shared_ptr<GameSponsorship> TelvarinAPI::sponsorship() {
    return TelvarinGameManager().sponsorship();
}
std::shared_ptr<GameCurrencies> TelvarinAPI::currencies() {
    return TelvarinGameManager().currencies();
}
std::shared_ptr<GameSharedGUI> TelvarinAPI::sharedGui() {
    return TelvarinGameManager().sharedGui();
}
std::shared_ptr<GameStorage> TelvarinAPI::storage() {
    return TelvarinGameManager().storage();
}
Utils& TelvarinAPI::utils() {
    // A reference rather than a shared pointer: the caller gets no share in its ownership.
    return TelvarinGameManager().utils();
}
Value TelvarinAPI::gameCustomParameters() {
    return TelvarinGameManager().gameCustomParameters();
}
std::string TelvarinAPI::AMFGateway() {
    return TelvarinGameManager().AMFGateway();
}
std::shared_ptr<GameSocialAPI> TelvarinAPI::socialAPI() {
    return TelvarinGameManager().socialAPI();
}
std::shared_ptr<GameLeaderboards> TelvarinAPI::leaderboards() {
    return TelvarinGameManager().leaderboards();
}

void TelvarinAPI::addEventListener(const std::string& type, const EventListener& listener) {
    // The weak registration means that a listener whose owner has gone no longer receives events,
    // without any error to show for it.
    TelvarinGameManager().addEventListener(type, listener, false, 0, true);
}
void TelvarinAPI::removeEventListener(const std::string& type, const EventListener& listener) {
    // The capture flag has to match the false used when adding, since capturing and non-capturing
    // registrations are separate.
    TelvarinGameManager().removeEventListener(type, listener, false);
}
bool TelvarinAPI::hasEventListener(const std::string& type) {
    return TelvarinGameManager().hasEventListener(type);
}

}  // namespace portal_sdk
