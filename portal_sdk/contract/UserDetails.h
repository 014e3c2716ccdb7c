#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// One portal user, built from the user record that the portal hands over. Every value goes through
// the SDK's conversions, so a record with missing or odd values never fails.
// Its text form holds the session id and the e-mail address: never hand it to a log call.
class UserDetails {
  public:
    // No record, or a record of none: every field keeps its empty value.
    UserDetails() = default;
    explicit UserDetails(const Value& record);

    std::uint32_t id() const { return _id; }
    const Text& sessionid() const { return _sessionid; }
    const Text& email() const { return _email; }
    const Text& nickname() const { return _nickname; }
    const Text& location() const { return _location; }
    bool avatar() const { return _avatar; }
    void setAvatar(bool a) { _avatar = a; }
    double worldRank() const { return _worldRank; }
    double starRank() const { return _starRank; }
    double challenges() const { return _challenges; }
    double friends() const { return _friends; }
    const Text& playerPageURL() const { return _playerPageURL; }
    const Text& playerAvatarURL() const { return _playerAvatarURL; }
    double userLevel() const { return _userLevel; }
    // "adult" only for the stored text "adult"; "child" otherwise.
    std::string userAgeRange() const { return _userAgeRange == std::string("adult") ? "adult" : "child"; }

    Value serialize() const;
    std::string toString() const;

  protected:
    std::uint32_t _id = 0;
    Text _sessionid;
    Text _email;
    Text _nickname;
    Text _location;
    bool _avatar = false;
    double _worldRank = NAN;
    double _starRank = NAN;
    double _challenges = NAN;
    double _friends = NAN;
    Text _playerPageURL;
    Text _playerAvatarURL;
    double _userLevel = NAN;
    Text _userAgeRange;
};

}  // namespace portal_sdk
