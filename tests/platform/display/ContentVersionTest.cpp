#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"

using namespace platform;

namespace {

// Makes content, changes it, copies it and changes the copy, a few times over, each time after
// the content before was freed (so often at its address): no two states may share a version.
template <class T, class Make, class Change, class Copy>
void expectVersionsNeverRepeat(Make make, Change change, Copy copy) {
    std::set<std::uint64_t> seen;
    auto note = [&](const T& t) { EXPECT_TRUE(seen.insert(t.version()).second) << t.version(); };
    for (int round = 0; round < 3; ++round) {
        std::shared_ptr<T> a = make();
        note(*a);
        change(*a);
        note(*a);
        std::shared_ptr<T> b = copy(*a);
        note(*b);
        change(*b);
        note(*b);
    }
}

}  // namespace

// Caches of rendered pictures go by address and version, so a version must never come again.
TEST(ContentVersion, NoTwoStatesOfADrawingOrOfPixelsShareAVersion) {
    {
        SCOPED_TRACE("drawing");
        expectVersionsNeverRepeat<Graphics>([] { return std::make_shared<Graphics>(); },
                                            [](Graphics& g) { g.drawRect(0, 0, 10, 10); },
                                            [](const Graphics& g) { return std::make_shared<Graphics>(g); });
    }
    {
        SCOPED_TRACE("pixels");
        expectVersionsNeverRepeat<BitmapData>([] { return std::make_shared<BitmapData>(4, 4); },
                                              [](BitmapData& b) { b.setPixel32(1, 1, 0xFF00FF00); },
                                              [](const BitmapData& b) { return b.clone(); });
    }
}
