#pragma once

#include <cstdint>
#include <string>

namespace portal_sdk {

// The screens of the portal's login box. A game sees `login` and `signup`; the other four belong to
// the contract between the SDK and the portal's host and live in gm_internal.
class LoginScreens {
  public:
    std::uint32_t valueOf() const { return number_; }
    const std::string& toString() const { return name_; }
    bool operator==(const LoginScreens& o) const { return number_ == o.number_; }

    static const LoginScreens login;
    static const LoginScreens signup;

  private:
    friend struct LoginScreensInternal;
    LoginScreens(std::uint32_t number, std::string name) : number_(number), name_(std::move(name)) {}
    std::uint32_t number_;
    std::string name_;
};

// Made only for the internal constants below.
struct LoginScreensInternal {
    static LoginScreens make(std::uint32_t number, const char* name) { return LoginScreens(number, name); }
};

// The SDK's internal namespace: members for the SDK and the portal's host application only.
namespace gm_internal {
struct LoginScreens {
    static const portal_sdk::LoginScreens player;
    static const portal_sdk::LoginScreens game;
    static const portal_sdk::LoginScreens external;
    static const portal_sdk::LoginScreens signupad;
};
}  // namespace gm_internal

}  // namespace portal_sdk
