/*
 * Checks which addresses count as belonging to a given host, using a table of look-alikes that
 * carry the host's name in the path, query, fragment, user part or a longer name.
 */
#include <gtest/gtest.h>

#include "engine/util/HostMatch.h"

using engine::HostMatch;

TEST(HostMatch, OnlyTheParsedHostCounts) {
    const std::string host = "portal.test";
    struct Case {
        const char* address;
        bool matches;
    } cases[] = {
        {"https://portal.test/games/vandrosk.html", true},
        {"http://PORTAL.test:8080/g?x=1", true},
        {"https://cdn.portal.test/g", true},      // a subdomain
        {"https://portal.test./g", true},         // fully qualified
        {"https://user:pw@portal.test/g", true},  // the user part is not the host
        {"https://evil.example/portal.test/g", false},
        {"https://evil.example/g?from=portal.test", false},
        {"https://evil.example/g#portal.test", false},
        {"https://portal.test.evil.example/g", false},
        {"https://notportal.test/g", false},
        {"https://portal.test@evil.example/g", false},
        {"https://evil.example\\@portal.test/g", false},
        {"https://portalxtest/g", false},  // the dot is a dot
        {"portal.test/g", false},          // no scheme, no host
        {"file:///home/portal.test/g.html", false},
        {"", false},
    };
    // The name must be the whole host or follow a dot: "cdn.portal.test" matches, "notportal.test"
    // does not. The address is printed on failure, since all the cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(HostMatch::matches(c.address, host), c.matches) << c.address;
}
