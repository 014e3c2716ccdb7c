/*
 * Turns typed calls into lookups by member name on the client object. Properties go through read
 * and write, operations through invoke, and each of these copes with a missing client object.
 * Arguments are wrapped as Payload on the way in, and answers pass through a result converter on
 * the way out. No answer is cached, so each getter asks the client object again. The event methods
 * and sendXtMessage also write a log line before they forward.
 */
#include "portal_sdk/lobby/MultiplayerClient.h"

#include "portal_sdk/logging/LogDispatcher.h"

namespace portal_sdk {

// Without a client object the answer is an empty Payload, which the result converters turn into
// the absent value of the declared type.
Payload MultiplayerClient::read(const std::string& property) {
    return _client ? _client->get(property) : Payload();
}

void MultiplayerClient::write(const std::string& property, const Payload& value) {
    // Without a client object the value is dropped silently, so a later read does not return it.
    if (_client) _client->set(property, value);
}

// The name must match the client object's member exactly, and the position in the list is the only
// thing that identifies an argument.
Payload MultiplayerClient::invoke(const std::string& operation, const std::vector<Payload>& arguments) {
    return _client ? _client->call(operation, arguments) : Payload();
}

// Only the arguments the caller passed are written, each in its text form, joined by ",".
void MultiplayerClient::logCall(const char* prefix, const std::vector<std::optional<std::string>>& passed) {
    // _debug is the flag given to the constructor. setDebug writes the client object's own debug
    // property and does not switch this logging on or off.
    if (!_debug || !_client) return;
    std::string line = prefix;
    bool first = true;
    for (const auto& arg : passed) {
        // Left-out arguments are skipped, but an empty text still takes its place. For
        // sendXtMessage with "a", "b" and a null payload the line ends in "( a,b, )".
        if (!arg) continue;
        if (!first) line += ",";
        first = false;
        line += *arg;
    }
    logger().log(line + " )");
}

std::optional<Value> MultiplayerClient::resultList(const Payload& p) {
    // Both forms of absence, no payload and a dynamic null, are handled before the type test,
    // since a null would otherwise raise the error. An empty list is not absence and is returned
    // as a list.
    if (p.isNone() || (p.value() && p.value()->is_null())) return std::nullopt;
    if (p.value() && p.value()->is_array()) return *p.value();
    // For example, an answer of 5 or a keyed object ends here instead of becoming an empty list.
    throw ClientResultError("the client object answered no list: " + p.toText());
}

// Any dynamic value passes unchanged; only a native object, which the declared dynamic result
// cannot carry, is an error.
std::optional<Value> MultiplayerClient::resultObject(const Payload& p) {
    if (p.isNone() || (p.value() && p.value()->is_null())) return std::nullopt;
    if (p.value()) return *p.value();
    throw ClientResultError("the client object answered no dynamic value: " + p.toText());
}

namespace {
// The listener is copied to the heap so that it can travel as a shared native object. Adding and
// removing therefore hand over different pointers, and matching them has to compare the listeners,
// not the addresses.
Payload listenerArg(const EventListener& l) {
    return Payload::of(std::make_shared<EventListener>(l));
}
// The log shows the same fixed text for every listener.
std::string listenerText() {
    return "[listener]";
}
}  // namespace

void MultiplayerClient::addEventListener(const Text& type, const EventListener& listener,
                                         std::optional<bool> useCapture, std::optional<std::int32_t> priority,
                                         std::optional<bool> useWeakReference) {
    // The log holds just what the caller passed, while the call below carries all five arguments.
    // With only type "x" given, it logs "( x,[listener] )" and sends false, 0 and false for the
    // rest.
    logCall("MultiplayerClient.addEventListener( ",
            {argText(type), listenerText(),
             useCapture ? std::optional<std::string>(argText(*useCapture)) : std::nullopt,
             priority ? std::optional<std::string>(argText(*priority)) : std::nullopt,
             useWeakReference ? std::optional<std::string>(argText(*useWeakReference)) : std::nullopt});
    invoke("addEventListener",
           {textArg(type), listenerArg(listener), Payload(Value(useCapture.value_or(false))),
            Payload(Value(priority.value_or(0))), Payload(Value(useWeakReference.value_or(false)))});
}

// The default for useCapture is false here as in addEventListener, so a listener added with
// defaults is also removed with defaults.
void MultiplayerClient::removeEventListener(const Text& type, const EventListener& listener,
                                            std::optional<bool> useCapture) {
    logCall("MultiplayerClient.removeEventListener( ",
            {argText(type), listenerText(),
             useCapture ? std::optional<std::string>(argText(*useCapture)) : std::nullopt});
    invoke("removeEventListener",
           {textArg(type), listenerArg(listener), Payload(Value(useCapture.value_or(false)))});
}

bool MultiplayerClient::dispatchEvent(const std::shared_ptr<platform::Event>& event) {
    // A null event is logged as empty text and is still forwarded.
    logCall("MultiplayerClient.dispatchEvent( ", {event ? "[event " + event->type() + "]" : std::string()});
    return resultFlag(invoke("dispatchEvent", {Payload::of(event)}));
}

// The wrapper keeps no list of listeners; the answer comes from the client object alone.
bool MultiplayerClient::hasEventListener(const Text& type) {
    logCall("MultiplayerClient.hasEventListener( ", {argText(type)});
    return resultFlag(invoke("hasEventListener", {textArg(type)}));
}

bool MultiplayerClient::willTrigger(const Text& type) {
    logCall("MultiplayerClient.willTrigger( ", {argText(type)});
    return resultFlag(invoke("willTrigger", {textArg(type)}));
}

std::int32_t MultiplayerClient::activeRoomId() {
    return resultInt(read("activeRoomId"));
}
void MultiplayerClient::setActiveRoomId(std::int32_t a0) {
    write("activeRoomId", Payload(Value(a0)));
}
// Despite the verb in its name this is a property of the client object, so it is read, not called.
bool MultiplayerClient::amIModerator() {
    return resultFlag(read("amIModerator"));
}
std::int32_t MultiplayerClient::myUserId() {
    return resultInt(read("myUserId"));
}
void MultiplayerClient::setMyUserId(std::int32_t a0) {
    write("myUserId", Payload(Value(a0)));
}
// A null name comes back as an absent Text, distinct from an empty one.
Text MultiplayerClient::myUserName() {
    return resultText(read("myUserName"));
}
void MultiplayerClient::setMyUserName(const Text& a0) {
    write("myUserName", textArg(a0));
}
std::int32_t MultiplayerClient::playerId() {
    return resultInt(read("playerId"));
}
// This is the client object's own flag, not the _debug that controls logCall.
bool MultiplayerClient::debug() {
    return resultFlag(read("debug"));
}
void MultiplayerClient::setDebug(bool a0) {
    write("debug", Payload(Value(a0)));
}
bool MultiplayerClient::isConnected() {
    return resultFlag(read("isConnected"));
}
// Only the property is assigned; this neither opens nor closes a connection through the wrapper.
void MultiplayerClient::setIsConnected(bool a0) {
    write("isConnected", Payload(Value(a0)));
}
void MultiplayerClient::autoJoin() {
    invoke("autoJoin", {});
}
void MultiplayerClient::createRoom(const Value& a0, std::optional<std::int32_t> a1) {
    // A left-out a1 is sent as -1, so the client object gets two arguments in either case and
    // cannot tell a default from a passed -1.
    invoke("createRoom", {Payload(a0), Payload(Value(a1.value_or(-1)))});
}
void MultiplayerClient::disconnect() {
    invoke("disconnect", {});
}
// The answer is passed on unconverted, so it may be a native object, or empty without a client
// object.
Payload MultiplayerClient::getActiveRoom() {
    return resultAny(invoke("getActiveRoom", {}));
}
// An absent answer gives nullopt, and anything else that is not a list throws ClientResultError.
std::optional<Value> MultiplayerClient::getAllRooms() {
    return resultList(invoke("getAllRooms", {}));
}
void MultiplayerClient::getBuddyRoom(const Value& a0) {
    invoke("getBuddyRoom", {Payload(a0)});
}
Payload MultiplayerClient::getRoom(std::int32_t a0) {
    return resultAny(invoke("getRoom", {Payload(Value(a0))}));
}
Payload MultiplayerClient::getRoomByName(const Text& a0) {
    return resultAny(invoke("getRoomByName", {textArg(a0)}));
}
// Any answer is discarded here; getAllRooms is the one that returns a list.
void MultiplayerClient::getRoomList() {
    invoke("getRoomList", {});
}
Text MultiplayerClient::getVersion() {
    return resultText(invoke("getVersion", {}));
}
void MultiplayerClient::joinRoom(const Payload& a0, std::optional<Text> a1, std::optional<bool> a2,
                                 std::optional<bool> a3, std::optional<std::int32_t> a4) {
    // joinRoom with only a0 sends a0, "", false, false, -1. A passed a1 that holds no text is
    // different from a left-out one: it goes out as null, not as "".
    invoke("joinRoom", {a0, textArg(a1.value_or(Text(""))), Payload(Value(a2.value_or(false))),
                        Payload(Value(a3.value_or(false))), Payload(Value(a4.value_or(-1)))});
}
void MultiplayerClient::leaveRoom(std::int32_t a0) {
    invoke("leaveRoom", {Payload(Value(a0))});
}
void MultiplayerClient::loadBuddyList() {
    invoke("loadBuddyList", {});
}
void MultiplayerClient::login(const Text& a0, const Text& a1, const Text& a2) {
    // An absent text is sent as null and keeps its position, so the later arguments do not shift.
    invoke("login", {textArg(a0), textArg(a1), textArg(a2)});
}
void MultiplayerClient::roundTripBench() {
    invoke("roundTripBench", {});
}
void MultiplayerClient::sendObject(const Value& a0, std::optional<std::int32_t> a1) {
    invoke("sendObject", {Payload(a0), Payload(Value(a1.value_or(-1)))});
}
void MultiplayerClient::sendObjectToGroup(const Value& a0, const Value& a1, std::optional<std::int32_t> a2) {
    invoke("sendObjectToGroup", {Payload(a0), Payload(a1), Payload(Value(a2.value_or(-1)))});
}
void MultiplayerClient::sendPrivateMessage(const Text& a0, std::int32_t a1, std::optional<std::int32_t> a2) {
    invoke("sendPrivateMessage", {textArg(a0), Payload(Value(a1)), Payload(Value(a2.value_or(-1)))});
}
void MultiplayerClient::sendPublicMessage(const Text& a0, std::optional<std::int32_t> a1) {
    invoke("sendPublicMessage", {textArg(a0), Payload(Value(a1.value_or(-1)))});
}
void MultiplayerClient::setRoomVariables(const Value& a0, std::optional<std::int32_t> a1,
                                         std::optional<bool> a2) {
    // The flag defaults to true here, whereas both flags of joinRoom default to false.
    invoke("setRoomVariables",
           {Payload(a0), Payload(Value(a1.value_or(-1))), Payload(Value(a2.value_or(true)))});
}
void MultiplayerClient::setUserVariables(const Value& a0, std::optional<std::int32_t> a1) {
    invoke("setUserVariables", {Payload(a0), Payload(Value(a1.value_or(-1)))});
}
void MultiplayerClient::switchSpectator(std::optional<std::int32_t> a0) {
    invoke("switchSpectator", {Payload(Value(a0.value_or(-1)))});
}
void MultiplayerClient::sendModeratorMessage(const Text& a0, const Text& a1, std::optional<std::int32_t> a2) {
    invoke("sendModeratorMessage", {textArg(a0), textArg(a1), Payload(Value(a2.value_or(-1)))});
}
std::int32_t MultiplayerClient::httpPort() {
    return resultInt(read("httpPort"));
}
Text MultiplayerClient::getUploadPath() {
    return resultText(invoke("getUploadPath", {}));
}
void MultiplayerClient::uploadFile(const Payload& a0, std::optional<std::int32_t> a1, std::optional<Text> a2,
                                   std::optional<std::int32_t> a3) {
    // With only a0 given, the client object receives a0, -1, "" and -1.
    invoke("uploadFile", {a0, Payload(Value(a1.value_or(-1))), textArg(a2.value_or(Text(""))),
                          Payload(Value(a3.value_or(-1)))});
}
void MultiplayerClient::logout() {
    invoke("logout", {});
}
// A property, so it is read, but it is held to the same list rule as getAllRooms.
std::optional<Value> MultiplayerClient::buddyList() {
    return resultList(read("buddyList"));
}
void MultiplayerClient::addBuddy(const Text& a0) {
    invoke("addBuddy", {textArg(a0)});
}
void MultiplayerClient::clearBuddyList() {
    invoke("clearBuddyList", {});
}
void MultiplayerClient::connect(const Text& a0, std::optional<std::int32_t> a1) {
    // A left-out port becomes 9339, and a passed one is forwarded without a range check.
    invoke("connect", {textArg(a0), Payload(Value(a1.value_or(9339)))});
}
void MultiplayerClient::removeBuddy(const Text& a0) {
    invoke("removeBuddy", {textArg(a0)});
}
void MultiplayerClient::setBuddyVariables(const Value& a0) {
    invoke("setBuddyVariables", {Payload(a0)});
}
Text MultiplayerClient::defaultZone() {
    return resultText(read("defaultZone"));
}
Text MultiplayerClient::ipAddress() {
    return resultText(read("ipAddress"));
}
std::int32_t MultiplayerClient::port() {
    return resultInt(read("port"));
}
void MultiplayerClient::getRandomKey() {
    invoke("getRandomKey", {});
}
void MultiplayerClient::sendXtMessage(const Text& a0, const Text& a1, const Payload& a2,
                                      std::optional<Text> a3, std::optional<std::int32_t> a4) {
    // Defaults do not appear in this line: a call without a3 and a4 logs three arguments although
    // five are sent.
    logCall(
        "MultiplayerClient.sendXtMessage( ",
        {argText(a0), argText(a1), argText(a2), a3 ? std::optional<std::string>(argText(*a3)) : std::nullopt,
         a4 ? std::optional<std::string>(argText(*a4)) : std::nullopt});
    // a2 is already a Payload and goes through as it is, so unlike the Value of sendObject it can
    // carry a native object. The default "xml" has the same text as XTMSG_TYPE_XML.
    invoke("sendXtMessage", {textArg(a0), textArg(a1), a2, textArg(a3.value_or(Text("xml"))),
                             Payload(Value(a4.value_or(-1)))});
}
Text MultiplayerClient::rawProtocolSeparator() {
    return resultText(read("rawProtocolSeparator"));
}
void MultiplayerClient::setRawProtocolSeparator(const Text& a0) {
    write("rawProtocolSeparator", textArg(a0));
}
Text MultiplayerClient::blueBoxIpAddress() {
    return resultText(read("blueBoxIpAddress"));
}
// Read as a real number, so a missing value shows as NaN, where port gives 0.
double MultiplayerClient::blueBoxPort() {
    return resultReal(read("blueBoxPort"));
}
// Only a list is accepted; a keyed object raises ClientResultError.
std::optional<Value> MultiplayerClient::myBuddyVars() {
    return resultList(read("myBuddyVars"));
}
bool MultiplayerClient::smartConnect() {
    return resultFlag(read("smartConnect"));
}
std::int32_t MultiplayerClient::httpPollSpeed() {
    return resultInt(read("httpPollSpeed"));
}
void MultiplayerClient::setHttpPollSpeed(std::int32_t a0) {
    write("httpPollSpeed", Payload(Value(a0)));
}
// Goes through resultObject, which lets any dynamic value pass, so the caller must check the shape
// of the result.
std::optional<Value> MultiplayerClient::getBuddyById(std::int32_t a0) {
    return resultObject(invoke("getBuddyById", {Payload(Value(a0))}));
}
std::optional<Value> MultiplayerClient::getBuddyByName(const Text& a0) {
    return resultObject(invoke("getBuddyByName", {textArg(a0)}));
}
// The text is returned as answered and is not compared with the CONNECTION_MODE constants.
Text MultiplayerClient::getConnectionMode() {
    return resultText(invoke("getConnectionMode", {}));
}
void MultiplayerClient::loadConfig(std::optional<Text> a0, std::optional<bool> a1) {
    // Called with no arguments, this sends "config.xml" and true.
    invoke("loadConfig", {textArg(a0.value_or(Text("config.xml"))), Payload(Value(a1.value_or(true)))});
}
void MultiplayerClient::sendBuddyPermissionResponse(bool a0, const Text& a1) {
    // The flag comes first here and second in setBuddyBlockStatus; the order must stay as it is,
    // since arguments are matched by position.
    invoke("sendBuddyPermissionResponse", {Payload(Value(a0)), textArg(a1)});
}
void MultiplayerClient::setBuddyBlockStatus(const Text& a0, bool a1) {
    invoke("setBuddyBlockStatus", {textArg(a0), Payload(Value(a1))});
}

}  // namespace portal_sdk
