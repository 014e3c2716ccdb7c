/*
 * Plays script commands against a running headless game and reports whether each one held.
 * runScript passes each command to run, which picks a handler by its first word; a failure comes
 * back as a Result with a reason and does not stop the script. To tap by name, findTarget turns
 * the name into an object, tapPoint looks for a drawn pixel of it that passes a test suited to the
 * purpose, and tapAt sends the pointer events there. tapAt lets only two frames pass, so a script
 * needs idle or wait to see the end of what a tap set off. Until game_.main is set, instance paths
 * are looked up on the preloader's screen, and drag and skip are refused.
 */
#include "apps/vandrosk-play/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/inventory/Inventory.h"
#include "engine/scene/SceneItem.h"
#include "engine/util/Save.h"
#include "platform/display/Clip.h"
#include "platform/store/PersistentStore.h"
#include "platform/time/Tween.h"

namespace play {

namespace {

// The whole string must be a number: strtod stops at the first character it cannot use, so "12x"
// leaves end on the x and fails, while "1e3" gives 1000. The empty string is refused first because
// it would otherwise pass as 0. "inf" and "nan" parse but are not finite. out may be overwritten
// even when the result is false.
bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// A whole number that an int holds.
bool toWhole(const std::string& s, int& out) {
    double n = 0;
    // The range is checked before the cast because converting a double that an int cannot hold is
    // undefined. "3.0" passes as 3, and "2.5" fails because its floor is 2. On failure out keeps
    // its old value.
    if (!toNumber(s, n) || n != std::floor(n) || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(n);
    return true;
}

// An object's own flag is not enough, since a hidden ancestor hides all that it holds: a visible
// button in a hidden dialog counts as not shown. An object that is not attached to a stage is not
// shown either.
bool shownOnStage(const platform::DisplayObject* o) {
    if (!o || !o->stage()) return false;
    for (; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

std::string describe(const Command& c) {
    return std::to_string(c.line) + ": " + c.text;
}

// Counted on the game's clock, not in real time. The message in idle() spells the number out, so
// the two change together.
constexpr double IDLE_LIMIT_SECONDS = 120;
// The longest wait of one command, in seconds of game time.
constexpr int WAIT_LIMIT_SECONDS = 600;

// --- what the player can see of the game ---

std::string screenName(const game::Main& m) {
    // Dialogs are asked before the screens, so an open help dialog gives "help" whatever screen
    // lies under it.
    for (const auto& d : m.dialogs())
        if (auto c = std::dynamic_pointer_cast<platform::Clip>(d); c && c->symbolName() == "Screen_Help")
            return "help";
    // Has to come before the comparisons: with no current screen and no title screen yet, two null
    // pointers would compare equal and the answer would be "title".
    if (!m.currentScreen) return "none";
    if (m.currentScreen == m.titleScreen) return "title";
    if (m.currentScreen == m.creditsScreen) return "credits";
    if (m.currentScreen == m.gameScreen) return "game";
    if (auto c = std::dynamic_pointer_cast<platform::Clip>(m.currentScreen);
        c && c->symbolName() == "Screen_AreyouSure")
        return "confirm";
    return "other";
}

std::string stateOf(const std::shared_ptr<engine::SceneItem>& item) {
    return item ? item->state : "";
}

// A counter that was never set reads as 0, the same as a missing item. find() is used so that
// asking about a counter does not create it.
int counterOf(const std::shared_ptr<engine::SceneItem>& item, const std::string& name) {
    if (!item) return 0;
    auto it = item->counters.find(name);
    return it == item->counters.end() ? 0 : it->second;
}

platform::DisplayObjectPtr clipOf(const std::shared_ptr<engine::SceneItem>& item) {
    return item ? item->itemClip : nullptr;
}

}  // namespace

// Only a reference to the game is kept, so the game must outlive the player. With an empty shots
// folder every shot command fails.
Player::Player(HeadlessGame& game, std::string shotsFolder) : game_(game), shots_(std::move(shotsFolder)) {}

bool Player::runScript(const Script& script, std::ostream& out) {
    int passed = 0, failed = 0;
    // Lines that could not be parsed are reported before any command runs and count as failures.
    // One such line and three commands of which one fails end in "2 passed, 2 failed" and false;
    // an empty script passes.
    for (const auto& e : script.errors) {
        out << "FAIL " << e << std::endl;
        ++failed;
    }
    for (const auto& c : script.commands) {
        Result r = run(c);
        if (r.ok) {
            ++passed;
            out << "ok " << describe(c) << std::endl;
        } else {
            ++failed;
            out << "FAIL " << describe(c) << ": " << r.reason << std::endl;
        }
    }
    out << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0;
}

// The command must have at least one word, since verb() takes the first without checking;
// Script::parse stores no command without words.
Player::Result Player::run(const Command& c) {
    const std::string& v = c.verb();
    // Before the sponsor edition's preloader hands over there is no game to play yet.
    if (!game_.main && (v == "drag" || v == "skip")) return Result::fail("the game has not started yet");
    if (v == "wait") return wait(c);
    if (v == "idle") return c.words.size() == 1 ? idle() : Result::fail("idle takes nothing");
    if (v == "tap") return tap(c);
    if (v == "drag") return drag(c);
    if (v == "skip") return c.words.size() == 1 ? skip() : Result::fail("skip takes nothing");
    if (v == "expect") return expect(c);
    if (v == "shot") return shot(c);
    return Result::fail("unknown command \"" + v + "\"");
}

Player::Result Player::wait(const Command& c) {
    double s = 0;
    if (c.words.size() != 2 || !toNumber(c.words[1], s) || s < 0 || s > WAIT_LIMIT_SECONDS)
        return Result::fail("wait takes seconds, from 0 to " + std::to_string(WAIT_LIMIT_SECONDS));
    game_.advance(s);
    return Result::pass();
}

bool Player::settled() const {
    // Before the game exists, settled means that the preloader is ready for its next tap. With no
    // preloader either, there is nothing to act on yet and the answer is false.
    if (!game_.main) {
        auto preloader = game_.preloader();
        return preloader && preloader->ready();
    }
    const auto& m = *game_.main;
    if (m.splash || !m.titleScreen) return false;
    if (m.actionsBlocked || m.somethingRuns()) return false;
    // Asked last: even with input free and nothing reported as running, a tween still in the
    // engine may be moving something.
    return game_.clock.service<platform::TweenEngine>().size() == 0;
}

Player::Result Player::idle() {
    const double until = game_.seconds() + IDLE_LIMIT_SECONDS;
    // The state is tested before the first tick, so idle on a settled game lets no time pass. The
    // limit can only be reached because tick() moves the game's clock.
    while (!settled()) {
        if (game_.seconds() >= until) return Result::fail("still busy after 120 s of game time");
        game_.tick();
    }
    return Result::pass();
}

// Press and release fall in different frames, so code that looks once a frame sees the button
// held. The second tick lets the game answer the release before the next command runs.
void Player::tapAt(double x, double y) {
    game_.stage->pointerMove(x, y);
    game_.stage->pointerDown(x, y);
    game_.tick();
    game_.stage->pointerUp(x, y);
    game_.tick();
}

Player::Result Player::tap(const Command& c) {
    if (c.words.size() == 3) {
        // A point of the 1024 by 768 design canvas, where the game's letterbox puts it on this stage.
        double x = 0, y = 0;
        if (!toNumber(c.words[1], x) || !toNumber(c.words[2], y))
            return Result::fail("tap takes a name or X Y");
        const auto& stage = *game_.stage;
        // The scale comes from the height alone and the canvas is centred across. On a 1920 by
        // 1080 stage the scale is 1.40625, the canvas is 1440 wide and starts at 240, so "tap 512
        // 384" lands on 960, 540. A negative X can still be on a wide stage, in the margin beside
        // the canvas; on a narrow stage the offset is negative and X 0 falls off it.
        const double scale = stage.stageHeight() / game::Main::DESIGN_HEIGHT;
        const double sx = (stage.stageWidth() - game::Main::DESIGN_WIDTH * scale) / 2 + x * scale;
        const double sy = y * scale;
        if (!(sx >= 0 && sx < stage.stageWidth() && sy >= 0 && sy < stage.stageHeight()))
            return Result::fail("the point " + c.words[1] + " " + c.words[2] + " lies off the stage");
        tapAt(sx, sy);
        return Result::pass();
    }
    if (c.words.size() != 2) return Result::fail("tap takes a name or X Y");
    const std::string& name = c.words[1];
    std::shared_ptr<engine::SceneItem> item;
    // item is filled only when the name is a scene object. It stays null for a part of the
    // interface, and that decides below which test a point has to pass.
    auto target = findTarget(name, &item);
    if (!target) return Result::fail("no \"" + name + "\" here");
    // Refused before bringIntoView, which may walk through the scene: a tap on a hidden object
    // leaves the game as it was.
    if (!shownOnStage(target.get())) return Result::fail("\"" + name + "\" is hidden");
    // A point found while the object was brought into view is the one to tap: nothing ran since.
    std::optional<platform::Point> point;
    if (item && !bringIntoView(item, [&]() { return (point = sceneTapPoint(item)).has_value(); }))
        return Result::fail("\"" + name + "\" cannot be brought into view");
    // Interface objects get their point here, as they are never brought into view. A scene object
    // is asked about again only if the step above left no point.
    if (!point) point = item ? sceneTapPoint(item) : reachablePoint(target);
    // The open inventory bar may lie over the object. Once it is closed and the game has settled,
    // the earlier answer no longer holds, so the point is looked for anew.
    if (!point && item && closeInventory()) {
        idle();
        point = sceneTapPoint(item);
    }
    if (!point) return Result::fail("no pixel of \"" + name + "\" can be tapped");
    tapAt(point->x, point->y);
    return Result::pass();
}

Player::Result Player::drag(const Command& c) {
    if (c.words.size() != 3) return Result::fail("drag takes an item and a name");
    return dragItem(c.words[1], c.words[2]);
}

Player::Result Player::skip() {
    if (!lineIsUp()) return Result::fail("no line is up");
    // Anywhere on the stage takes a line down, but a button there would be pressed as well: the
    // middle of the scene a third of the way down, or the nearest point beside it clear of buttons.
    auto& stage = *game_.stage;
    auto b = game_.main->getBounds(&stage);
    const platform::Point first{std::max(1.0, b.x + b.width / 2), stage.stageHeight() / 3.0};
    const double step = stage.stageHeight() / 16.0;
    for (int i = 0; i < 16; ++i) {
        // The integer division makes the tries alternate below and above the first point: 0, +1,
        // -1, +2, -2 steps and so on up to +8. On a stage 768 high the step is 48, so the heights
        // are 256, 304, 208, 352, 160; those that leave the stage are passed over.
        const double dy = (i + 1) / 2 * step * (i % 2 ? 1 : -1);
        const platform::Point p{first.x, first.y + dy};
        if (p.y < 0 || p.y >= stage.stageHeight() || isInterfaceObject(stage.targetAt(p.x, p.y))) continue;
        tapAt(p.x, p.y);
        return Result::pass();
    }
    return Result::fail("no point clear of the buttons takes the line down");
}

platform::DisplayObjectPtr Player::findInstance(const std::string& path) const {
    if (!game_.main) {
        auto preloader = game_.preloader();
        return preloader ? game::Main::path(preloader->preloaderScreen.get(), path) : nullptr;
    }
    auto& m = *game_.main;
    auto dialogs = m.dialogs();
    // The search order decides which object wins when several hold the same path: dialogs from the
    // last to the first, then the settings, the current screen, the inventory bar and last the
    // stage's other children.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (auto o = game::Main::path(it->get(), path)) return o;
    if (m.settings)
        if (auto o = game::Main::path(m.settings.get(), path)) return o;
    if (m.currentScreen)
        if (auto o = game::Main::path(m.currentScreen.get(), path)) return o;
    // The inventory bar's buttons.
    if (m.inGame && m.inventory)
        if (auto o = game::Main::path(m.inventory->inventoryHud().get(), path)) return o;
    // What the game puts on the stage itself, above the driver: a conversation's skip button.
    const auto& top = game_.stage->children();
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        // The driver is itself a child of the stage. It is passed over, so a path counted from the
        // driver finds nothing here.
        if (it->get() == game_.main.get()) continue;
        if (auto o = game::Main::path(it->get(), path)) return o;
    }
    return nullptr;
}

std::shared_ptr<engine::SceneItem> Player::findSceneItem(const std::string& name) const {
    return currentSceneItem(name);
}

platform::DisplayObjectPtr Player::findTarget(const std::string& name,
                                              std::shared_ptr<engine::SceneItem>* item) const {
    // A scene object wins over an interface instance of the same name. If it has no clip the
    // result is null, and the interface is not searched instead.
    if (auto s = findSceneItem(name)) {
        if (item) *item = s;
        return clipOf(s);
    }
    return findInstance(name);
}

bool Player::coveredByInterface(const platform::DisplayObject* target) const {
    return isInterfaceObject(target);
}

std::optional<platform::Point> Player::tapPoint(
    const platform::DisplayObjectPtr& object,
    const std::function<bool(const platform::Point&)>& reaches) const {
    auto& stage = *game_.stage;
    platform::Rectangle b = object->getBounds(&stage);
    platform::Rectangle view(0, 0, stage.stageWidth(), stage.stageHeight());
    // Only the part on the stage can be tapped. An object wholly outside leaves an empty rectangle
    // and has no point.
    b = b.intersection(view);
    if (b.isEmpty()) return std::nullopt;
    // Where the object draws nothing no tap can reach it, and its own shape is far cheaper to ask
    // than a pick through the whole stage: the drawn points come first, nearest the middle of the
    // drawing first, and the pick asks about them in that order until one reaches the object.
    const double step = std::max(1.0, std::min(b.width, b.height) / 24);
    std::vector<platform::Point> drawn;
    for (double y = b.y + step / 2; y < b.bottom(); y += step)
        for (double x = b.x + step / 2; x < b.right(); x += step)
            if (object->hitTestPoint(x, y, true)) drawn.push_back({x, y});
    // Also keeps the averages below from dividing by zero.
    if (drawn.empty()) return std::nullopt;
    // The mean of the drawn points can itself lie where nothing is drawn, as in the hole of a
    // ring, so it only orders the candidates and is never returned.
    double cx = 0, cy = 0;
    for (const auto& p : drawn) cx += p.x, cy += p.y;
    cx /= drawn.size(), cy /= drawn.size();
    auto distance = [&](const platform::Point& p) {
        return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
    };
    // Squared distances order the points just as well without a root. The stable sort keeps
    // equally distant points in row order, so the same picture gives the same point on each run.
    std::stable_sort(drawn.begin(), drawn.end(), [&](const platform::Point& a, const platform::Point& b) {
        return distance(a) < distance(b);
    });
    for (const auto& p : drawn)
        if (reaches(p)) return p;
    return std::nullopt;
}

std::optional<platform::Point> Player::reachablePoint(const platform::DisplayObjectPtr& object) const {
    auto* asContainer = dynamic_cast<platform::Container*>(object.get());
    return tapPoint(object, [&](const platform::Point& p) {
        auto* target = game_.stage->targetAt(p.x, p.y);
        // The stage may pick a part inside the object, such as a label in a button, and that
        // counts as reaching it. An object that is no container has to be picked itself.
        return target == object.get() || (asContainer && asContainer->contains(target));
    });
}

// There are three outcomes: false when the interface takes the tap, leaving reached untouched;
// true with an object; and true with null, when the tap lands in the scene but on no object.
bool Player::tapReachesScene(const platform::Point& p, std::shared_ptr<engine::SceneItem>& reached) const {
    const auto& m = *game_.main;
    if (m.tapIsForInterface(p.x, p.y)) return false;
    auto* target = game_.stage->targetAt(p.x, p.y);
    if (isInterfaceObject(target)) return false;
    reached = m.tappedSceneObject(target);
    return true;
}

std::optional<platform::Point> Player::sceneTapPoint(const std::shared_ptr<engine::SceneItem>& item) const {
    // An object in another's clip, or in front of it, takes the taps on its own pixels; an object
    // that is not interactive never takes one, and a tap on it is a walk there.
    const auto wanted = item->isInteractive ? item : nullptr;
    return tapPoint(item->itemClip, [&](const platform::Point& p) {
        std::shared_ptr<engine::SceneItem> reached;
        // The order matters, since tapReachesScene fills reached before it is compared. For an
        // object that is not interactive wanted is null, so only points where no scene object is
        // picked will do.
        return tapReachesScene(p, reached) && reached == wanted;
    });
}

std::optional<platform::Point> Player::dropPoint(const platform::DisplayObjectPtr& clip) const {
    return tapPoint(
        clip, [&](const platform::Point& p) { return !coveredByInterface(game_.stage->targetAt(p.x, p.y)); });
}

// Looks once and lets no time pass, so a script waits first for a change it expects. The kind and
// the number of words are tested together: "expect state door" lacks a word, matches no branch and
// ends as an unknown expectation.
Player::Result Player::expect(const Command& c) {
    const auto& w = c.words;
    if (w.size() < 2) return Result::fail("expect what?");
    const bool started = game_.main != nullptr;
    // Only visible and hidden go on to the checks below, as they can look at the preloader. A
    // question about any other screen fails with the name of the one that shows.
    if (!started && w[1] != "visible" && w[1] != "hidden") {
        if (w[1] == "screen" && w.size() == 3)
            return w[2] == "preloader" ? Result::pass() : Result::fail("the screen is preloader");
        return Result::fail("the game has not started yet");
    }
    const std::string& what = w[1];
    auto want = [&](std::size_t n) { return w.size() == n; };

    if (what == "saved" && want(2)) {
        // The game's save is in memory until the store is written: a write that failed saved nothing.
        const std::string& notWritten = engine::Save::userData().flushError();
        if (!notWritten.empty()) return Result::fail("the last save was not written: " + notWritten);
        return engine::Save::flag("saveExists") ? Result::pass() : Result::fail("no save in the store");
    }
    if (what == "screen" && want(3)) {
        std::string now = screenName(*game_.main);
        return now == w[2] ? Result::pass() : Result::fail("the screen is " + now);
    }
    if ((what == "owns" || what == "lacks") && want(3)) {
        bool owned = ownsItem(w[2]);
        // One comparison serves both words: for an item that is not owned, "lacks" compares false
        // with false and passes, while "owns" compares false with true and fails.
        if (owned == (what == "owns")) return Result::pass();
        return Result::fail(owned ? w[2] + " is owned" : w[2] + " is not owned");
    }
    if (what == "scene" && want(3)) {
        int n = 0;
        if (!toWhole(w[2], n)) return Result::fail("expect scene takes a whole number");
        int now = currentSceneID();
        return now == n ? Result::pass() : Result::fail("the scene is " + std::to_string(now));
    }
    if (what == "state" && want(4)) {
        auto item = game_.main->getSceneItemFromName(w[2]);
        if (!item) return Result::fail("no object \"" + w[2] + "\"");
        std::string state = stateOf(item);
        return state == w[3] ? Result::pass() : Result::fail("the state is \"" + state + "\"");
    }
    if (what == "counter" && want(5)) {
        auto item = game_.main->getSceneItemFromName(w[2]);
        int n = 0;
        if (!item) return Result::fail("no object \"" + w[2] + "\"");
        if (!toWhole(w[4], n)) return Result::fail("expect counter takes a whole number");
        int now = counterOf(item, w[3]);
        return now == n ? Result::pass() : Result::fail("the counter is " + std::to_string(now));
    }
    if ((what == "visible" || what == "hidden") && want(3)) {
        auto target = findTarget(w[2]);
        if (!target && started) {
            // Second lookup, through the game, for a name that neither the scene nor the interface
            // has. A clip found this way that is not on the stage counts as hidden instead of
            // missing.
            if (auto item = game_.main->getSceneItemFromName(w[2])) target = clipOf(item);
        }
        // A name that stands for nothing fails "hidden" as well as "visible", so a misspelt name
        // cannot pass as hidden.
        if (!target) return Result::fail("no \"" + w[2] + "\" here");
        bool shown = shownOnStage(target.get());
        if (shown == (what == "visible")) return Result::pass();
        return Result::fail(w[2] + (shown ? " is visible" : " is hidden"));
    }
    return Result::fail("unknown expectation \"" + c.text + "\"");
}

Player::Result Player::shot(const Command& c) {
    if (c.words.size() != 2) return Result::fail("shot takes a file name");
    if (shots_.empty()) return Result::fail("no shots folder (--shots DIR)");
    std::filesystem::path file = std::filesystem::path(c.words[1]).filename();
    // filename() keeps only the last part of the path, so "sub/a.png" differs from its "a.png" and
    // is refused; "sub/" has no last part at all.
    if (file.empty() || file != std::filesystem::path(c.words[1]))
        return Result::fail("a shot is a plain file name");
    std::string error;
    if (!game_.screenshot((std::filesystem::path(shots_) / file).string(), error)) return Result::fail(error);
    return Result::pass();
}

}  // namespace play
