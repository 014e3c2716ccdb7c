#include <gtest/gtest.h>

#include <algorithm>

#include "engine/rules/Enumerations.h"
#include "game/content/Notation.h"
#include "tools/asset_check/AssetChecker.h"
#include "tools/asset_check/ContentContract.h"

namespace {

using tools::AssetChecker;
using tools::ContentContract;
namespace c = game::content;

const std::string ROOT = VANDROSK_SOURCE_DIR;
const std::string FIXTURES = VANDROSK_TEST_FIXTURES;

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "  " + l + "\n";
    return s;
}

AssetChecker checkerFor(const std::vector<nlohmann::json>& contracts) {
    AssetChecker checker;
    for (const auto& contract : contracts)
        EXPECT_TRUE(checker.loadContract(contract, "content")) << contract.dump();
    return checker;
}

}  // namespace

// The real art holds every clip, label, frame, standing point, sound and item picture that the
// real content tables name, in the scenes drawn so far (the stand-ins for their exits).
TEST(ContentContract, TheArtHoldsWhatTheContentTablesName) {
    auto library = AssetChecker::loadEditionLibrary(ROOT + "/assets/library", "");
    game::ContentTables tables;
    auto contracts = ContentContract::make(tables, ContentContract::scenesOfTheGame(),
                                           ContentContract::standInsOf(*library));
    ASSERT_EQ(contracts.size(), 13u);  // one per scene and one for the whole game
    // Spot check that the rules' needs are in: the inn sign's grow stretch and its egg's second point.
    auto inn = std::find_if(contracts.begin(), contracts.end(),
                            [](auto& j) { return j.value("when", "") == "Scene_Inn"; });
    ASSERT_NE(inn, contracts.end());
    std::string text = inn->dump();
    for (const char* want : {"growBeansFinish", "thud3", "decor_Sign.item_ChickenEgg.standingPoint2",
                             "character_Popcorn.parts.moustache", "putOnMoustache"})
        EXPECT_NE(text.find(want), std::string::npos) << want;

    auto problems = checkerFor(contracts).check(*library, ROOT + "/assets/sounds", "");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Each kind of fault between the tables and a scene's art is reported once; a stand-in scene is
// asked for its exits and nothing else.
TEST(ContentContract, EachFaultIsReportedAndStandInsOnlyNeedTheirExits) {
    using engine::SceneID;
    const std::string ME = engine::CharacterName::MAIN_CHARACTER;
    game::ContentTables tables;
    tables.pickUpItemInteractions.clear();
    tables.sceneItemData.clear();
    tables.voidItems.clear();
    tables.interactiveItemData = {
        c::object(SceneID::INN, "Door", "Exit", c::EXIT, "exit1")
            .byDefault({c::exitTo(SceneID::FOREST, "Back")}),
        c::object(SceneID::INN, "Ghost", "Ghost", c::STANDARD, "nowhere").byDefault({c::says(ME, "Boo.")}),
        c::object(SceneID::INN, "Sign", "Sign", c::STANDARD, "sign")
            .byDefault({c::animateSelf("grow", "grown"), c::animateSelf(1, 40), c::standingPoint("Sign", 2),
                        c::sound("Missing_Sound")}),
        c::object(SceneID::INN, "Egg", "Egg", c::STANDARD, "sign.egg")
            .byDefault({c::pickUp("Item_Nowhere", "Egg")}),
        c::object(SceneID::INN, "Bob", "Bob", c::CHARACTER, "bob").byDefault({c::talk("Bob", "shouting")}),
        c::object(SceneID::FOREST, "Back", "Exit", c::EXIT, "back")
            .byDefault({c::exitTo(SceneID::INN, "Door")}),
        c::object(SceneID::FOREST, "Tree", "Tree", c::STANDARD, "tree").byDefault({c::says(ME, "A tree.")}),
    };
    // Another scene's character of the same instance name keeps its parts one level deeper.
    tables.sceneItemData = {
        c::plain(SceneID::FOREST, "BobAnims", "Bob", "bob.character.parts", c::CHARACTER)};
    // A use in the drawn scene that re-binds an object of the stand-in: its clip is looked for there.
    tables.pickUpItemInteractions = {
        c::use("Apple", "Bob", c::WALKS, {c::updateItemClip("tree.top", "Tree")})};
    auto library = platform::SymbolLibrary::make();
    library->loadFile(FIXTURES + "/content_contract/scenes.json");
    auto contracts = ContentContract::make(
        tables, {{SceneID::INN, "Scene_Fixture"}, {SceneID::FOREST, "Scene_FixtureStandIn"}},
        ContentContract::standInsOf(*library));
    auto found = checkerFor(contracts).check(*library, FIXTURES + "/asset_check/sounds", "");

    const std::vector<std::string> expected = {
        "Scene_Fixture: no child \"nowhere\"",
        "Scene_Fixture: sign: no frame label \"grown\"",
        "Scene_Fixture: sign: has 30 frames, needs at least 40",
        "Scene_Fixture: no child \"standingPoint2\" in sign",
        "Scene_Fixture: sign.egg: should be one instance over all 30 frames of its parent, is on frames 1-10",
        "Scene_Fixture: bob.parts: no frame label \"talking\"",
        "Scene_Fixture: bob.parts: no frame label \"shouting\"",
        "no symbol \"Item_Nowhere\"",
        "no sound \"Missing_Sound\"",
    };
    for (const auto& want : expected) {
        bool hit = std::any_of(found.begin(), found.end(),
                               [&](const std::string& l) { return l.rfind(want, 0) == 0; });
        EXPECT_TRUE(hit) << "missing from the report: " << want << "\nreport:\n" << joined(found);
    }
    EXPECT_EQ(found.size(), expected.size()) << joined(found);
}
