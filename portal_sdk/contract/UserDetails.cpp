/*
 * Turns a loosely typed user record into typed fields, and turns those fields back into a record
 * or a readable text. Null texts are kept apart from empty ones on the way in and out.
 */
#include "portal_sdk/contract/UserDetails.h"

namespace portal_sdk {

// The session id is read under "sid", whereas serialize() writes it as "sessionid"; the two
// records do not share one set of keys.
UserDetails::UserDetails(const Value& record) {
    using namespace convert;
    if (record.is_null()) return;  // no record: every field keeps its default
    _id = toUint32(field(record, "id"));
    _sessionid = toText(field(record, "sid"));
    _email = toText(field(record, "email"));
    _nickname = toText(field(record, "nickname"));
    _location = toText(field(record, "location"));
    _avatar = false;
    _worldRank = toReal(field(record, "worldRank"));
    _starRank = toReal(field(record, "starRank"));
    _challenges = toReal(field(record, "challenges"));
    _friends = toReal(field(record, "friends"));
    _playerPageURL = toText(field(record, "playerPageURL"));
    _playerAvatarURL = toText(field(record, "playerAvatarURL"));
    _userLevel = toReal(field(record, "userLevel"));
    _userAgeRange = toText(field(record, "userAgeRange"));
    // The flag is settled first and the code second, and that order matters: with avatar true and
    // an avatarCode of -1 that passes the truth test, the result is false, while a code of 5 gives
    // true even if the flag was false. A code that fails the test leaves the flag as it stands.
    if (truth(field(record, "avatar"))) _avatar = true;
    // A code that passes the truth test decides over the flag.
    if (const Value* code = field(record, "avatarCode"); truth(code)) _avatar = toReal(code) > 0;
}

namespace {
// A null Text becomes a null Value, so a reader of the record can still tell it from "".
Value textValue(const Text& t) {
    return t ? Value(*t) : Value();
}
}  // namespace

// Writes the stored age range, not the getter's answer: a null stays null here although
// userAgeRange() would say "child".
Value UserDetails::serialize() const {
    return Value{{"id", _id},
                 {"sessionid", textValue(_sessionid)},
                 {"email", textValue(_email)},
                 {"nickname", textValue(_nickname)},
                 {"location", textValue(_location)},
                 {"avatar", _avatar},
                 {"worldRank", _worldRank},
                 {"starRank", _starRank},
                 {"challenges", _challenges},
                 {"friends", _friends},
                 {"playerPageURL", textValue(_playerPageURL)},
                 {"playerAvatarURL", textValue(_playerAvatarURL)},
                 {"userLevel", _userLevel},
                 {"userAgeRange", textValue(_userAgeRange)}};
}

std::string UserDetails::toString() const {
    using convert::numberText;
    using convert::textOrNull;
    std::string s = "[UserDetails]";
    // Appends to s by reference, so the order of the calls is the order of the output; an id of 7
    // adds a new line, a tab and " id: 7".
    auto line = [&s](const char* name, const std::string& value) {
        s += std::string("\n\t ") + name + ": " + value;
    };
    line("id", std::to_string(_id));
    line("sessionid", textOrNull(_sessionid));
    line("email", textOrNull(_email));
    line("nickname", textOrNull(_nickname));
    line("location", textOrNull(_location));
    line("avatar", convert::flagText(_avatar));
    line("worldRank", numberText(_worldRank));
    line("challenges", numberText(_challenges));
    line("playerPageURL", textOrNull(_playerPageURL));
    line("playerAvatarURL", textOrNull(_playerAvatarURL));
    line("userAgeRange", textOrNull(_userAgeRange));
    return s;
}

}  // namespace portal_sdk
