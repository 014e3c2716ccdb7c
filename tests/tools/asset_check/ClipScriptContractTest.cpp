/*
 * Checks that the symbols named by clip scripts have as many frames as those scripts use, first in
 * the real art and then in a small library built in memory. Both tests turn scripts into
 * contracts, load them into a checker and read the problem lines it returns. The second test also
 * compares the computed frame need with a table, and reads the checker's notes for a symbol that
 * the library lacks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/clips/ClipScripts.h"
#include "tools/asset_check/AssetChecker.h"
#include "tools/asset_check/ClipScriptContract.h"

namespace {

using game::ClipScript;
using tools::AssetChecker;
using tools::ClipScriptContract;
using Start = ClipScript::Start;

AssetChecker checkerFor(const std::vector<ClipScript>& scripts) {
    AssetChecker checker;
    for (const auto& c : ClipScriptContract::make(scripts)) EXPECT_TRUE(checker.loadContract(c, "scripts"));
    return checker;
}

}  // namespace

// Every animated decoration of our art that carries a clip script has the frames its script names.
TEST(ClipScriptContract, TheArtHasTheFramesItsScriptsName) {
    auto library = AssetChecker::loadEditionLibrary(std::string(VANDROSK_SOURCE_DIR) + "/assets/library", "");
    auto problems = checkerFor(ClipScript::table()).check(*library, "", "");
    std::string all;
    for (const auto& p : problems) all += "  " + p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// A script needs its last random start, its loop-back frame and its pointer-off frames; a symbol
// with fewer frames is reported, one not drawn yet only noted.
TEST(ClipScriptContract, ASymbolShorterThanItsScriptIsReported) {
    struct Case {
        ClipScript script;
        int frames;  // of the symbol in the library; 0: not in it
        int needed;
        bool reported;
    };
    // The need is the highest frame the script names anywhere: Fix_LateStart can start at 121 and
    // loops back to 120, so it needs 121 and a symbol of 120 frames is one short.
    const std::vector<Case> cases = {
        {{"Fix_Loop", Start::Range, 1, 40, 40, {}}, 30, 40, true},
        {{"Fix_LateStart", Start::Range, 2, 121, 120, {}}, 120, 121, true},
        {{"Fix_Rounded", Start::Rounded, 0, 20, 25, {}}, 25, 25, false},
        {{"Fix_Bee", Start::Range, 1, 30, 30, {1, 30}}, 30, 30, false},
        {{"Fix_PastTheStarts", Start::Range, 1, 60, 61, {1}}, 61, 61, false},
        {{"Fix_PointerOnly", Start::None, 0, 0, 0, {1}}, 1, 1, false},
        {{"Fix_NotDrawn", Start::Range, 1, 40, 40, {}}, 0, 40, false},
    };
    std::string json = R"({"symbols": {)";
    bool first = true;
    std::vector<ClipScript> scripts;
    for (const auto& c : cases) {
        EXPECT_EQ(ClipScriptContract::framesNeeded(c.script), c.needed) << c.script.symbol;
        scripts.push_back(c.script);
        // The script is already in the list, so its contract still names the symbol while the
        // library lacks it; that must give a note and no problem.
        if (c.frames == 0) continue;
        json += (first ? "" : ",") +
                ("\"" + c.script.symbol + "\": {\"frames\": " + std::to_string(c.frames) +
                 ", \"children\": [{\"shape\": {\"rect\": [0, 0, 10, 10], \"fill\": \"#000000\"}}]}");
        first = false;
    }
    json += "}}";
    auto library = platform::SymbolLibrary::make();
    ASSERT_TRUE(library->loadText(json, "fixture"));
    auto checker = checkerFor(scripts);
    auto problems = checker.check(*library, "", "");
    for (const auto& c : cases) {
        // Lines are matched by symbol name alone, so no fixture name may be contained in another.
        bool hit = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.script.symbol) != std::string::npos;
        });
        EXPECT_EQ(hit, c.reported) << c.script.symbol;
    }
    auto notes = checker.notes(*library, "");
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& n) {
        return n.find("Fix_NotDrawn") != std::string::npos;
    }));
}
