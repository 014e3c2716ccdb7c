/*
 * Lets callers use a client object through typed methods while the object itself is known only by
 * property and operation names. MultiplayerClientObject is the narrow interface underneath, and
 * MultiplayerClient implements SmartFoxPro on top of it. Public methods wrap their arguments, pass
 * them through the private helpers and convert the answer, with ClientResultError for answers that
 * do not fit. The wrapper's own state is the shared client object, a logging flag set at
 * construction and a map of values attached by callers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "portal_sdk/events/EventListener.h"
#include "portal_sdk/events/Payload.h"
#include "portal_sdk/lobby/SmartFox.h"

namespace portal_sdk {

// The multiplayer server's client object, reached only through this interface: members by name.
class MultiplayerClientObject {
  public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~MultiplayerClientObject() = default;
    // Names are plain strings, so a misspelt one is not caught at compile time.
    virtual Payload get(const std::string& property) = 0;
    virtual void set(const std::string& property, const Payload& value) = 0;
    // Arguments arrive complete and in order, with defaults already filled in by the wrapper.
    virtual Payload call(const std::string& operation, const std::vector<Payload>& arguments) = 0;
};

// An answer of the client object that cannot become the declared result (no list where a list is
// declared). Raised to the caller, like every error of the client object itself.
class ClientResultError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The typed wrapper around a client object: every call goes on to the member of the same name, with
// the caller's arguments converted and the left-out ones filled with the defaults; results are
// converted to the declared types. Built around no client object, it does nothing and answers each
// result's absent value (0, false, none, NaN).
class MultiplayerClient : public SmartFoxPro {
  public:
    // These constants are for callers; the methods here do not check their arguments against them.
    static constexpr const char* MODMSG_TO_USER = "u";
    static constexpr const char* MODMSG_TO_ROOM = "r";
    static constexpr const char* MODMSG_TO_ZONE = "z";
    static constexpr const char* XTMSG_TYPE_XML = "xml";
    static constexpr const char* XTMSG_TYPE_STR = "str";
    static constexpr const char* XTMSG_TYPE_JSON = "json";
    static constexpr const char* CONNECTION_MODE_DISCONNECTED = "disconnected";
    static constexpr const char* CONNECTION_MODE_SOCKET = "socket";
    static constexpr const char* CONNECTION_MODE_HTTP = "http";

    // A null client is allowed and makes the wrapper inert. Otherwise ownership is shared, so the
    // client object lives at least as long as the wrapper.
    explicit MultiplayerClient(std::shared_ptr<MultiplayerClientObject> client, bool debug = false)
        : _client(std::move(client)), _debug(debug) {}

    std::int32_t activeRoomId() override;
    void setActiveRoomId(std::int32_t a0) override;
    bool amIModerator() override;
    std::int32_t myUserId() override;
    void setMyUserId(std::int32_t a0) override;
    Text myUserName() override;
    void setMyUserName(const Text& a0) override;
    std::int32_t playerId() override;
    bool debug() override;
    void setDebug(bool a0) override;
    bool isConnected() override;
    void setIsConnected(bool a0) override;
    void autoJoin() override;
    // nullopt only marks an argument as left out; the real default is filled in by the method
    // body. C++ takes default arguments from the static type of the call, so keeping the values in
    // the body gives the same result through a base reference.
    void createRoom(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) override;
    void disconnect() override;
    Payload getActiveRoom() override;
    std::optional<Value> getAllRooms() override;
    void getBuddyRoom(const Value& a0) override;
    Payload getRoom(std::int32_t a0) override;
    Payload getRoomByName(const Text& a0) override;
    void getRoomList() override;
    Text getVersion() override;
    // The optional around Text adds a third state: left out, passed without text, and passed with
    // text.
    void joinRoom(const Payload& a0, std::optional<Text> a1 = std::nullopt,
                  std::optional<bool> a2 = std::nullopt, std::optional<bool> a3 = std::nullopt,
                  std::optional<std::int32_t> a4 = std::nullopt) override;
    void leaveRoom(std::int32_t a0) override;
    void loadBuddyList() override;
    void login(const Text& a0, const Text& a1, const Text& a2) override;
    void roundTripBench() override;
    void sendObject(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) override;
    void sendObjectToGroup(const Value& a0, const Value& a1,
                           std::optional<std::int32_t> a2 = std::nullopt) override;
    void sendPrivateMessage(const Text& a0, std::int32_t a1,
                            std::optional<std::int32_t> a2 = std::nullopt) override;
    void sendPublicMessage(const Text& a0, std::optional<std::int32_t> a1 = std::nullopt) override;
    void setRoomVariables(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt,
                          std::optional<bool> a2 = std::nullopt) override;
    void setUserVariables(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) override;
    void switchSpectator(std::optional<std::int32_t> a0 = std::nullopt) override;
    void sendModeratorMessage(const Text& a0, const Text& a1,
                              std::optional<std::int32_t> a2 = std::nullopt) override;
    std::int32_t httpPort() override;
    Text getUploadPath() override;
    void uploadFile(const Payload& a0, std::optional<std::int32_t> a1 = std::nullopt,
                    std::optional<Text> a2 = std::nullopt,
                    std::optional<std::int32_t> a3 = std::nullopt) override;
    void logout() override;
    std::optional<Value> buddyList() override;
    void addBuddy(const Text& a0) override;
    void clearBuddyList() override;
    void connect(const Text& a0, std::optional<std::int32_t> a1 = std::nullopt) override;
    void removeBuddy(const Text& a0) override;
    void setBuddyVariables(const Value& a0) override;
    Text defaultZone() override;
    Text ipAddress() override;
    std::int32_t port() override;
    void getRandomKey() override;
    void sendXtMessage(const Text& a0, const Text& a1, const Payload& a2,
                       std::optional<Text> a3 = std::nullopt,
                       std::optional<std::int32_t> a4 = std::nullopt) override;
    Text rawProtocolSeparator() override;
    void setRawProtocolSeparator(const Text& a0) override;
    Text blueBoxIpAddress() override;
    double blueBoxPort() override;
    std::optional<Value> myBuddyVars() override;
    bool smartConnect() override;
    std::int32_t httpPollSpeed() override;
    void setHttpPollSpeed(std::int32_t a0) override;
    // nullopt covers both a null answer and a missing client object, so the caller cannot tell
    // them apart.
    std::optional<Value> getBuddyById(std::int32_t a0) override;
    std::optional<Value> getBuddyByName(const Text& a0) override;
    Text getConnectionMode() override;
    void loadConfig(std::optional<Text> a0 = std::nullopt, std::optional<bool> a1 = std::nullopt) override;
    void sendBuddyPermissionResponse(bool a0, const Text& a1) override;
    void setBuddyBlockStatus(const Text& a0, bool a1) override;

    // The event-dispatcher contract, on the client object itself.
    void addEventListener(const Text& type, const EventListener& listener,
                          std::optional<bool> useCapture = std::nullopt,
                          std::optional<std::int32_t> priority = std::nullopt,
                          std::optional<bool> useWeakReference = std::nullopt);
    void removeEventListener(const Text& type, const EventListener& listener,
                             std::optional<bool> useCapture = std::nullopt);
    // The result is the client object's answer read as a flag, and false without a client object.
    bool dispatchEvent(const std::shared_ptr<platform::Event>& event);
    bool hasEventListener(const Text& type);
    bool willTrigger(const Text& type);

    std::string toString() const { return "[object MultiplayerClient]"; }
    // Hands out the wrapped object itself, possibly null. Calls made on it directly skip the
    // conversions, the defaults and the logging.
    const std::shared_ptr<MultiplayerClientObject>& valueOf() const { return _client; }
    // Values a caller attaches to this wrapper; they never reach the client object.
    std::map<std::string, Payload>& openValues() { return open_; }

  private:
    Payload read(const std::string& property);
    void write(const std::string& property, const Payload& value);
    Payload invoke(const std::string& operation, const std::vector<Payload>& arguments);
    // Each entry is the text of one argument, with nullopt for one the caller left out.
    void logCall(const char* prefix, const std::vector<std::optional<std::string>>& passed);

    // An absent text becomes a dynamic null, not an empty Payload, so the argument is still sent
    // as a value.
    static Payload textArg(const Text& t) { return t ? Payload(Value(*t)) : Payload(Value()); }
    static std::string argText(std::int32_t v) { return std::to_string(v); }
    // A bare string literal would pick this overload, because pointer to bool is a standard
    // conversion and ranks above building a Text. Wrap literals in Text first.
    static std::string argText(bool v) { return convert::flagText(v); }
    static std::string argText(const Text& v) { return v ? *v : ""; }
    // An empty payload and a null both log as empty text, which keeps logCall's commas in place.
    static std::string argText(const Payload& v) {
        return v.isNone() || (v.value() && v.value()->is_null()) ? "" : v.toText();
    }

    static std::int32_t resultInt(const Payload& p) { return convert::toInt32(p); }
    static bool resultFlag(const Payload& p) { return convert::truth(p); }
    static Text resultText(const Payload& p) {
        // The null test comes before the conversion so that null yields an absent Text. The
        // pointer is checked first because a payload need not hold a dynamic value.
        return p.value() && p.value()->is_null() ? Text() : convert::toTextOrNone(p);
    }
    static double resultReal(const Payload& p) { return convert::toReal(p); }
    // Unlike the scalar converters, this one and resultObject are written to throw rather than
    // fall back to an absent value when the answer is of the wrong kind.
    static std::optional<Value> resultList(const Payload& p);
    static std::optional<Value> resultObject(const Payload& p);
    // Changes nothing; it marks results whose declared type is Payload, so these methods read like
    // the others.
    static Payload resultAny(const Payload& p) { return p; }

    std::shared_ptr<MultiplayerClientObject> _client;
    // Set only by the constructor and read only by logCall; debug() and setDebug() do not touch
    // it.
    bool _debug;
    std::map<std::string, Payload> open_;
};

}  // namespace portal_sdk
