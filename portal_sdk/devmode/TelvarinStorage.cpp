/*
 * Logs storage requests by name through LogsHandler and does nothing more. Neither the arguments
 * nor the in-memory data object are touched, and no event signals completion, so a caller that
 * waits for a load or save to finish is never told.
 */
#include "portal_sdk/devmode/TelvarinStorage.h"

#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

// Leaves the data object as it was, so values the program put there earlier survive a load.
void TelvarinStorage::load() {
    LogsHandler::info("storage.load()");
}
void TelvarinStorage::save() {
    LogsHandler::info("storage.save()");
}
void TelvarinStorage::set(const Text&) {
    LogsHandler::info("storage.set()");
}
// Returns nothing and raises no event; a key passed to set cannot be read back here.
void TelvarinStorage::get(const Text&) {
    LogsHandler::info("storage.get()");
}
void TelvarinStorage::deleteData(const Text&) {
    LogsHandler::info("storage.deleteData()");
}
void TelvarinStorage::cacheData(const Text&) {
    LogsHandler::info("storage.cacheData()");
}
void TelvarinStorage::listGhostData(std::int32_t, std::int32_t, std::int32_t, std::int32_t, double, double) {
    LogsHandler::info("storage.listGhostData()");
}
void TelvarinStorage::listGhostDataByUserID(std::int32_t, const Value&) {
    LogsHandler::info("storage.listGhostDataByUserID()");
}
void TelvarinStorage::deleteGhostData(std::uint32_t, std::int32_t) {
    LogsHandler::info("storage.deleteGhostData()");
}
void TelvarinStorage::setGhostData(std::uint32_t, std::int32_t, const Text&, const Text&) {
    LogsHandler::info("storage.setGhostData()");
}
void TelvarinStorage::getGhostData(std::uint32_t, std::int32_t) {
    LogsHandler::info("storage.getGhostData()");
}

}  // namespace portal_sdk
