#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/events/EventDispatcher.h"
#include "platform/host/DebugOutput.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"
#include "portal_sdk/util/Security.h"
#include "portal_sdk/util/Utils.h"
#include "portal_sdk/util/uri.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
void hostShows(const std::string& url) {
    auto box = std::make_shared<host::BlackBox>();
    box->current = Value{{"url", url}};
    ClassDomain::current().define(host::BLACK_BOX, box);
}

class AbsoluteURI : public ::testing::Test {
  protected:
    void SetUp() override {
        Security::setSandboxType(Security::Sandbox::Remote);
        ClassDomain::current().undefine(host::BLACK_BOX);
    }
};
}  // namespace

// The resolution table: the base's scheme and authority come back unchanged, the path as listed.
TEST_F(AbsoluteURI, ResolutionTable) {
    struct Case {
        const char* basePath;
        const char* path;
        const char* result;
    };
    const Case table[] = {
        {"/games/play.html", "data/a.xml", "/games/data/a.xml"},
        {"/games/play.html", "./a.xml", "/games/a.xml"},
        {"/games/play.html", "/r.xml", "/r.xml"},
        {"/games/play.html", "../a.xml", "/a.xml"},
        {"/games/play.html", "../../a.xml", "/../a.xml"},
        {"/games/play.html", "", "/games/"},
        {"/", "a.xml", "/a.xml"},
        {"/dir", "a.xml", "/dir/a.xml"},
        {"/a/b.json", "a.xml", "/a/b.json/a.xml"},
        {"/a/PAGE.HTML", "a.xml", "/a/PAGE.HTML/a.xml"},
        {"/a/b.php", "a.xml", "/a/a.xml"},
        {"/r1.2/x", "a.xml", "/r1.2/a.xml"},
        {"/.a", "a.xml", "/a.xml"},
        {"/x.y/", "../a.xml", "/a.xml"},
        {"/a/b/", "../../a.xml", "/a.xml"},
        {"/a/b/", "../../../a.xml", "/../a.xml"},
        {"/a/b/", "../", "/a/"},
        {"/a/b/", "..", "/a/b/.."},
        {"/a/b/", "./../a", "/a/b/../a"},
        {"/a/b/", "././a", "/a/b/./a"},
        {"/a/b/", "q?x=1#f", "/a/b/q?x=1#f"},
        {"", "a.xml", "/a.xml"},
        {"/games/play.html", "http://other.example/x", "/games/http://other.example/x"},
    };
    for (const auto& c : table) {
        hostShows(std::string("https://portal.example:8080") + c.basePath + "?q=1#frag");
        EXPECT_EQ(Utils::instance().getAbsoluteURI(std::string(c.path)),
                  Text(std::string("https://portal.example:8080") + c.result))
            << c.basePath << " + " << c.path;
    }
}

TEST_F(AbsoluteURI, WritesEachStepToTheDebugOutput) {
    hostShows("http://portal.example/games/play.html?x=1");
    DebugCapture out;
    EXPECT_EQ(absoluteURI(std::string("a.xml"), Value()), Text("http://portal.example/games/a.xml"));
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{
                  "AbsoluteURI - path = a.xml", "AbsoluteURI - Found the GameManager",
                  "AbsoluteURI - BlackBox.current.url = http://portal.example/games/play.html?x=1",
                  "AbsoluteURI - return uri = http://portal.example/games/a.xml"}));
}

// Without the host, or outside the remote sandbox, the path comes back unchanged; an explicit base
// counts only when it is a text.
TEST_F(AbsoluteURI, PathUnchangedWithoutHostOrOutsideTheRemoteSandbox) {
    DebugCapture out;
    EXPECT_EQ(absoluteURI(std::string("a.xml"), Value(5)), Text("a.xml"));
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"AbsoluteURI - path = a.xml", "AbsoluteURI - Found the GameManager",
                                        "AbsoluteURI - Not Loaded by the GameManager",
                                        "AbsoluteURI - return path = a.xml"}));
    EXPECT_EQ(absoluteURI(std::string("a.xml"), Value("http://base.example/d/")),
              Text("http://base.example/d/a.xml"));
    Security::setSandboxType(Security::Sandbox::Application);
    out.clear();
    EXPECT_EQ(absoluteURI(std::string("a.xml"), Value("http://base.example/d/")), Text("a.xml"));
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"AbsoluteURI - path = a.xml"}));
}

// Climbing above the root fails with the exact text; the base is quoted as a directory, without
// query, fragment or password. Inside an event handler the error is caught by the dispatcher and the
// dispatch goes on.
TEST_F(AbsoluteURI, ClimbingAboveTheRootFails) {
    struct Case {
        const char* host;
        const char* path;
        const char* quotedBase;
    };
    const Case cases[] = {
        {"https://user:secret@portal.example/?q=1#f", "../a.xml", "https://user:***@portal.example/"},
        {"http://h/index.html?q=1#f", "../a", "http://h/"},
        {"http://h", "../a", "http://h/"},
    };
    for (const auto& c : cases) {
        hostShows(c.host);
        DebugCapture out;
        try {
            absoluteURI(std::string(c.path));
            ADD_FAILURE() << "resolved " << c.host;
        } catch (const URIError& e) {
            EXPECT_EQ(e.what(), std::string("Can not navigate to parent directory \"") + c.path +
                                    "\"\nwhen there is no parent \"" + c.quotedBase + "\"");
        }
        EXPECT_FALSE(out.contains("return uri"));
        for (const auto& line : out.lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }

    DebugCapture out;
    platform::EventDispatcher d;
    bool later = false;
    d.on("go", [](platform::Event&) { Utils::instance().getAbsoluteURI(std::string("../x")); });
    d.on("go", [&](platform::Event&) { later = true; });
    platform::Event go("go");
    EXPECT_NO_THROW(d.dispatchEvent(go));
    EXPECT_TRUE(later);
    EXPECT_TRUE(out.contains("Can not navigate to parent directory"));
}

TEST_F(AbsoluteURI, PasswordsAreMaskedInTheDebugOutputButKeptInResults) {
    hostShows("ftp://u:pw@files.example/d/");
    DebugCapture out;
    EXPECT_EQ(absoluteURI(std::string("x//a:b@c/"), Value()), Text("ftp://u:pw@files.example/d/x//a:b@c/"));
    for (const auto& line : out.lines()) {
        EXPECT_EQ(line.find(":pw@"), std::string::npos) << line;
        EXPECT_EQ(line.find(":b@"), std::string::npos) << line;
    }
    EXPECT_TRUE(out.contains("ftp://u:***@files.example/d/"));
    EXPECT_EQ(maskPasswords("s://u:@h/ and //h:80/x"), "s://u:@h/ and //h:80/x");
}

// Other code may replace the function; Utils and callers with the path alone then reach the new one.
TEST_F(AbsoluteURI, TheFunctionCanBeReplaced) {
    AbsoluteURIFunction original = absoluteURI;
    absoluteURI = [](const Text& path, const Value& base) {
        return Text("[" + convert::textOrNull(path) + "|" + convert::toText(base) + "]");
    };
    EXPECT_EQ(Utils::instance().getAbsoluteURI(std::string("a")), Text("[a|null]"));
    EXPECT_EQ(absoluteURI(std::string("b"), Value("x")), Text("[b|x]"));
    absoluteURI = original;
    hostShows("http://h/d/");
    EXPECT_EQ(absoluteURI(std::string("a.xml")), Text("http://h/d/a.xml"));
}

TEST(Utils, ConstructorRefusesOutsideCallers) {
    EXPECT_EQ(&Utils::instance(), &Utils::instance());
    try {
        Utils outsider(nullptr);
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Singelton!");
    }
}

// Parsing and rebuilding: each text's parts and the text built back from them. (A one-letter
// scheme would be read as a drive letter, so the cases use two.)
TEST(Uri, ParseCases) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* userinfo;
        const char* host;
        int port;
        const char* path;
        const char* query;
        const char* fragment;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"http://u:p@h.example:81/p/a?x=1&y#top", "http", "u:p", "h.example", 81, "/p/a", "x=1&y", "top",
         "http://u:p@h.example:81/p/a?x=1&y#top"},
        {"sc://h:8a/x", "sc", "", "h:8a", -1, "/x", "", "", "sc://h:8a/x"},
        {"sc://h:/x", "sc", "", "h", -1, "/x", "", "", "sc://h/x"},
        {"sc://h:80:90/", "sc", "", "h", 80, "/", "", "", "sc://h:80/"},
        {"sc://h:0/", "sc", "", "h", 0, "/", "", "", "sc://h:0/"},
        {"sc://u@h/", "sc", "u:", "h", -1, "/", "", "", "sc://u:@h/"},
        {"sc://:p@h/", "sc", "", "h", -1, "/", "", "", "sc://h/"},
        {"sc://a@b@c/x", "sc", "a:", "b", -1, "/x", "", "", "sc://a:@b/x"},
        {"sc://h/x?#", "sc", "", "h", -1, "/x", "", "", "sc://h/x"},
        {"//h:80/x", "", "", "h", 80, "/x", "", "", "//h:80/x"},
        {"C:\\games\\a.swf", "file", "", "", -1, "/C:/games/a.swf", "", "", "file:///C:/games/a.swf"},
        {"C:x", "", "", "", -1, "", "", "", ""},
        {"ab:c", "ab", "", "", -1, "c", "", "", "ab:c"},
        {"a:b", "", "", "", -1, "", "", "", ""},
        {"//srv//x?y#z", "file", "", "", -1, "/srv//x?y#z", "", "", "file:///srv//x?y#z"},
        {"/p/a?y#z", "file", "", "", -1, "/p/a?y#z", "", "", "file:///p/a?y#z"},
        {"\\\\server", "file", "", "server", -1, "", "", "", "file://server"},
        {"\\\\server\\share\\f.txt", "file", "", "server", -1, "/share/f.txt", "", "",
         "file://server/share/f.txt"},
        {"images/a.png", "", "", "", -1, "", "", "", ""},
        {"", "", "", "", -1, "", "", "", ""},
        {"sc://h:99999999999999999999/", "sc", "", "h", 1661992959, "/", "", "", "sc://h:1661992959/"},
    };
    for (const auto& c : cases) {
        uri u(c.text);
        EXPECT_EQ(u.source(), c.text);
        EXPECT_EQ(u.scheme(), c.scheme) << c.text;
        EXPECT_EQ(u.userinfo(), c.userinfo) << c.text;
        EXPECT_EQ(u.host(), c.host) << c.text;
        EXPECT_EQ(u.port(), c.port) << c.text;
        EXPECT_EQ(u.path(), c.path) << c.text;
        EXPECT_EQ(u.query(), c.query) << c.text;
        EXPECT_EQ(u.fragment(), c.fragment) << c.text;
        EXPECT_EQ(u.toString(), c.rebuilt) << c.text;
        EXPECT_EQ(u.valueOf(), c.rebuilt) << c.text;
    }
}

// A long address is split in one pass: no recursion per character.
TEST(Uri, LongAddressesParse) {
    std::string longPath = "http://h.example/" + std::string(1 << 20, 'a') + "?" + std::string(1 << 20, 'q');
    uri u(longPath);
    EXPECT_EQ(u.host(), "h.example");
    EXPECT_EQ(u.query().size(), size_t(1) << 20);
}
