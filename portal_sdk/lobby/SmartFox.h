/*
 * Declares, without any implementation, the calls game code can make on a multiplayer client. The
 * interface grows in three steps: an empty root, a basic client, and an extended client that
 * inherits the basic one. Code holding the root type can only own or destroy the object, and has
 * to get to a derived interface before it can call anything. State is read and changed through
 * paired accessors, while many of the operations return void, so their outcome can't be learned
 * from the call itself. Both derived classes stay abstract until an implementer overrides each
 * pure virtual method.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "portal_sdk/events/Payload.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The family of multiplayer server client interfaces. Trailing arguments left out (none) are
// filled in with the defaults of the client's contract by whoever implements them.
class SmartFox {
  public:
    // Virtual, so that deleting a client through a pointer to this root or to the basic interface
    // runs the implementer's destructor.
    virtual ~SmartFox() = default;
};

// The basic client: rooms, messages, buddies, uploads.
class SmartFoxBasic : public SmartFox {
  public:
    virtual std::int32_t activeRoomId() = 0;
    virtual void setActiveRoomId(std::int32_t a0) = 0;
    virtual bool amIModerator() = 0;
    virtual std::int32_t myUserId() = 0;
    virtual void setMyUserId(std::int32_t a0) = 0;
    virtual Text myUserName() = 0;
    virtual void setMyUserName(const Text& a0) = 0;
    // Has no setter, unlike the user id above, so callers can only read it through this interface.
    virtual std::int32_t playerId() = 0;
    virtual bool debug() = 0;
    virtual void setDebug(bool a0) = 0;
    virtual bool isConnected() = 0;
    virtual void setIsConnected(bool a0) = 0;
    virtual void autoJoin() = 0;
    // C++ takes default arguments from the static type of the call, not from the override that
    // runs. An override that declares other defaults would behave differently depending on the
    // pointer type used.
    virtual void createRoom(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) = 0;
    virtual void disconnect() = 0;
    virtual Payload getActiveRoom() = 0;
    // None means there is no value at all, which is distinct from a Value that is present and
    // holds JSON null. Test the optional before reading it.
    virtual std::optional<Value> getAllRooms() = 0;
    virtual void getBuddyRoom(const Value& a0) = 0;
    virtual Payload getRoom(std::int32_t a0) = 0;
    virtual Payload getRoomByName(const Text& a0) = 0;
    // Returns nothing despite its name, so a caller that needs rooms back from the call itself
    // uses getAllRooms, getRoom or getRoomByName.
    virtual void getRoomList() = 0;
    virtual Text getVersion() = 0;
    // Arguments are positional: to set only a3, pass std::nullopt for a1 and a2. For the flags,
    // none and false are different inputs, as none asks for the default.
    virtual void joinRoom(const Payload& a0, std::optional<Text> a1 = std::nullopt,
                          std::optional<bool> a2 = std::nullopt, std::optional<bool> a3 = std::nullopt,
                          std::optional<std::int32_t> a4 = std::nullopt) = 0;
    virtual void leaveRoom(std::int32_t a0) = 0;
    virtual void loadBuddyList() = 0;
    virtual void login(const Text& a0, const Text& a1, const Text& a2) = 0;
    virtual void roundTripBench() = 0;
    virtual void sendObject(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) = 0;
    virtual void sendObjectToGroup(const Value& a0, const Value& a1,
                                   std::optional<std::int32_t> a2 = std::nullopt) = 0;
    virtual void sendPrivateMessage(const Text& a0, std::int32_t a1,
                                    std::optional<std::int32_t> a2 = std::nullopt) = 0;
    virtual void sendPublicMessage(const Text& a0, std::optional<std::int32_t> a1 = std::nullopt) = 0;
    virtual void setRoomVariables(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt,
                                  std::optional<bool> a2 = std::nullopt) = 0;
    virtual void setUserVariables(const Value& a0, std::optional<std::int32_t> a1 = std::nullopt) = 0;
    virtual void switchSpectator(std::optional<std::int32_t> a0 = std::nullopt) = 0;
    virtual void sendModeratorMessage(const Text& a0, const Text& a1,
                                      std::optional<std::int32_t> a2 = std::nullopt) = 0;
    virtual std::int32_t httpPort() = 0;
    virtual Text getUploadPath() = 0;
    virtual void uploadFile(const Payload& a0, std::optional<std::int32_t> a1 = std::nullopt,
                            std::optional<Text> a2 = std::nullopt,
                            std::optional<std::int32_t> a3 = std::nullopt) = 0;
    virtual void logout() = 0;
    virtual std::optional<Value> buddyList() = 0;
    virtual void addBuddy(const Text& a0) = 0;
    virtual void clearBuddyList() = 0;
    virtual void connect(const Text& a0, std::optional<std::int32_t> a1 = std::nullopt) = 0;
    virtual void removeBuddy(const Text& a0) = 0;
    virtual void setBuddyVariables(const Value& a0) = 0;
};

// The extended client: extension messages, the blue box, buddy permissions.
class SmartFoxPro : public SmartFoxBasic {
  public:
    virtual Text defaultZone() = 0;
    virtual Text ipAddress() = 0;
    virtual std::int32_t port() = 0;
    virtual void getRandomKey() = 0;
    // The payload is required, while the last two may be left out. Giving a4 alone means writing
    // std::nullopt for a3.
    virtual void sendXtMessage(const Text& a0, const Text& a1, const Payload& a2,
                               std::optional<Text> a3 = std::nullopt,
                               std::optional<std::int32_t> a4 = std::nullopt) = 0;
    virtual Text rawProtocolSeparator() = 0;
    virtual void setRawProtocolSeparator(const Text& a0) = 0;
    virtual Text blueBoxIpAddress() = 0;
    // A double, whereas port and httpPort are 32-bit integers, so convert explicitly before
    // comparing or storing them together.
    virtual double blueBoxPort() = 0;
    virtual std::optional<Value> myBuddyVars() = 0;
    virtual bool smartConnect() = 0;
    virtual std::int32_t httpPollSpeed() = 0;
    virtual void setHttpPollSpeed(std::int32_t a0) = 0;
    virtual std::optional<Value> getBuddyById(std::int32_t a0) = 0;
    virtual std::optional<Value> getBuddyByName(const Text& a0) = 0;
    virtual Text getConnectionMode() = 0;
    virtual void loadConfig(std::optional<Text> a0 = std::nullopt, std::optional<bool> a1 = std::nullopt) = 0;
    virtual void sendBuddyPermissionResponse(bool a0, const Text& a1) = 0;
    virtual void setBuddyBlockStatus(const Text& a0, bool a1) = 0;
};

}  // namespace portal_sdk
