/*
 * Builds shared buttons from a registry and steers a pointer over them on a headless stage. The
 * registry maps an ID to a list of states, each with a skin factory and an optional callback
 * record, and getAsset makes a new button from that entry. The button lays a hit area over its
 * skins, shows one skin according to the pointer, and calls the state's callback when pointer
 * events arrive. An entry must therefore be registered before its button is asked for, and a
 * button takes its first skin from where the pointer rests when it is added to the stage.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "portal_sdk/gui/GameSharedGUI.h"

using namespace portal_sdk;
using platform::DebugCapture;
using platform::PointerEvent;

namespace {
// Returns a factory and not a finished container, because a display object can have only one
// parent and each button needs skins of its own. The sizes are captured by value, since the
// factory outlives this call.
std::function<std::shared_ptr<platform::EventDispatcher>()> skin(double w, double h) {
    return [w, h] {
        auto c = std::make_shared<platform::Container>();
        c->graphics().beginFill(0x3366CC);
        c->graphics().drawRect(0, 0, w, h);
        c->graphics().endFill();
        return c;
    };
}

// A registry object with a registration of its own, as a portal's game manager would have, and
// entries that a test adds.
class TestRegistry : public GameSharedGUI {
  public:
    explicit TestRegistry(ClassDomain& domain) : GameSharedGUI(domain) {}
    // Takes effect for later getAsset calls; an entry already under the same ID is replaced.
    void registerEntry(const std::string& id, StateEntry entry) { statesMap()[id] = std::move(entry); }
    // Plain addresses, used to see which domain was passed in and how often.
    std::vector<const ClassDomain*> mappedWith;

  protected:
    // The base version runs first, so the stock buttons stay available and this class only adds
    // its badge.
    void mapStates(ClassDomain& domain) override {
        GameSharedGUI::mapStates(domain);
        mappedWith.push_back(&domain);
        statesMap()["portal_badge"] = {{PointerEvent::OUT, {skin(30, 30), std::nullopt}}};
    }
};

std::shared_ptr<TestRegistry> testRegistry() {
    // In C++ a base constructor cannot reach an override in a subclass, so the object is made
    // through create, which gets mapStates called on the complete TestRegistry.
    return GameSharedGUI::create<TestRegistry>(ClassDomain::current());
}

// Which skins are visible, by state name.
std::string shown(const SharedGUI& b) {
    std::string s;
    // Visible states are joined with "+", so two skins showing at once would give a text that
    // matches no single state. States without a skin are passed over.
    for (const char* state : {PointerEvent::OUT, PointerEvent::OVER, PointerEvent::DOWN})
        if (auto k = b.skinOf(state); k && k->visible()) s += std::string(s.empty() ? "" : "+") + state;
    return s;
}
}  // namespace

TEST(SharedGUI, DevelopmentButtonsAreBlank) {
    auto stage = std::make_shared<platform::Stage>(400, 300);
    auto registry = TelvarinAPI::sharedGui();
    for (const char* id : {SharedGUI::TELVARIN_LOGO, SharedGUI::PLAY_MORE_GAMES_BT}) {
        DebugCapture out;
        // Two requests for one ID give two separate buttons.
        auto a = registry->getAsset(id), b = registry->getAsset(id);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->width(), 0);
        EXPECT_EQ(a->height(), 0);
        EXPECT_EQ(a->numChildren(), 4);  // three skins and the hit area on top
        EXPECT_EQ(a->getChildAt(3), a->hitArea());
        // Two buttons with three states each give six lines; "undefined" stands there because
        // these states have no callback record.
        EXPECT_EQ(out.lines(), (std::vector<std::string>(6, "data?? undefined")));
        stage->addChild(a);
        EXPECT_EQ(shown(*a), PointerEvent::OUT);
        stage->pointerMove(0, 0);
        EXPECT_EQ(stage->targetAt(0, 0), stage.get());  // a 0 by 0 hit area takes no pointer
    }
    // An unknown ID gives null and does not throw, so callers have to check.
    EXPECT_EQ(registry->getAsset("unknown"), nullptr);
}

// A subclass's own registration runs once, with the domain, when the registry object is made.
TEST(SharedGUI, ASubclassFillsTheRegistryItsOwnWay) {
    auto registry = testRegistry();
    // A single element proves both points: one run, and the current domain as its argument.
    EXPECT_EQ(registry->mappedWith, std::vector<const ClassDomain*>{&ClassDomain::current()});
    auto badge = registry->getAsset("portal_badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->width(), 30);
    EXPECT_NE(registry->getAsset(SharedGUI::TELVARIN_LOGO), nullptr);
}

TEST(SharedGUI, SizeIsTheLargestSkinAndCannotBeChanged) {
    auto registry = testRegistry();
    // Width and height come from different skins: max(120, 100) = 120 and max(40, 50) = 50. The
    // hit area gets the same 120 by 50.
    registry->registerEntry("wide", {{PointerEvent::OUT, {skin(120, 40), std::nullopt}},
                                     {PointerEvent::OVER, {skin(100, 50), std::nullopt}}});
    auto b = registry->getAsset("wide");
    EXPECT_EQ(b->width(), 120);
    EXPECT_EQ(b->height(), 50);
    auto hitBounds = b->hitArea()->getBounds(nullptr);
    EXPECT_EQ(hitBounds.width, 120);
    EXPECT_EQ(hitBounds.height, 50);
    DebugCapture out;
    // Eight refusals are counted below: three for size and scale here, then five attempts to
    // listen, three on the button and two on the registry.
    b->setWidth(10);
    b->setScaleX(2);
    b->setScaleY(2);
    bool heard = false;
    b->addEventListener(PointerEvent::CLICK, listenerOf(&heard, [&](platform::Event&) { heard = true; }));
    registry->addEventListener("x", listenerOf(&heard, [&](platform::Event&) { heard = true; }));
    // The platform's own ways in are refused too.
    b->on(PointerEvent::OVER, [&](platform::Event&) { heard = true; });
    // Seen as a plain DisplayObject, the button offers the platform's own overload. A method that
    // merely hid it in the button class would not be reached this way.
    platform::DisplayObject& plain = *b;
    plain.addEventListener(PointerEvent::CLICK, [&](platform::Event&) { heard = true; });
    registry->on("x", [&](platform::Event&) { heard = true; });
    EXPECT_EQ(out.lines(), (std::vector<std::string>(8, "not allowed")));
    EXPECT_EQ(b->scaleX(), 1);
    EXPECT_EQ(b->width(), 120);
    EXPECT_FALSE(b->hasEventListener(PointerEvent::CLICK));
    EXPECT_FALSE(b->hasEventListener(PointerEvent::OVER));
    EXPECT_FALSE(registry->hasEventListener("x"));
    // Sending an event by hand shows that no listener slipped in despite the logged refusals.
    b->dispatchEvent(platform::Event(PointerEvent::CLICK));
    EXPECT_FALSE(heard);
}

TEST(SharedGUI, ItsSizeHoldsWhereverItIsMeasuredFrom) {
    // A skin drawn partly left of its origin: the button's drawing is wider than its size.
    auto registry = testRegistry();
    // The skin spans -10 to 110 across, while the hit area spans 0 to 120. Together they reach
    // from -10 to 120, hence the drawn width of 130 below against a size of 120.
    registry->registerEntry("offset", {{PointerEvent::OUT,
                                        {[] {
                                             auto c = std::make_shared<platform::Container>();
                                             c->graphics().beginFill(0x3366CC);
                                             c->graphics().drawRect(-10, 0, 120, 40);
                                             return c;
                                         },
                                         std::nullopt}}});
    auto b = registry->getAsset("offset");
    ASSERT_EQ(b->getBounds(b.get()).width, 130);
    // Read through a base reference, so the size must hold even for code that knows only the
    // platform type.
    const platform::DisplayObject& plain = *b;
    EXPECT_EQ(plain.width(), 120);
    EXPECT_EQ(plain.height(), 40);
}

TEST(SharedGUI, OddStatesAreSkippedWithAWord) {
    auto registry = testRegistry();
    // Four states that each test one oddity: an unsupported name, no factory, a factory whose
    // object cannot be displayed, and a valid skin with an empty record. The log follows the order
    // in which they are written here, with a single line for the second and third together.
    registry->registerEntry(
        "odd",
        {{PointerEvent::UP, {skin(10, 10), std::nullopt}},
         {PointerEvent::OVER, {nullptr, std::nullopt}},
         {PointerEvent::DOWN, {[] { return std::make_shared<platform::EventDispatcher>(); }, std::nullopt}},
         {PointerEvent::OUT, {skin(10, 10), SharedGUI::StateData{}}}});
    DebugCapture out;
    auto b = registry->getAsset("odd");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"unsuported state_id: pointerUp",
                                                     "incopatible stateUI type", "data?? [object Object]"}));
    EXPECT_NE(b->skinOf(PointerEvent::OUT), nullptr);
    EXPECT_EQ(b->skinOf(PointerEvent::OVER), nullptr);
}

// The pointer switches skins on the headless stage; each state calls its own record's callback.
TEST(SharedGUI, PointerSwitchesSkinsAndNotifies) {
    auto stage = std::make_shared<platform::Stage>(400, 300);
    auto registry = testRegistry();
    std::vector<std::string> notified;
    auto note = [&](const std::string& state, const std::string& id) {
        notified.push_back(state + "/" + id);
    };
    // The 50 by 20 skins, placed at 100, 100, cover 100 to 150 across and 100 to 120 down. The out
    // state has no record, so going out is never noted. The callback for down throws on purpose
    // after noting itself.
    registry->registerEntry("btn",
                            {{PointerEvent::OUT, {skin(50, 20), std::nullopt}},
                             {PointerEvent::OVER, {skin(50, 20), SharedGUI::StateData{note}}},
                             {PointerEvent::DOWN, {skin(50, 20), SharedGUI::StateData{[&](auto&, auto&) {
                                                       notified.push_back("down");
                                                       throw std::runtime_error("callback broke");
                                                   }}}}});
    auto b = registry->getAsset("btn");
    b->setPosition(100, 100);
    stage->pointerMove(120, 110);  // where the button will be
    stage->addChild(b);
    EXPECT_EQ(shown(*b), PointerEvent::OVER);  // the first state never notifies
    EXPECT_TRUE(notified.empty());
    // The first notification falls here: choosing a skin on being added was silent, while this
    // move delivers a real pointer event.
    stage->pointerMove(115, 108);  // the pointer now enters the hit area as the stage sees it
    EXPECT_EQ(shown(*b), PointerEvent::OVER);
    stage->pointerMove(10, 10);
    EXPECT_EQ(shown(*b), PointerEvent::OUT);
    stage->pointerMove(110, 105);
    EXPECT_EQ(shown(*b), PointerEvent::OVER);
    // Started just before the press, so the text found in it comes from the failing callback. The
    // skin has changed all the same, and the exception does not reach the stage.
    DebugCapture out;
    stage->pointerDown(110, 105);
    EXPECT_EQ(shown(*b), PointerEvent::DOWN);
    EXPECT_TRUE(out.contains("callback broke"));
    stage->pointerUp(110, 105);
    EXPECT_EQ(shown(*b), PointerEvent::DOWN);  // no state for the release
    // Leaving works from the down state too, straight back to the out skin.
    stage->pointerMove(300, 200);
    EXPECT_EQ(shown(*b), PointerEvent::OUT);
    EXPECT_EQ(notified, (std::vector<std::string>{"pointerOver/btn", "pointerOver/btn", "down"}));

    // Added again elsewhere, it chooses again.
    stage->removeChild(b);
    // The pointer moves while the button is off the stage, so the button cannot have heard of it.
    // On being added it goes by the pointer's present place, not by the skin it last showed.
    stage->pointerMove(120, 110);
    stage->addChild(b);
    EXPECT_EQ(shown(*b), PointerEvent::OVER);
    stage->removeChild(b);
    stage->pointerMove(5, 5);
    stage->addChild(b);
    EXPECT_EQ(shown(*b), PointerEvent::OUT);
}

// Added under a resting pointer, a button shows its pointer-over skin at once, and hears of the
// pointer at the next frame, as it would had the pointer moved onto it.
TEST(SharedGUI, AButtonAddedUnderARestingPointerIsToldAtTheNextFrame) {
    auto stage = std::make_shared<platform::Stage>(400, 300);
    auto registry = testRegistry();
    std::vector<std::string> notified;
    auto note = [&](const std::string& state, const std::string& id) {
        notified.push_back(state + "/" + id);
    };
    // Both states have a callback here, so a notification sent while the button is being added
    // would show up whichever skin was chosen.
    registry->registerEntry("btn", {{PointerEvent::OUT, {skin(50, 20), SharedGUI::StateData{note}}},
                                    {PointerEvent::OVER, {skin(50, 20), SharedGUI::StateData{note}}}});
    stage->pointerMove(120, 110);
    auto b = registry->getAsset("btn");
    b->setPosition(100, 100);
    stage->addChild(b);
    EXPECT_EQ(shown(*b), PointerEvent::OVER);
    EXPECT_TRUE(notified.empty());
    stage->refreshHover();  // what the stage loop does once a frame
    EXPECT_EQ(notified, std::vector<std::string>{"pointerOver/btn"});
    // The button is still told that the pointer has left, although by the refresh it is no longer
    // on the stage.
    stage->removeChild(b);
    stage->refreshHover();
    EXPECT_EQ(notified, (std::vector<std::string>{"pointerOver/btn", "pointerOut/btn"}));
}

TEST(SharedGUI, ConstructorRefusesWithoutKeyOrRequester) {
    try {
        // With neither a key nor a requester the constructor throws, so buttons come from the
        // registry and not from direct construction.
        SharedGUI outsider(nullptr, nullptr);
        // Reached only if the constructor returned normally. The exception is caught by hand so
        // that its text can be compared as well as its type.
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Instantiation not allowed");
    }
}
