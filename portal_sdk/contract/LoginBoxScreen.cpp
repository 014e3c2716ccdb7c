#include "portal_sdk/contract/LoginBoxScreen.h"

#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

// The arguments are left unnamed because none is used: a position passed here has no effect on x()
// or y().
LoginBoxScreen::LoginBoxScreen(bool, bool, const Value&, std::optional<platform::Point>, bool, bool) {}
void LoginBoxScreen::show() {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::show() - NOT IMPLEMENTED !!!");
}
void LoginBoxScreen::close() {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::close() - NOT IMPLEMENTED !!!");
}
double LoginBoxScreen::x() const {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::get x() - NOT IMPLEMENTED !!!");
    return 0;
}
// The value is dropped, so after setX(50) a call to x() still returns 0.
void LoginBoxScreen::setX(double) {
    LogsHandler::warn("!!! Fake -  LoginBoxScreen::set x() - NOT IMPLEMENTED !!!");
}
double LoginBoxScreen::y() const {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::get y() - NOT IMPLEMENTED !!!");
    return 0;
}
void LoginBoxScreen::setY(double) {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::set y() - NOT IMPLEMENTED !!!");
}
// Stays false even after show(), so it cannot serve to confirm that the box was opened.
bool LoginBoxScreen::visible() const {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::get visible() - NOT IMPLEMENTED !!!");
    return false;
}
bool LoginBoxScreen::ready() const {
    LogsHandler::warn("!!! Fake - LoginBoxScreen::get ready() - NOT IMPLEMENTED !!!");
    // True from the start, so code that waits for the box to be ready can go on.
    return true;
}

}  // namespace portal_sdk
