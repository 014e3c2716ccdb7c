/*
 * Implements the lobby as a recorder: each call turns its arguments into text and sends one line
 * to the log hub. Only startGame and setFeatures also change state, which client and getFeatures
 * later hand back. No call opens a connection, shows anything or checks that another came first,
 * so the methods can be called in any order.
 */
#include "portal_sdk/lobby/TelvarinLobby.h"

#include "portal_sdk/lobby/MultiplayerClient.h"
#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {
namespace {
// Guards the null case, so a lobby without a client can still be logged.
std::string clientText(const std::shared_ptr<MultiplayerClient>& c) {
    return c ? c->toString() : "null";
}
}  // namespace

using convert::textOrNull;
using convert::toText;

TelvarinLobby::TelvarinLobby() {
    LogsHandler::debug("TelvarinLobby ctor");
}

void TelvarinLobby::connect(const Text& text) {
    LogsHandler::info("TelvarinLobby.connect(" + textOrNull(text) + ")");
}
void TelvarinLobby::disconnect() {
    LogsHandler::info("TelvarinLobby.disconnect()");
}
void TelvarinLobby::showLobby(const Text& text) {
    LogsHandler::info("TelvarinLobby.showLobby(" + textOrNull(text) + ")");
}
void TelvarinLobby::hideLobby() {
    LogsHandler::info("TelvarinLobby.hideLobby()");
}
// Replaces the earlier client without a check. Passing null drops the held one.
void TelvarinLobby::startGame(const std::shared_ptr<MultiplayerClient>& client, const Value& data) {
    LogsHandler::info("TelvarinLobby.startGame(" + clientText(client) + ", " + toText(data) + ")");
    _client = client;
}
// Leaves the stored client alone: after startGame(c, data) and endGame(data), client() still
// returns c.
void TelvarinLobby::endGame(const Value& data) {
    LogsHandler::info("TelvarinLobby.endGame(" + toText(data) + ")");
}
void TelvarinLobby::updateGame(const Value& data) {
    LogsHandler::info("TelvarinLobby.updateGame(" + toText(data) + ")");
}
void TelvarinLobby::updateStatistics(const Value& data) {
    LogsHandler::info("TelvarinLobby.updateStatistics(" + toText(data) + ")");
}
void TelvarinLobby::playerLeft(const Value& data) {
    LogsHandler::info("TelvarinLobby.playerLeft(" + toText(data) + ")");
}
// When data is left out it is a null Value, which is logged as "null".
void TelvarinLobby::track(const Text& text, const Value& data) {
    LogsHandler::info("TelvarinLobby.track(" + textOrNull(text) + ", " + toText(data) + ")");
}
void TelvarinLobby::sendChatMessage(const Text& text) {
    LogsHandler::info("TelvarinLobby.sendChatMessage(" + textOrNull(text) + ")");
}
// Reading has a side effect: each call adds a log entry and so uses up an entry number when it
// passes the filters.
std::shared_ptr<MultiplayerClient> TelvarinLobby::client() {
    LogsHandler::info("TelvarinLobby.client = " + clientText(_client) + ")");
    return _client;
}
void TelvarinLobby::setFeatures(std::int32_t features) {
    LogsHandler::info("TelvarinLobby.setFeatures(" + std::to_string(features) + ")");
    _features = features;
}
std::int32_t TelvarinLobby::getFeatures() {
    LogsHandler::info("TelvarinLobby.getFeatures()");
    return _features;
}
void TelvarinLobby::joinQueue() {
    LogsHandler::info("TelvarinLobby.joinQueue()");
}
void TelvarinLobby::leaveQueue() {
    LogsHandler::info("TelvarinLobby.leaveQueue()");
}
// Returns null on every call, so callers must test the result before using it.
std::shared_ptr<LobbyConfig> TelvarinLobby::config() {
    LogsHandler::info("TelvarinLobby.config");
    return nullptr;
}

}  // namespace portal_sdk
