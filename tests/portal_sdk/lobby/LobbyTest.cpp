#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "platform/display/Geometry.h"
#include "platform/host/DebugOutput.h"
#include "portal_sdk/lobby/LobbyConfig.h"
#include "portal_sdk/lobby/MultiplayerClient.h"
#include "portal_sdk/lobby/TelvarinLobby.h"
#include "tests/portal_sdk/SdkTestSupport.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
// A client object that answers every member and records every call, with each argument written
// as its kind and value.
class RecordingClient : public MultiplayerClientObject {
  public:
    std::vector<std::string> calls;
    std::map<std::string, Payload> answers;
    std::map<std::string, Payload> properties;

    static std::string describe(const Payload& p) {
        if (p.isNone()) return "undefined";
        if (const Value* v = p.value()) return v->dump();
        if (p.as<EventListener>()) return "listener";
        return "object";
    }
    Payload get(const std::string& property) override {
        calls.push_back("get " + property);
        auto it = properties.find(property);
        return it == properties.end() ? Payload() : it->second;
    }
    void set(const std::string& property, const Payload& value) override {
        calls.push_back("set " + property + "=" + describe(value));
        properties[property] = value;
    }
    Payload call(const std::string& operation, const std::vector<Payload>& arguments) override {
        std::string c = operation + "(";
        for (size_t i = 0; i < arguments.size(); ++i) c += (i ? "," : "") + describe(arguments[i]);
        calls.push_back(c + ")");
        auto it = answers.find(operation);
        return it == answers.end() ? Payload() : it->second;
    }
};
}  // namespace

TEST(TelvarinLobby, LogLinesAndRememberedValues) {
    DebugCapture out;
    TelvarinLobby lobby;
    auto first = std::make_shared<MultiplayerClient>(nullptr);
    auto second = std::make_shared<MultiplayerClient>(nullptr);
    EXPECT_EQ(lobby.client(), nullptr);
    lobby.connect();
    lobby.connect(std::string("room"));
    lobby.disconnect();
    lobby.showLobby();
    lobby.hideLobby();
    lobby.startGame(first, Value("go"));
    lobby.startGame(second, Value(3));
    lobby.endGame(Value{{"score", 1}});
    EXPECT_EQ(lobby.client(), second);
    lobby.updateGame(Value());
    lobby.updateStatistics(Value(5));
    lobby.playerLeft(Value("p"));
    lobby.track(std::string("t"));
    lobby.sendChatMessage(std::nullopt);
    EXPECT_EQ(lobby.getFeatures(), 0);
    lobby.setFeatures(7);
    EXPECT_EQ(lobby.getFeatures(), 7);
    lobby.joinQueue();
    lobby.leaveQueue();
    EXPECT_EQ(lobby.config(), nullptr);
    EXPECT_EQ(sdk_test::messages(out),
              (std::vector<std::string>{"TelvarinLobby ctor",
                                        "TelvarinLobby.client = null)",
                                        "TelvarinLobby.connect(null)",
                                        "TelvarinLobby.connect(room)",
                                        "TelvarinLobby.disconnect()",
                                        "TelvarinLobby.showLobby(null)",
                                        "TelvarinLobby.hideLobby()",
                                        "TelvarinLobby.startGame([object MultiplayerClient], go)",
                                        "TelvarinLobby.startGame([object MultiplayerClient], 3)",
                                        "TelvarinLobby.endGame([object Object])",
                                        "TelvarinLobby.client = [object MultiplayerClient])",
                                        "TelvarinLobby.updateGame(null)",
                                        "TelvarinLobby.updateStatistics(5)",
                                        "TelvarinLobby.playerLeft(p)",
                                        "TelvarinLobby.track(t, null)",
                                        "TelvarinLobby.sendChatMessage(null)",
                                        "TelvarinLobby.getFeatures()",
                                        "TelvarinLobby.setFeatures(7)",
                                        "TelvarinLobby.getFeatures()",
                                        "TelvarinLobby.joinQueue()",
                                        "TelvarinLobby.leaveQueue()",
                                        "TelvarinLobby.config"}));
}

// Each member goes to the client object's member of the same name with the full argument list,
// the wrapper's defaults filling what the caller left out.
TEST(MultiplayerClient, ForwardsWithDefaults) {
    auto object = std::make_shared<RecordingClient>();
    MultiplayerClient c(object);
    struct Case {
        std::function<void()> call;
        const char* forwarded;
    };
    const Value room = Value{{"name", "r"}};
    const Case cases[] = {
        {[&] { c.connect(std::string("srv")); }, R"(connect("srv",9339))"},
        {[&] { c.connect(std::string("srv"), 1); }, R"(connect("srv",1))"},
        {[&] { c.loadConfig(); }, R"(loadConfig("config.xml",true))"},
        {[&] { c.joinRoom(Payload(Value("lobby"))); }, R"(joinRoom("lobby","",false,false,-1))"},
        {[&] { c.setRoomVariables(Value::array()); }, R"(setRoomVariables([],-1,true))"},
        {[&] { c.uploadFile(Payload()); }, R"(uploadFile(undefined,-1,"",-1))"},
        {[&] { c.sendXtMessage(std::string("ext"), std::string("cmd"), Payload(room)); },
         R"(sendXtMessage("ext","cmd",{"name":"r"},"xml",-1))"},
        {[&] { c.createRoom(room); }, R"(createRoom({"name":"r"},-1))"},
        {[&] { c.sendObject(room); }, R"(sendObject({"name":"r"},-1))"},
        {[&] { c.sendObjectToGroup(room, Value::array({1})); }, R"(sendObjectToGroup({"name":"r"},[1],-1))"},
        {[&] { c.sendPrivateMessage(std::string("hi"), 4); }, R"(sendPrivateMessage("hi",4,-1))"},
        {[&] { c.sendPublicMessage(std::nullopt); }, R"(sendPublicMessage(null,-1))"},
        {[&] { c.setUserVariables(room); }, R"(setUserVariables({"name":"r"},-1))"},
        {[&] { c.switchSpectator(); }, R"(switchSpectator(-1))"},
        {[&] { c.sendModeratorMessage(std::string("m"), std::string(MultiplayerClient::MODMSG_TO_ROOM)); },
         R"(sendModeratorMessage("m","r",-1))"},
        {[&] { c.login(std::string("z"), std::string("u"), std::string("p")); }, R"(login("z","u","p"))"},
        {[&] { c.leaveRoom(2); }, R"(leaveRoom(2))"},
        {[&] { c.sendBuddyPermissionResponse(true, std::string("b")); },
         R"(sendBuddyPermissionResponse(true,"b"))"},
        {[&] { c.setBuddyBlockStatus(std::string("b"), false); }, R"(setBuddyBlockStatus("b",false))"},
        {[&] { c.addEventListener(std::string("e"), listenerOf(this, nullptr)); },
         R"(addEventListener("e",listener,false,0,false))"},
        {[&] { c.removeEventListener(std::string("e"), listenerOf(this, nullptr)); },
         R"(removeEventListener("e",listener,false))"},
        {[&] { c.setActiveRoomId(5); }, "set activeRoomId=5"},
        {[&] { c.setMyUserName(std::nullopt); }, "set myUserName=null"},
        {[&] { c.setHttpPollSpeed(100); }, "set httpPollSpeed=100"},
        {[&] { c.setDebug(true); }, "set debug=true"},
    };
    for (const auto& k : cases) {
        object->calls.clear();
        k.call();
        EXPECT_EQ(object->calls, std::vector<std::string>{k.forwarded});
    }
}

// Results become the declared types; absent answers give 0, false, none and NaN.
TEST(MultiplayerClient, ConvertsResults) {
    auto object = std::make_shared<RecordingClient>();
    MultiplayerClient c(object);
    EXPECT_EQ(c.activeRoomId(), 0);
    EXPECT_EQ(c.myUserName(), std::nullopt);
    EXPECT_FALSE(c.isConnected());
    EXPECT_TRUE(std::isnan(c.blueBoxPort()));
    EXPECT_EQ(c.buddyList(), std::nullopt);
    EXPECT_TRUE(c.getActiveRoom().isNone());
    object->properties["activeRoomId"] = Value(4294967297.5);
    object->properties["myUserName"] = Value(12);
    object->properties["isConnected"] = Value("yes");
    object->properties["blueBoxPort"] = Value("8080");
    object->properties["buddyList"] = Value::array({"a"});
    object->answers["getVersion"] = Value(1.5);
    object->answers["getConnectionMode"] = Value(MultiplayerClient::CONNECTION_MODE_SOCKET);
    object->answers["getRoom"] = Value{{"id", 3}};
    object->answers["hasEventListener"] = Value(1);
    object->answers["getAllRooms"] = Value("not a list");
    EXPECT_EQ(c.activeRoomId(), 1);
    EXPECT_EQ(c.myUserName(), Text("12"));
    EXPECT_TRUE(c.isConnected());
    EXPECT_EQ(c.blueBoxPort(), 8080);
    EXPECT_EQ(c.buddyList(), Value::array({"a"}));
    EXPECT_EQ(c.getVersion(), Text("1.5"));
    EXPECT_EQ(c.getConnectionMode(), Text("socket"));
    EXPECT_EQ(*c.getRoom(3).value(), (Value{{"id", 3}}));
    EXPECT_TRUE(c.hasEventListener(std::string("x")));
    EXPECT_THROW(c.getAllRooms(), ClientResultError);
    // An object result passes any dynamic value unchanged.
    for (const Value& answer : {Value{{"name", "ada"}}, Value(5), Value("ada"), Value::array({1})}) {
        object->answers["getBuddyById"] = answer;
        object->answers["getBuddyByName"] = answer;
        EXPECT_EQ(c.getBuddyById(1), answer);
        EXPECT_EQ(c.getBuddyByName(std::string("ada")), answer);
    }
    object->answers["getBuddyById"] = Payload::of(std::make_shared<platform::Point>(1, 2));
    EXPECT_THROW(c.getBuddyById(1), ClientResultError);
    // The wrapper's debug property is the client object's.
    c.setDebug(true);
    EXPECT_TRUE(c.debug());
    DebugCapture out;
    c.hasEventListener(std::string("x"));
    EXPECT_TRUE(out.lines().empty());
}

TEST(MultiplayerClient, DebugLinesListOnlyPassedArguments) {
    auto object = std::make_shared<RecordingClient>();
    MultiplayerClient c(object, true);
    DebugCapture out;
    c.addEventListener(std::string("connect"), listenerOf(this, nullptr));
    c.removeEventListener(std::string("connect"), listenerOf(this, nullptr), true);
    c.hasEventListener(std::string("connect"));
    c.willTrigger(std::nullopt);
    c.dispatchEvent(std::make_shared<platform::Event>("ping"));
    c.sendXtMessage(std::string("ext"), std::string("cmd"), Payload(Value()));
    c.sendXtMessage(std::string("ext"), std::string("cmd"), Payload(Value(1)), std::string("str"), 3);
    c.connect(std::string("srv"));
    EXPECT_EQ(
        sdk_test::messages(out),
        (std::vector<std::string>{
            "MultiplayerClient.addEventListener( connect,[listener] )",
            "MultiplayerClient.removeEventListener( connect,[listener],true )",
            "MultiplayerClient.hasEventListener( connect )", "MultiplayerClient.willTrigger(  )",
            "MultiplayerClient.dispatchEvent( [event ping] )", "MultiplayerClient.sendXtMessage( ext,cmd, )",
            "MultiplayerClient.sendXtMessage( ext,cmd,1,str,3 )"}));
    EXPECT_EQ(object->calls.at(0), R"(addEventListener("connect",listener,false,0,false))");
}

TEST(MultiplayerClient, WithoutAClientObjectDoesNothing) {
    MultiplayerClient c(nullptr, true);
    DebugCapture out;
    c.connect(std::string("srv"));
    c.setActiveRoomId(4);
    EXPECT_EQ(c.activeRoomId(), 0);
    EXPECT_EQ(c.defaultZone(), std::nullopt);
    EXPECT_FALSE(c.smartConnect());
    EXPECT_TRUE(std::isnan(c.blueBoxPort()));
    EXPECT_EQ(c.myBuddyVars(), std::nullopt);
    EXPECT_EQ(c.getBuddyById(1), std::nullopt);
    EXPECT_FALSE(c.dispatchEvent(std::make_shared<platform::Event>("x")));
    EXPECT_TRUE(out.lines().empty());
    EXPECT_EQ(c.toString(), "[object MultiplayerClient]");
    EXPECT_EQ(c.valueOf(), nullptr);
    c.openValues()["mine"] = Value(1);
    EXPECT_EQ(*c.openValues()["mine"].value(), Value(1));
}

TEST(LobbyConfig, KeepsWhatItIsGiven) {
    LobbyConfig six(std::string("n"), std::string("z"), std::string("s"), 4, 2, 9339);
    EXPECT_TRUE(six.extra().is_null());
    EXPECT_EQ(six.minplayer(), 4);
    EXPECT_EQ(six.maxplayer(), 2);
    EXPECT_EQ(six.port(), 9339);
    EXPECT_EQ(six.name(), Text("n"));
    LobbyConfig seven(std::nullopt, std::nullopt, std::nullopt, 0, 0, 0, Value{{"k", 1}});
    EXPECT_EQ(seven.extra(), (Value{{"k", 1}}));
}
