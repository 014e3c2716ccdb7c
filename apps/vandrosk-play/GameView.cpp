// What the headless player can see of a running game: the current scene's objects, the inventory
// bar and the speech; and the two moves that need more than one tap: bringing an object of a wide
// scene into view, and dragging an item out of the bar.
#include <cmath>

#include "apps/vandrosk-play/Player.h"
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/inventory/InventoryItem.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "platform/time/Tween.h"

namespace play {

namespace {

constexpr int DRAG_STEPS = 12;
constexpr int VIEW_TRIES = 12;
// Holds of a scroll button, and frames of one hold, before an item counts as out of reach.
constexpr int SCROLL_ROUNDS = 4;
constexpr int HOLD_FRAMES = 600;
// Frames enough for the bar to come to rest after a scroll (its snap takes half a second).
constexpr int SETTLE_FRAMES = 60;

platform::Point middle(const platform::Rectangle& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

std::shared_ptr<engine::SceneItem> Player::currentSceneItem(const std::string& name) const {
    if (!game_.main) return nullptr;
    const auto& m = *game_.main;
    if (!m.inGame || !m.sceneManager) return nullptr;
    auto scene = m.sceneManager->getCurrentScene();
    if (!scene) return nullptr;
    for (const auto& item : scene->sceneItems)
        if (item && item->itemName == name) return item;
    return nullptr;
}

bool Player::isInterfaceObject(const platform::DisplayObject* target) const {
    const auto& m = *game_.main;
    // What lies on the stage above the driver (an item's overlay, a skip button) covers the scene.
    if (target && target != game_.stage.get() && !m.contains(target)) return true;
    for (const platform::DisplayObject* o = target; o; o = o->parent()) {
        if (o == m.settings.get() || (m.inventory && o == m.inventory.get())) return true;
        for (const auto& d : m.dialogs())
            if (o == d.get()) return true;
    }
    return false;
}

bool Player::ownsItem(const std::string& name) const {
    const auto& m = *game_.main;
    return m.inGame && m.inventory && m.inventory->itemIsOwned(name);
}

int Player::currentSceneID() const {
    const auto& m = *game_.main;
    return m.inGame && m.sceneManager ? m.sceneManager->currentSceneID : 0;
}

bool Player::lineIsUp() const {
    const auto& m = *game_.main;
    return m.inGame && m.speechManager && m.speechManager->speechInProgress;
}

bool Player::bringIntoView(const std::shared_ptr<engine::SceneItem>& item,
                           const std::function<bool()>& reachable) {
    auto& stage = *game_.stage;
    const double w = stage.stageWidth();
    for (int tries = 0;; ++tries) {
        if (!item->itemClip) return false;
        auto b = item->itemClip->getBounds(&stage);
        const bool seen = b.right() > 0 && b.x < w;
        // A sliver at the edge may show nothing that a tap can reach: on until it does.
        if ((seen && reachable()) || (b.x >= 0 && b.right() <= w)) return true;
        if (tries == VIEW_TRIES) return seen;
        // Walk toward it at the hero's height, above the bar, and let the camera follow.
        auto hero = game_.main->mainCharacter;
        if (!hero || !hero->parent()) return false;
        if (closeInventory()) idle();
        auto feet = hero->parent()->localToGlobal({hero->x(), hero->y()});
        auto p = walkPointToward(b.x < 0 ? -1 : 1, feet.y);
        if (!p) return false;
        tapAt(p->x, p->y);
        idle();
    }
}

std::optional<platform::Point> Player::walkPointToward(int side, double y) const {
    auto& stage = *game_.stage;
    const double w = stage.stageWidth(), h = stage.stageHeight();
    const double top = 8,
                 bottom = h - engine::Inventory::inventoryHudHeight * h / game::Main::DESIGN_HEIGHT - 8;
    y = std::min(std::max(y, top), bottom);
    // Columns from the edge inward, and in each the heights nearest the hero's first: the first
    // point that no object of the scene or the interface takes.
    const double dx = w / 32, dy = h / 16;
    for (int column = 0; column < 8; ++column) {
        const double x = side < 0 ? 8 + column * dx : w - 8 - column * dx;
        for (int row = 0; row < 32; ++row) {
            const double py = y + (row + 1) / 2 * dy * (row % 2 ? 1 : -1);
            if (py < top || py > bottom) continue;
            std::shared_ptr<engine::SceneItem> reached;
            if (tapReachesScene({x, py}, reached) && !reached) return platform::Point{x, py};
        }
    }
    return std::nullopt;
}

bool Player::closeInventory() {
    auto& m = *game_.main;
    if (!m.inventory || !m.inventory->inventoryOnScreen()) return false;
    auto button = game::Main::path(m.inventory->inventoryHud().get(), "btnInventory");
    if (!button) return false;
    auto p = reachablePoint(button);
    if (!p) return false;
    tapAt(p->x, p->y);
    return true;
}

std::optional<platform::Point> Player::scrollBarTo(const std::shared_ptr<engine::InventoryItem>& wanted) {
    auto& m = *game_.main;
    auto& stage = *game_.stage;
    auto hud = m.inventory->inventoryHud();
    auto left = game::Main::path(hud.get(), "btnLeft"), right = game::Main::path(hud.get(), "btnRight");
    std::optional<platform::Point> at;
    for (int round = 0; round < SCROLL_ROUNDS && !(at = reachablePoint(wanted)); ++round) {
        if (!left || !right) return std::nullopt;
        // The scrolling area lies between the two buttons.
        const double areaLeft = left->getBounds(&stage).right(), areaRight = right->getBounds(&stage).x;
        auto inArea = [&]() {
            auto b = wanted->getBounds(&stage);
            return b.x >= areaLeft && b.right() <= areaRight;
        };
        if (inArea()) return std::nullopt;  // in view, yet something lies over it
        const auto& button = wanted->getBounds(&stage).x < areaLeft ? left : right;
        auto p = reachablePoint(button);
        if (!p) return std::nullopt;
        // The bar scrolls while its button is held: hold it until the item shows, or the strip has
        // come to its end and stands still.
        auto& strip = *m.inventory->scrollingSection();
        stage.pointerMove(p->x, p->y);
        stage.pointerDown(p->x, p->y);
        double lastX = strip.x();
        for (int frame = 0, still = 0; frame < HOLD_FRAMES && still < 3 && !inArea(); ++frame) {
            game_.tick();
            still = strip.x() == lastX ? still + 1 : 0;
            lastX = strip.x();
        }
        stage.pointerUp(p->x, p->y);
        game_.tick();
        idle();
    }
    return at ? at : reachablePoint(wanted);
}

Player::Result Player::dragItem(const std::string& itemName, const std::string& targetName) {
    auto& m = *game_.main;
    auto& stage = *game_.stage;
    if (!m.inGame || !m.inventory) return Result::fail("no game is running");
    auto item = m.inventory->getInventoryItemFromName(itemName);
    if (!item) return Result::fail("no item \"" + itemName + "\" is owned");
    auto target = m.inventory->getInventoryItemFromName(targetName);
    std::shared_ptr<engine::SceneItem> sceneTarget;
    if (!target) {
        sceneTarget = currentSceneItem(targetName);
        if (!sceneTarget || !sceneTarget->itemClip) return Result::fail("no \"" + targetName + "\" here");
        if (!bringIntoView(sceneTarget, [&]() { return dropPoint(sceneTarget->itemClip).has_value(); }))
            return Result::fail("\"" + targetName + "\" cannot be brought into view");
    }
    // The bar must be up, and the item in view in it.
    if (!m.inventory->inventoryOnScreen()) {
        auto button = game::Main::path(m.inventory->inventoryHud().get(), "btnInventory");
        auto p = button ? reachablePoint(button) : std::nullopt;
        if (!p) return Result::fail("the inventory bar cannot be opened");
        tapAt(p->x, p->y);
        idle();
    }
    auto reached = scrollBarTo(item);
    if (!reached) return Result::fail("\"" + itemName + "\" cannot be reached in the bar");
    const platform::Point from = *reached;

    auto targetPoint = [&]() -> std::optional<platform::Point> {
        if (target) return reachablePoint(target);
        auto b = sceneTarget->itemClip->getBounds(&stage);
        auto p = dropPoint(sceneTarget->itemClip);
        if (p) return p;
        if (b.isEmpty()) return std::nullopt;
        return middle(b);
    };
    stage.pointerMove(from.x, from.y);
    stage.pointerDown(from.x, from.y);
    game_.tick();
    auto to = targetPoint();
    if (target && !to) {
        // Holding the item over the bar's ends scrolls it until the other item shows. A press on
        // an item half under a scroll button has already set the bar scrolling its own way, and
        // only leaving the bar stops that; so does the item showing, or the drop would chase it.
        const double awayX = stage.stageWidth() / 2.0, awayY = stage.stageHeight() / 2.0;
        auto stepAway = [&]() {
            stage.pointerMove(awayX, awayY);
            game_.tick();
            auto& tweens = game_.clock.service<platform::TweenEngine>();
            for (int i = 0; i < SETTLE_FRAMES && tweens.size() > 0; ++i) game_.tick();
        };
        stepAway();
        for (int i = 0; i < 200 && !to; ++i) {
            auto b = target->getBounds(&stage);
            const double edgeX = b.x < stage.stageWidth() / 2.0 ? 4 : stage.stageWidth() - 4;
            stage.pointerMove(edgeX, from.y);
            game_.tick();
            if (!targetPoint()) continue;
            stepAway();
            to = targetPoint();
        }
    }
    if (!to) {
        stage.pointerUp(from.x, from.y);
        game_.tick();
        return Result::fail("no pixel of \"" + targetName + "\" can be reached");
    }
    const double sx = stage.pointerX(), sy = stage.pointerY();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        stage.pointerMove(sx + (to->x - sx) * i / DRAG_STEPS, sy + (to->y - sy) * i / DRAG_STEPS);
        game_.tick();
    }
    stage.pointerUp(to->x, to->y);
    game_.tick();
    return Result::pass();
}

}  // namespace play
