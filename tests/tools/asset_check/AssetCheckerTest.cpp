/*
 * Tests the checker that compares an art and sound library with the contracts describing what must
 * be in it. A checker first loads its contracts, collecting faults in them in problems(); check()
 * then returns one line for each mismatch in a library, and notes() tells which contracts were
 * skipped. The cases run it on the real assets, on a deliberately broken fixture, on malformed
 * contracts and on a contract whose symbol arrives later.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/asset_check/AssetChecker.h"

namespace {

using tools::AssetChecker;

const std::string ROOT = VANDROSK_SOURCE_DIR;
const std::string FIXTURE = std::string(VANDROSK_TEST_FIXTURES) + "/asset_check";

// Puts the whole list into a failure message, one indented line per entry.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "  " + l + "\n";
    return s;
}

// The real library, for every edition, holds every name that the code and the content address.
TEST(AssetCheckerTest, TheLibraryHoldsEverythingTheCodeAddresses) {
    AssetChecker checker;
    ASSERT_TRUE(checker.loadContractFolder(ROOT + "/tools/contract")) << joined(checker.problems());
    // One checker serves all editions in turn, so the contracts are loaded only once.
    for (const auto& edition : AssetChecker::editions()) {
        auto library = AssetChecker::loadEditionLibrary(ROOT + "/assets/library", edition);
        auto missing = checker.check(*library, ROOT + "/assets/sounds", edition);
        EXPECT_TRUE(missing.empty()) << edition << ":\n" << joined(missing);
    }
}

// Each kind of fault in the broken fixture is reported once, in words that say what is wrong,
// and nothing that is right is reported.
TEST(AssetCheckerTest, ABrokenLibraryFailsWithAListOfWhatIsWrong) {
    AssetChecker checker;
    ASSERT_TRUE(checker.loadContractFolder(FIXTURE + "/contract")) << joined(checker.problems());
    auto library = platform::SymbolLibrary::make();
    // The result is not asserted, because trouble in this folder is intended and is expected below
    // as the "library: " line.
    library->loadFolder(FIXTURE + "/library");

    struct Case {
        const char* edition;
        std::vector<std::string> expected;
    };
    // Each entry is only the beginning of a report line, so endings such as the reason why
    // "Bad_Sound" fails are left open.
    const std::vector<std::string> common = {
        "library: " + FIXTURE +
            "/library/broken.json: symbol \"Panel\", child 7 (\"ghost\"): no symbol \"Nowhere\" in the "
            "library",
        "no symbol \"Screen_Missing\"",
        "no symbol \"Missing_Too\" (needed for btnBack)",
        "Panel: expand.btnSound: no frame label \"off\"",
        "Panel: expand.btnSound: plays by itself; it should stand still on frame 1 (\"stopped\")",
        "Panel: no child \"btnGone\" in expand",
        "Panel: caption: should be a text field",
        "Panel: progress: has 99 frames, needs exactly 100",
        "Panel: toggle.knob: should be one instance over all 2 frames of its parent, is on frames 1-1",
        "Hero: no child \"parts\" in character",
        "Hero: no frame \"throw\"",
        "Item_Off: should be drawn centred on its origin, its middle is at (40, 40)",
        "Item_Huge: is 200 x 100, should fit in 100 x 100",
        "sound \"Bad_Sound\": ",
        "no sound \"Missing_Sound\" in ",
    };
    // The sponsor edition must show all the common faults plus two of its own, 17 lines instead of
    // 15.
    std::vector<std::string> sponsor = common;
    sponsor.push_back("no symbol \"Screen_SponsorOnly\"");
    sponsor.push_back("Panel: btnDonate: must not be there in this edition");
    const std::vector<Case> cases = {{"", common}, {"sponsor_web", sponsor}};

    for (const auto& c : cases) {
        auto found = checker.check(*library, FIXTURE + "/sounds", c.edition);
        // An empty edition name begins with the terminating zero, so its lines are expected
        // without a tag; the others start with the name in brackets.
        std::string tag = *c.edition ? "[" + std::string(c.edition) + "] " : "";
        for (const auto& want : c.expected) {
            bool hit = std::any_of(found.begin(), found.end(),
                                   [&](const std::string& line) { return line.rfind(tag + want, 0) == 0; });
            EXPECT_TRUE(hit) << "missing from the report: " << want << "\nreport:\n" << joined(found);
        }
        // The loop above finds only missing lines. Comparing the counts catches the opposite, a
        // report with lines nobody expects.
        EXPECT_EQ(found.size(), c.expected.size()) << joined(found);
    }
}

TEST(AssetCheckerTest, MalformedContractsAreRefusedWithTheirFileNamed) {
    // All of these are valid JSON and wrong only in shape. Misspelt keys such as "lables" must be
    // refused, since a check skipped in silence would look like one that passed.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"[1, 2]", "not a JSON object"},
        {R"({"symbol": ["A"]})", "unknown key \"symbol\""},
        {R"({"children": {"symbol": "A"}})", "\"children\" should be a list"},
        {R"({"children": [{"path": "a.b"}]})", "entries need a \"symbol\""},
        {R"({"children": [{"symbol": "A", "lables": ["x"]}]})", "unknown check \"lables\""},
        {R"({"children": [{"symbol": "A", "frames": "two"}]})", "malformed check"},
        {R"({"sounds": [3]})", "entries are names"},
    };
    for (const auto& [text, why] : cases) {
        // A fresh checker for each text, so that the single problem counted below belongs to this
        // one.
        AssetChecker checker;
        EXPECT_FALSE(checker.loadContract(nlohmann::json::parse(text), "area.json")) << text;
        // Must stop the test on failure, because the lines below read the first problem.
        ASSERT_EQ(checker.problems().size(), 1u) << text;
        EXPECT_EQ(checker.problems()[0].rfind("area.json: ", 0), 0u) << checker.problems()[0];
        EXPECT_NE(checker.problems()[0].find(why), std::string::npos) << checker.problems()[0];
    }
}

// A contract that waits for a symbol not drawn yet is skipped with a note, and applies once the
// symbol exists.
TEST(AssetCheckerTest, AContractWaitsForItsWhenSymbol) {
    // The contract is loaded once and never again, so the change in results below comes from the
    // library alone.
    AssetChecker checker;
    ASSERT_TRUE(checker.loadContract(
        nlohmann::json::parse(
            R"({"when": "Scene_Later", "children": [{"symbol": "Scene_Later", "path": "door"}]})"),
        "later.json"));
    auto library = platform::SymbolLibrary::make();
    // Without "Scene_Later" the missing "door" is not reported, and one note stands in for the
    // skipped contract.
    EXPECT_TRUE(checker.check(*library, FIXTURE + "/sounds", "").empty());
    EXPECT_EQ(checker.notes(*library, "").size(), 1u);

    // The symbol now exists but has no children, so the waiting contract applies and finds its
    // "door" missing.
    library->loadText(R"({"symbols": {"Scene_Later": {"children": []}}})", "later-art.json");
    auto found = checker.check(*library, FIXTURE + "/sounds", "");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "Scene_Later: no child \"door\"");
    // The note goes away as soon as the contract is really checked.
    EXPECT_TRUE(checker.notes(*library, "").empty());
}

}  // namespace
