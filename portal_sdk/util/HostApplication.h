#pragma once

#include <functional>
#include <memory>
#include <string>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// The portal's host application lies outside the game. When it hosts the game it makes these
// definitions known in the program's ClassDomain under the names below; in a build without a host
// every probe finds nothing and the SDK works on without them.
namespace host {

// The SDK's own root package, under which the host's SDK-side definitions live.
constexpr const char* SDK_ROOT_PACKAGE = "telvarin";

constexpr const char* APP_DOMAIN_ID = "info.AppDomainID";
constexpr const char* BLACK_BOX = "telvarin.blackbox.BlackBox";
constexpr const char* PROXY_UTIL = "telvarin.gamemanager.utils.ProxyUtil";

// "info.AppDomainID": the class-wide value ID names the program's application domain.
struct AppDomainID {
    Value ID;
};

// BlackBox: the class-wide record `current`, whose `url` is the address the host shows now.
struct BlackBox {
    Value current = Value::object();
};

// ProxyUtil: the host's channel for avatar data.
class ProxyUtil {
  public:
    // The loader writes the resized address back into the answer's record.
    using Handler = std::function<void(Value* answer)>;
    using HostFunction = std::function<void(const Value& argument)>;
    virtual ~ProxyUtil() = default;
    virtual bool hasAddCallback() const { return true; }
    virtual void addCallback(const std::string& name, Handler handler) = 0;
    virtual bool hasGetFunction() const { return true; }
    // The host's function of that name, or an empty function.
    virtual HostFunction getFunction(const std::string& name) = 0;
};

}  // namespace host
}  // namespace portal_sdk
