#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Container.h"
#include "platform/display/Font.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/DebugOutput.h"

using namespace platform;

namespace {

std::vector<std::string> lineTexts(const TextField& f) {
    std::vector<std::string> out;
    for (const auto& l : f.layout().lines) out.push_back(l.text);
    return out;
}

}  // namespace

// Widths agree with what a browser's canvas measures for DejaVu Sans at 72 px (kerning applied),
// so line breaks come out the same on the web.
TEST(TextField, MeasuresLikeTheBrowser) {
    const std::pair<const char*, double> cases[] = {{"Hello", 182.50},
                                                    {"Label 12: score 345", 709.66},
                                                    {"The quick brown fox jumps over the lazy dog", 1619.40}};
    for (auto [text, width] : cases) {
        TextField f;
        f.setSize(72);
        f.setBoxSize(5000, 100);
        f.setText(text);
        EXPECT_NEAR(f.textWidth(), width, 0.01) << text;
        EXPECT_NEAR(f.textHeight(), 72 * 1.164, 0.1) << "one line of ascent plus descent";
    }
    TextField bold;
    bold.setSize(72);
    bold.setBoxSize(5000, 100);
    bold.setText("Hello");
    bold.setBold(true);
    EXPECT_GT(bold.textWidth(), 182.5);
}

TEST(TextField, WrapsAtSpacesAndBreaksLines) {
    struct Case {
        const char* text;
        double box;
        bool wrap, multiline;
        std::vector<std::string> lines;
    };
    // At 20 px "aaaa" is 49.0 wide and a space 6.4: two words need 104.4 + the 4 px gutters.
    const Case cases[] = {
        {"aaaa aaaa aaaa", 109, true, false, {"aaaa aaaa", "aaaa"}},
        {"aaaa aaaa aaaa", 108, true, false, {"aaaa", "aaaa", "aaaa"}},
        {"aaaa   aaaa", 60, true, false, {"aaaa", "aaaa"}},
        {"aaaaaaaaaa", 60, true, false, {"aaaa", "aaaa", "aa"}},
        {"aaaa aaaa aaaa", 60, false, false, {"aaaa aaaa aaaa"}},
        {"one\ntwo\r\nthree", 500, false, true, {"one", "two", "three"}},
        {"one\ntwo", 500, false, false, {"one two"}},
        {"one\n\nthree", 500, true, true, {"one", "", "three"}},
    };
    for (const auto& c : cases) {
        TextField f;
        f.setSize(20);
        f.setWordWrap(c.wrap);
        f.setMultiline(c.multiline);
        f.setBoxSize(c.box, 100);
        f.setText(c.text);
        EXPECT_EQ(lineTexts(f), c.lines) << c.text << " in " << c.box;
        EXPECT_NEAR(f.textHeight(), f.layout().lineHeight * c.lines.size(), 1e-9);
        for (const auto& l : f.layout().lines) EXPECT_LE(l.width, f.textWidth());
    }
}

// The bubble's way of sizing a field to its text: the text keeps its lines.
TEST(TextField, BoxSizedToTheTextKeepsItsLines) {
    auto f = std::make_shared<TextField>();
    f->setSize(16);
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setBoxSize(200, 40);
    f->setText("By the way, you can drag an item over to me and I will describe it for you.");
    auto before = lineTexts(*f);
    ASSERT_GT(before.size(), 1u);
    f->setWidth(f->textWidth() + 10);
    f->setHeight(f->textHeight() + 5);
    EXPECT_EQ(lineTexts(*f), before);
    EXPECT_NEAR(f->width(), f->textWidth() + 10, 1e-9);

    // Alignment moves lines within the box; a field takes the pointer over its whole box.
    f->setAlign(TextAlign::Right);
    for (const auto& l : f->layout().lines) EXPECT_NEAR(l.x + l.width, f->boxWidth() - 2, 1e-9);
    f->setAlign(TextAlign::Center);
    for (const auto& l : f->layout().lines) EXPECT_NEAR(l.x - 2, f->boxWidth() - 2 - l.x - l.width, 1e-9);
    auto stage = std::make_shared<Stage>();
    stage->addChild(f);
    EXPECT_EQ(stage->targetAt(f->boxWidth() - 1, f->boxHeight() - 1), f.get());
    EXPECT_EQ(stage->targetAt(f->boxWidth() + 1, 1), stage.get());
}

// A font file cut short (its table directory whole, its tables not; or less than a header) is
// reported, and is not read past its end: text is still measured.
TEST(TextField, ACutShortFontIsReportedAndNotReadPastItsEnd) {
    const std::string folder = testing::TempDir() + "/fonts-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    for (auto [name, keep] : {std::pair{"DejaVuSans.ttf", 3000}, std::pair{"DejaVuSans-Bold.ttf", 10}}) {
        std::ifstream in(Font::folder() + "/" + name, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(keep), '\0');
        ASSERT_TRUE(in.read(bytes.data(), keep));
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
    }
    Font::setFolder(folder);
    DebugCapture capture;
    for (bool bold : {false, true}) {
        TextField f;
        f.setBold(bold);
        f.setSize(20);
        f.setText("Still here");
        EXPECT_GT(f.layout().lines.at(0).width, 0);
    }
    EXPECT_TRUE(capture.contains("font file unusable: " + folder + "/DejaVuSans.ttf: "));
    EXPECT_TRUE(capture.contains("font file unusable: " + folder + "/DejaVuSans-Bold.ttf: "));
}

namespace {

// Font files spoilt one way or another; each case is a test of its own, so runs in a process of its
// own (the faces are chosen once per process).
struct SpoiltFaces {
    const char* name;
    void (*spoil)(const std::string& regular, const std::string& bold);
    bool regularSpoilt, boldSpoilt;
};

namespace fs = std::filesystem;

const SpoiltFaces SPOILT_FACES[] = {
    {"RegularMissing", [](auto& regular, auto&) { fs::remove(regular); }, true, false},
    {"BoldIsAFolder", [](auto&, auto& bold) { fs::remove(bold), fs::create_directory(bold); }, false, true},
    {"RegularCutShort", [](auto& regular, auto&) { fs::resize_file(regular, 3000); }, true, false},
    {"BoldLargerThanAFontMayBe",
     [](auto&, auto& bold) { fs::resize_file(bold, fs::file_size(bold) + 16 * 1024 * 1024); }, false, true},
#ifndef __EMSCRIPTEN__
    // The system's copies of the faces stand in (a page has none).
    {"BothMissing", [](auto& regular, auto& bold) { fs::remove(regular), fs::remove(bold); }, true, true},
#endif
};

void PrintTo(const SpoiltFaces& c, std::ostream* out) {
    *out << c.name;
}

class UnusableFace : public testing::TestWithParam<SpoiltFaces> {};

}  // namespace

// Whatever keeps a face's file from being used, text is still drawn, by another face, where it was
// measured; and what stands in is said.
TEST_P(UnusableFace, LeavesNoTextUnshown) {
    const SpoiltFaces& c = GetParam();
    const std::string folder =
        testing::TempDir() + "/spoilt-fonts-" + c.name + "-" + std::to_string(::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string regular = folder + "/DejaVuSans.ttf", bold = folder + "/DejaVuSans-Bold.ttf";
    fs::copy_file(Font::folder() + "/DejaVuSans.ttf", regular);
    fs::copy_file(Font::folder() + "/DejaVuSans-Bold.ttf", bold);
    c.spoil(regular, bold);
    Font::setFolder(folder);
    DebugCapture capture;
    for (bool weight : {false, true}) {
        SCOPED_TRACE(weight ? "bold" : "regular");
        const Font& face = Font::get(weight);
        const bool spoilt = weight ? c.boldSpoilt : c.regularSpoilt;
        const std::string own = weight ? bold : regular;
        ASSERT_TRUE(face.loaded());
        EXPECT_EQ(face.path() == own, !spoilt) << face.path();
        if (spoilt) {
            EXPECT_TRUE(capture.contains("font file unusable: " + own + ": "));
            EXPECT_TRUE(capture.contains(face.path() + " stands in"));
        }
        auto field = std::make_shared<TextField>();
        field->setBold(weight);
        field->setSize(20);
        field->setText("Still here");
        field->setPosition(10, 10);
        auto holder = std::make_shared<Container>();
        holder->addChild(field);
        BitmapData picture(300, 60, false, 0xFFFFFF);
        picture.drawPortable(*holder);
        const Rectangle ink = picture.getColorBoundsRect(0xFFFFFF, 0xFFFFFF, false);
        // The ink lies within the measured advance, the first and last glyphs' bearings aside.
        const double width = field->layout().lines.at(0).width;
        EXPECT_GT(ink.width, width * 0.85);
        EXPECT_LT(ink.width, width + 2);
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(TextField, UnusableFace, testing::ValuesIn(SPOILT_FACES),
                         [](const testing::TestParamInfo<SpoiltFaces>& info) { return info.param.name; });
