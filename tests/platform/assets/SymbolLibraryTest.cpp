/*
 * Loads symbol libraries from JSON, given as text or as folders, and checks the instances, reports
 * and limits that come out. Once a library is filled, create() builds a new clip per call, while
 * problems() and the debug output carry what was wrong. With Reading::WhenNeeded the folder load
 * only outlines the files, and the first create() of one of a file's symbols reads it, so the
 * order of calls decides when a fault is reported. The last test covers ClassRegistry, which makes
 * objects by name and type.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>

#include "platform/assets/ClassRegistry.h"
#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/DebugOutput.h"
#include "tests/support/FixtureLibrary.h"
#include "tests/support/MissingPath.h"

using namespace platform;

namespace {

const std::string FIXTURES = std::string(VANDROSK_TEST_FIXTURES) + "/library";

// A folder of this test process's own data folder (set up by the test main), made empty.
std::string ownFolder(const std::string& name) {
    const char* home = std::getenv("XDG_DATA_HOME");
    const std::string folder = std::string(home ? home : "/tmp") + "/" + name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TEST(SymbolLibrary, LoadsTheFixtureFolderAndMakesFreshInstances) {
    auto lib = SymbolLibrary::make();
    ASSERT_TRUE(lib->loadFolder(FIXTURES)) << (lib->problems().empty() ? "" : lib->problems()[0]);
    EXPECT_EQ(lib->frameRate(), 24);
    EXPECT_EQ(lib->folder(), FIXTURES);
    EXPECT_TRUE(lib->has("Walker"));
    EXPECT_TRUE(lib->has("Corner_Disc"));  // from the second file

    auto a = lib->create("Walker");
    auto b = lib->create("Walker");
    EXPECT_NE(a, b);
    EXPECT_NE(a->getChildByName("badge"), b->getChildByName("badge"));
    EXPECT_TRUE(a->isPlaying());

    auto button = lib->create("Button_Ok");
    // With mouseChildren off, a hit on a child counts for the button itself, which the targetAt
    // checks below rely on.
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_TRUE(button->buttonMode());
    EXPECT_FALSE(button->isPlaying()) << "marked as standing still";
    auto caption = button->getChild<TextField>("caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "OK");
    EXPECT_EQ(caption->textColor(), 0xFFFFFFu);
    EXPECT_TRUE(caption->bold());
    EXPECT_DOUBLE_EQ(caption->boxWidth(), 40);
    // A press on the caption targets the button.
    auto stage = std::make_shared<Stage>();
    stage->addChild(button);
    EXPECT_EQ(stage->targetAt(35, 10), button.get());
    EXPECT_EQ(stage->targetAt(5, 5), button.get());

    auto speech = lib->create("Speech")->getChild<TextField>("speechText");
    ASSERT_TRUE(speech);
    EXPECT_TRUE(speech->wordWrap());
    EXPECT_DOUBLE_EQ(speech->x(), 10);
}

// Every geometry of the format, tested by a point inside and one outside its drawn shape.
TEST(SymbolLibrary, ShapeGeometriesDrawWhatTheySay) {
    struct Case {
        const char* geometry;
        Point inside, outside;
    };
    // Several outside points lie within the drawing's box, so a mere box test would fail here. (1,
    // 1) falls in the rounded corner; (58, 58) is 11.3 from the circle's centre with radius 10;
    // (60, 60) is past the triangle's edge x + y = 100; (30, 30) is in the hole that the inner
    // path cuts. The curves stay short of their control points at y = 100: the Q path reaches y =
    // 50 and the C path y = 75, so 60 and 90 are outside.
    const Case cases[] = {
        {R"("rect": [10, 10, 20, 10])", {15, 15}, {35, 15}},
        {R"("roundRect": [0, 0, 40, 40, 10])", {20, 20}, {1, 1}},
        {R"("circle": [50, 50, 10])", {55, 55}, {58, 58}},
        {R"("ellipse": [50, 50, 20, 5])", {68, 50}, {50, 57}},
        {R"("polygon": [0, 0, 100, 0, 0, 100])", {10, 10}, {60, 60}},
        {R"("path": "M 0 0 H 60 V 60 H 0 Z M 20 20 h 20 v 20 h -20 z")", {10, 10}, {30, 30}},
        {R"("path": "M 0 0 Q 50 100 100 0 Z")", {50, 30}, {50, 60}},
        {R"("path": "M0,0 C 0,100 100,100 100,0 z")", {50, 50}, {50, 90}},
    };
    for (const auto& c : cases) {
        auto lib = SymbolLibrary::make();
        // The fill is needed: a shape with nothing to paint it is reported as drawing nothing, and
        // loadText would return false.
        std::string text = std::string(R"({"symbols": {"S": {"children": [{"name": "s", "shape": {)") +
                           c.geometry + R"(, "fill": "#123456"}}]}}})";
        ASSERT_TRUE(lib->loadText(text, "inline.json")) << c.geometry;
        auto s = lib->create("S")->getChild<Shape>("s");
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->hitTestPoint(c.inside.x, c.inside.y, true)) << c.geometry;
        EXPECT_FALSE(s->hitTestPoint(c.outside.x, c.outside.y, true)) << c.geometry;
    }
}

// Walkable ground as the engine tests it: the polygons of a hidden map inside a scaled scene,
// by their drawn shape (holes included) at stage points; taps never pick them.
TEST(SymbolLibrary, HiddenWalkMapStillAnswersShapeTests) {
    auto lib = fixtureLibrary();
    auto stage = std::make_shared<Stage>();
    auto scene = std::make_shared<Container>();
    // A point of the scene shows on the stage at 100 + 2 * x, 2 * y, so stage (150, 50) is (25,
    // 25) in the scene.
    scene->setPosition(100, 0);
    scene->setScale(2);
    auto map = lib->create("Walk_Map");
    map->setVisible(false);
    scene->addChild(map);
    stage->addChild(scene);
    auto poly1 = map->getChildByName("poly1");
    auto ring = map->getChildByName("ring");
    struct Case {
        double x, y;  // stage pixels
        bool poly1Shape, poly1Box, ringShape;
    };
    const Case cases[] = {
        {110, 10, true, true, true},     // scene (5, 5)
        {150, 50, true, true, false},    // (25, 25): in the ring's hole
        {250, 150, false, true, false},  // (75, 75): past the triangle's edge
        {320, 50, false, false, false},  // (110, 25)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(poly1->hitTestPoint(c.x, c.y, true), c.poly1Shape) << c.x << "," << c.y;
        EXPECT_EQ(poly1->hitTestPoint(c.x, c.y, false), c.poly1Box) << c.x << "," << c.y;
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.ringShape) << c.x << "," << c.y;
        // The map is invisible, so a tap falls through to the stage even where the shape tests
        // above hit.
        EXPECT_EQ(stage->targetAt(c.x, c.y), stage.get());
    }
}

// A missing symbol: reported once, an empty clip, never a crash; nested ones too.
TEST(SymbolLibrary, MissingSymbolGivesAnEmptyClipAndOneReport) {
    DebugCapture debug;
    // What has been reported once is remembered beyond this library, so an earlier test could
    // otherwise have used up the report counted below.
    DebugOutput::forgetReported();
    auto lib = SymbolLibrary::make();
    ASSERT_TRUE(lib->loadText(R"({"symbols": {
        "Holds_Missing": {"children": [{"name": "ghost", "symbol": "No_Such_Symbol"}]},
        "Holds_Itself": {"children": [{"name": "inner", "symbol": "Holds_Itself"}]}}})",
                              "inline.json"));
    auto a = lib->create("Nowhere");
    auto b = lib->create("Nowhere");
    ASSERT_TRUE(a);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(a->totalFrames(), 1);
    int reports = 0;
    for (const auto& l : debug.lines()) reports += l.find("\"Nowhere\"") != std::string::npos;
    EXPECT_EQ(reports, 1);

    auto holder = lib->create("Holds_Missing");
    ASSERT_TRUE(holder->getChild<Clip>("ghost"));
    EXPECT_TRUE(debug.contains("No_Such_Symbol"));
    // An unknown symbol name doesn't fail the load, as loadText returned true above;
    // checkReferences() is the call that finds it.
    EXPECT_FALSE(lib->checkReferences());

    auto loop = lib->create("Holds_Itself");
    ASSERT_TRUE(loop->getChild<Clip>("inner"));
    // The recursion is cut at the first repeat: the inner clip exists but is left empty.
    EXPECT_EQ(loop->getChild<Clip>("inner")->numChildren(), 0);
    EXPECT_TRUE(debug.contains("contains itself"));
}

// Broken files: a clear message naming the file and the place; what is sound still loads.
TEST(SymbolLibrary, BrokenFilesAreReportedWithFileAndPlace) {
    struct Case {
        std::string text;
        std::vector<const char*> expected;  // fragments of one report line
        const char* stillLoads;             // a symbol that must load anyway, or null
    };
    // A million brackets each way, against a limit of 64: a reader that called itself once per
    // level could run out of stack here.
    const std::size_t deep = 1000000;
    const Case cases[] = {
        {"{\n  \"symbols\": {\n    \"A\": {\"frames\": 2,,}\n  }\n}",
         {"broken.json", "line 3", "not valid JSON"},
         nullptr},
        {R"({"symbols": {"A": {"frames": "two"}, "B": {}}})",
         {"broken.json", "symbol \"A\"", "\"frames\" must be a number"},
         "B"},
        {R"({"symbols": {"A": {"children": [{"name": "x", "shape": {"rect": [1, 2, 3]}}]}}})",
         {"symbol \"A\", child 1 (\"x\")", "\"rect\" needs a list of 4 numbers"},
         "A"},
        {R"({"symbols": {"A": {"children": [{}, {"shap": {}}]}}})", {"child 2", "unknown key \"shap\""}, "A"},
        {R"({"symbols": {"A": {"children": [{"shape": {"path": "M 0 0 L 5", "fill": "#fff"}}]}}})",
         {"child 1", "\"L\" needs x y", "character"},
         "A"},
        {R"({"symbols": {"A": {"children": [{"shape": [{"circle": [0, 0, 5]}]}]}}})",
         {"item 1", "draws nothing"},
         "A"},
        {R"({"symbols": {"A": {"children": [{"text": "hi", "textColor": "blue"}]}}})",
         {"\"textColor\" must be a colour"},
         "A"},
        {R"({"symbols": {"A": {"frames": 2, "children": [{"frames": [1, 5]}]}}})",
         {"uses frame 5 but has only 2"},
         "A"},
        {R"({"symbols": {"A": {"labels": {"idle": 0}}}})", {"label \"idle\" needs a frame number"}, "A"},
        {R"({"symbols": {"A": {}, "A": {"frames": 3}}})", {"key \"A\" appears twice"}, "A"},
        {R"([1, 2])", {"broken.json", "one object"}, nullptr},
        {R"({"symbols": {"A": {"frames": 2, "nest": )" + std::string(deep, '[') + std::string(deep, ']') +
             R"(, "button": true}}})",
         {"broken.json", "lists and objects are nested more than 64 deep"},
         nullptr},
    };
    const std::string outlined = ownFolder("outlined");
    for (const auto& c : cases) {
        // Read at once, and read when needed: the same reports, once every symbol has been made.
        for (bool whenNeeded : {false, true}) {
            DebugCapture debug;
            auto lib = SymbolLibrary::make();
            if (whenNeeded) {
                // The temporary stream is destroyed at the end of the statement, so the file is
                // closed and complete before loadFolder opens it. Each case overwrites the same
                // file, which keeps the folder at one library.
                std::ofstream(outlined + "/broken.json") << c.text;
                // The result isn't checked, since a fault inside a symbol may not be known yet;
                // making the symbols in the next line brings out the rest.
                lib->loadFolder(outlined, SymbolLibrary::Reading::WhenNeeded);
                for (const auto& name : lib->symbolNames()) lib->create(name);
            } else {
                EXPECT_FALSE(lib->loadText(c.text, "broken.json")) << c.text.substr(0, 200);
            }
            bool found = false;
            for (const auto& line : lib->problems()) {
                // The report has to begin with the source: the full path when read from a folder,
                // the given name when read from text. The fragments must then all stand in this
                // same line, so that pieces of different reports can't add up to a match.
                bool all = line.find(whenNeeded ? outlined + "/broken.json: " : "broken.json: ") == 0;
                for (const char* f : c.expected) all = all && line.find(f) != std::string::npos;
                found = found || all;
            }
            EXPECT_TRUE(found) << c.text.substr(0, 200) << (whenNeeded ? "\nread when needed" : "")
                               << "\nfirst report: "
                               << (lib->problems().empty() ? "none" : lib->problems()[0]);
            EXPECT_EQ(debug.lines().size(), lib->problems().size())
                << "every report reaches the debug output";
            if (c.stillLoads) {
                EXPECT_TRUE(lib->has(c.stillLoads)) << c.text.substr(0, 200);
            }
        }
    }

    // Across files: the first definition counts.
    auto lib = SymbolLibrary::make();
    DebugCapture debug;
    lib->loadText(R"({"symbols": {"A": {"frames": 2}}})", "one.json");
    // Returns false for the duplicate, yet the library stays usable and "A" keeps the 2 frames of
    // one.json.
    EXPECT_FALSE(lib->loadText(R"({"symbols": {"A": {"frames": 3}}})", "two.json"));
    EXPECT_TRUE(debug.contains("two.json: symbol \"A\": already defined in one.json"));
    EXPECT_EQ(lib->create("A")->totalFrames(), 2);
    EXPECT_FALSE(lib->loadFile(test_support::missingPath("library.json")));
    EXPECT_FALSE(lib->loadFolder(test_support::missingPath("")));

    // A folder that stands where a library file should: said, and the files beside it still load.
    const std::string folder = test_support::missingPath("library");
    std::filesystem::create_directories(folder + "/scenes.json");
    std::ofstream(folder + "/hud.json") << R"({"symbols": {"Hud": {}}})";
    auto beside = SymbolLibrary::make();
    EXPECT_FALSE(beside->loadFolder(folder));
    EXPECT_TRUE(debug.contains("scenes.json: not a file"));
    EXPECT_TRUE(beside->has("Hud"));
}

namespace {
// What a person could tell apart in an instance: its kind, name, place, frames, text and children.
std::string outline(const DisplayObject& o) {
    std::string s = typeid(o).name();
    s += " " + o.name() + " " + std::to_string(o.x()) + "," + std::to_string(o.y()) + " " +
         std::to_string(o.scaleX()) + " " + std::to_string(o.alpha()) + (o.visible() ? "" : " hidden");
    if (auto* c = dynamic_cast<const Clip*>(&o)) s += " frames " + std::to_string(c->totalFrames());
    if (auto* t = dynamic_cast<const TextField*>(&o)) s += " \"" + t->text() + "\"";
    if (auto* c = dynamic_cast<const Container*>(&o)) {
        s += " [";
        for (const auto& child : c->children()) s += outline(*child) + "; ";
        s += "]";
    }
    return s;
}
}  // namespace

// The game's art read when needed gives the same symbols and the same instances as read at once;
// a file is only read when one of its symbols is first made, and only once.
TEST(SymbolLibrary, ReadingWhenNeededMakesWhatReadingAtOnceMakes) {
    const std::string art = std::string(VANDROSK_SOURCE_DIR) + "/assets/library";
    auto now = SymbolLibrary::make(), later = SymbolLibrary::make();
    EXPECT_TRUE(now->loadFolder(art));
    EXPECT_TRUE(later->loadFolder(art, SymbolLibrary::Reading::WhenNeeded));
    EXPECT_EQ(later->frameRate(), now->frameRate());
    // Asserted before the loop, which looks up the names of one library in the other; a name
    // missing there would only yield an empty clip.
    ASSERT_EQ(later->symbolNames(), now->symbolNames());
    for (const auto& name : now->symbolNames())
        ASSERT_EQ(outline(*later->create(name)), outline(*now->create(name))) << name;
    // Compared only after the loop, since making the symbols is what has read the files of later.
    EXPECT_EQ(later->problems(), now->problems());

    // A fault inside a symbol is found when its file is read, which its first instance does.
    const std::string folder = ownFolder("when-needed");
    // The three files depend on each other: a.json has a faulty "Logo" beside a good "Title";
    // b.json repeats "Title", holds a "Scene" that needs "Prop" from c.json, and a "Huge" over the
    // limit; c.json gives "Prop" twice.
    std::ofstream(folder + "/a.json") << R"({"symbols": {"Title": {}, "Logo": {"frames": "two"}}})";
    std::ofstream(folder + "/b.json") << R"({"symbols": {"Scene": {"children": [{"symbol": "Prop"}]},
        "Title": {}, "Huge": {"frames": 1e12}}})";
    std::ofstream(folder + "/c.json") << R"({"symbols": {"Prop": {"frames": 3}, "Prop": {"frames": 4}}})";
    DebugCapture debug;
    auto lib = SymbolLibrary::make();
    // Already false, as repeated names can be seen without reading what the symbols hold; the two
    // faults in "frames" are not reported yet.
    EXPECT_FALSE(lib->loadFolder(folder, SymbolLibrary::Reading::WhenNeeded));
    // Said at once: what the outline shows.
    EXPECT_TRUE(debug.contains("b.json: symbol \"Title\": already defined in " + folder + "/a.json"));
    EXPECT_TRUE(debug.contains("c.json: key \"Prop\" appears twice"));
    EXPECT_FALSE(debug.contains("\"frames\""));
    // Still listed, since its value hasn't been read; reading b.json removes it below.
    EXPECT_TRUE(lib->has("Huge"));
    // Reads a.json as a whole, so the fault in "Logo" comes up although only "Title" was asked
    // for, and b.json stays unread.
    lib->create("Title");
    EXPECT_TRUE(debug.contains("a.json: symbol \"Logo\": \"frames\" must be a number"));
    EXPECT_FALSE(debug.contains("b.json: symbol \"Huge\""));
    auto scene = lib->create("Scene");
    EXPECT_TRUE(debug.contains("b.json: symbol \"Huge\": \"frames\" 1000000000000 is beyond"));
    EXPECT_FALSE(lib->has("Huge"));
    EXPECT_EQ(lib->create("Huge")->totalFrames(), 1);
    ASSERT_EQ(scene->children().size(), 1u);
    auto prop = std::dynamic_pointer_cast<Clip>(scene->children()[0]);
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->totalFrames(), 4) << "the last of a key given twice counts";
    // a.json has been read for "Title", so this must not report the fault a second time.
    lib->create("Logo");
    int logo = 0;
    for (const auto& l : debug.lines()) logo += l.find("\"Logo\"") != std::string::npos;
    EXPECT_EQ(logo, 1) << "each file is read once";
}

// Numbers that size the game's work or memory are held to limits that the art stays well within:
// beyond one, the symbol is reported with the limit and left out, as a missing one is.
TEST(SymbolLibrary, NumbersBeyondTheGamesLimitsLeaveTheSymbolOut) {
    std::string children = "[";
    for (int i = 0; i < 2001; ++i) children += i ? ",{}" : "{}";
    children += "]";
    struct Case {
        std::string symbol;
        const char* fragment;  // of the report
    };
    // 2147483647 is the largest 32-bit int, where adding one would overflow, and 99999999999
    // doesn't fit at all. The case with eleven children keeps within the limit of 10000 frames,
    // but 11 children times 10000 frames make 110000 poses, which is what gets refused. A negative
    // height is held to a limit too. Where a fragment ends in a semicolon, that closes the number,
    // so a limit of 100000 wouldn't match.
    const Case cases[] = {
        {R"({"frames": 1e12})", "\"frames\" 1000000000000 is beyond the limit of 10000;"},
        {R"({"frames": 2147483647})", "\"frames\" 2147483647"},
        {R"({"children": [{"frames": [1, 2147483647]}]})", "child 1: \"frames\""},
        {R"({"children": [{"frames": 1000000000000000}]})",
         "child 1: \"frames\" 1e+15 is beyond the limit of 10000"},
        {R"({"children": [{"keys": [{"frame": 2147483647, "x": 1}]}]})", "key 1: a key's \"frame\""},
        {R"({"children": [{"keys": [{"frame": 1e300}]}]})", "key 1: a key's \"frame\" 1e+300 is beyond"},
        {R"({"labels": {"end": 2147483647}})", "label \"end\"'s frame"},
        {R"({"labels": {"end": [2, 99999999999]}})", "label \"end\"'s frame"},
        {R"({"frames": 10000, "children": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})", "number of poses"},
        {"{\"children\": " + children + "}", "the number of children 2001"},
        {R"({"glow": {"blur": 1e6}})", "glow: \"blur\" 1000000 is beyond the limit of 255"},
        {R"({"children": [{"glow": {"blurX": 5000}}]})", "child 1, glow: \"blurX\""},
        {R"({"children": [{"glow": {"blurY": 300}}]})", "glow: \"blurY\""},
        {R"({"glow": {"strength": 1e9}})", "glow: \"strength\""},
        {"{\"children\": [{\"text\": \"" + std::string(10001, 'a') + "\"}]}", "the text's length 10001"},
        {R"({"children": [{"text": "hi", "size": 1e7}]})", "\"size\" 10000000 is beyond the limit of 1000;"},
        {R"({"children": [{"text": "hi", "width": 1e9}]})", "\"width\""},
        {R"({"children": [{"text": "hi", "height": -1e9}]})", "\"height\""},
    };
    for (const auto& c : cases) {
        DebugCapture debug;
        // The cases share the name "Big", so what one reported must not count as already said for
        // the next.
        DebugOutput::forgetReported();
        auto lib = SymbolLibrary::make();
        // "Fine" sits exactly at the limit of 10000 frames and shares the file, so it shows both
        // that the limit is inclusive and that leaving "Big" out costs only that symbol.
        EXPECT_FALSE(lib->loadText(R"({"symbols": {"Big": )" + c.symbol + R"(, "Fine": {"frames": 10000}}})",
                                   "big.json"));
        EXPECT_TRUE(debug.contains("big.json: symbol \"Big\"")) << c.fragment;
        EXPECT_TRUE(debug.contains(c.fragment))
            << c.fragment << "\nfirst report: " << (lib->problems().empty() ? "none" : lib->problems()[0]);
        EXPECT_TRUE(debug.contains("the symbol is left out")) << c.fragment;
        EXPECT_FALSE(lib->has("Big")) << c.fragment;
        auto big = lib->create("Big");
        EXPECT_EQ(big->numChildren(), 0) << c.fragment;
        EXPECT_EQ(big->totalFrames(), 1) << c.fragment;
        EXPECT_EQ(lib->create("Fine")->totalFrames(), 10000) << "a symbol at the limit loads";
    }

    // A frame rate beyond the limit: said, and the one before it stays.
    DebugCapture debug;
    auto lib = SymbolLibrary::make();
    // Nothing set a rate before, so the 30 that stays is what a new library starts with. The
    // symbol in the file loads all the same.
    EXPECT_FALSE(lib->loadText(R"({"frameRate": 1e9, "symbols": {"A": {}}})", "fast.json"));
    EXPECT_TRUE(debug.contains("fast.json: \"frameRate\" 1000000000 is beyond the limit of 240; 30 stays"));
    EXPECT_EQ(lib->frameRate(), 30);
    EXPECT_TRUE(lib->has("A"));
}

TEST(ClassRegistry, FindsClassesByNameAndType) {
    struct Driver : Container {};
    ClassRegistry reg;
    reg.add<DisplayObject>("Main", [] { return std::make_shared<Driver>(); });
    reg.add<std::string>("info.AppDomainID", [] { return std::make_shared<std::string>("ID"); });
    auto main = reg.create<DisplayObject>("Main");
    EXPECT_TRUE(std::dynamic_pointer_cast<Driver>(main));
    // main is still held, so the second object can't have been given the same address.
    EXPECT_NE(reg.create<DisplayObject>("Main"), main) << "a fresh instance each time";
    EXPECT_EQ(*reg.create<std::string>("info.AppDomainID"), "ID");
    // The type is part of the lookup: a known name asked for as another type gives null, like an
    // unknown name.
    EXPECT_EQ(reg.create<std::string>("Main"), nullptr) << "asked as another type";
    EXPECT_EQ(reg.create<DisplayObject>("Missing"), nullptr);
}
