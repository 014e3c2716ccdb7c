/*
 * Builds one place of the game from its scene art, finds walkable ground for a point, keeps the
 * player character at the right depth and in view, and writes and reads the scene's record. An
 * entry may be asked for early but runs only on the stage: it puts him into the art and subscribes
 * to his moves, and from then on each move sorts his depth and then shifts the camera. The exit
 * takes both back. The camera relies on the screen edges and scale stored by the last resize, so a
 * resize has to come first.
 */
#include "engine/scene/GameScene.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/character/MainCharacter.h"
#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/CrossSearch.h"
#include "engine/util/Save.h"
#include "engine/util/VersionType.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/host/DebugOutput.h"
#include "platform/sound/SoundManager.h"

namespace engine {

namespace {

// How far, in stage pixels, the player character may come to the visible area's edges before the
// camera follows him.
constexpr double CAMERA_MARGIN = 300;

// Empty pieces are kept and the result has at least one: "polyConnect_3_7" gives "polyConnect",
// "3", "7", and "" gives one empty piece.
std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == sep) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// True for an empty string as well, so callers rule that out first. The unsigned char matters:
// isdigit is undefined for negative char values.
bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "" for no point or a point that is not "standingPoint" followed by digits.
std::string standingPointNumber(const platform::DisplayObject* point) {
    static const std::string prefix = "standingPoint";
    if (!point) return "";
    const std::string& name = point->name();
    // The bare name "standingPoint" stops here too, so "standingPoint2" gives "2" while
    // "standingPoint" and "standingPointA" give "".
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return "";
    std::string digits = name.substr(prefix.size());
    return allDigits(digits) ? digits : "";
}

}  // namespace

GameScene::GameScene(int id, std::shared_ptr<MainCharacter> mainCharacter, platform::ClipPtr art, double low,
                     double high, std::vector<SoundInfo> sceneLoops)
    : ID(id),
      theScene(art ? std::move(art) : std::make_shared<platform::Clip>()),
      lowScale(low),
      highScale(high),
      loops(std::move(sceneLoops)),
      mainCharacter_(std::move(mainCharacter)) {
    // These two serve for measuring, not for show: hit tests and width or height queries go on
    // using them while they are hidden.
    for (const char* name : {"polyMap", "boundsClip"}) {
        if (auto child = artChild(name)) child->setVisible(false);
    }
    artChild("overlay");  // reports a missing foreground once
    readPolyMap();
    // He starts as a child of the scene itself; runEntry later moves him into the art, where
    // depthSort can compare him with the clips.
    if (mainCharacter_) initItem(mainCharacter_);
    addChild(theScene);

    // The first time the scene is on the stage, before the entry that brings it there.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!sorted_) primaryDepthSort();
    });
    // Carries out an entry that was asked for off the stage. The flag keeps a mere return to the
    // stage from repeating it.
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (entryPending_) runEntry();
    });
}

// The character is shared and may outlive the scene, while his listener holds a bare pointer to
// it; left subscribed, his next move would call into a destroyed object.
GameScene::~GameScene() {
    if (followingCharacter_ && mainCharacter_) {
        mainCharacter_->removeEventListener(CustomEvent::ON_MOVE,
                                            {this, platform::memberKey<&GameScene::onMoveCharacter>()});
    }
    // Cleared only while it still points here, since another scene's entry may have set its own
    // pointer meanwhile.
    if (mainCharacter_ && mainCharacter_->currentGameScene == this)
        mainCharacter_->currentGameScene = nullptr;
}

std::shared_ptr<platform::DisplayObject> GameScene::artChild(const char* name) const {
    auto child = theScene->getChildByName(name);
    if (!child) {
        platform::DebugOutput::reportOnce(
            std::string("scene-art:") + theScene->symbolName() + ":" + name,
            "scene art \"" + theScene->symbolName() + "\" has no \"" + name + "\"");
    }
    return child;
}

void GameScene::initItem(const SceneItemPtr& item) {
    // Null must not get into sceneItems: the loops over it dereference the entries unchecked.
    if (!item) return;
    addChild(item);
    sceneItems.push_back(item);
}

// ---- walkable area ----

void GameScene::readPolyMap() {
    polys_.clear();
    polyConnections.clear();
    auto polyMap = std::dynamic_pointer_cast<platform::Container>(theScene->getChildByName("polyMap"));
    if (!polyMap) return;
    for (const auto& child : polyMap->children()) {
        const std::string& name = child->name();
        // A connector "polyConnect_1_2" at (40, 60) becomes a node at (40, 60) between "poly1" and
        // "poly2". It is kept out of polys_, so its own shape never counts as ground.
        if (name.find("polyConnect") != std::string::npos) {
            auto pieces = splitAt(name, '_');
            std::string a = pieces.size() > 1 ? pieces[1] : "";
            std::string b = pieces.size() > 2 ? pieces[2] : "";
            polyConnections.emplace_back(platform::Point(child->x(), child->y()), "poly" + a, "poly" + b);
        } else {
            polys_.push_back(child);
        }
    }
}

std::shared_ptr<platform::DisplayObject> GameScene::getPolyAtPoint(double x, double y) const {
    static_assert(VersionType::usesStageCoordinates(), "walkable polygons are tested at stage coordinates");
    // The hit test works in stage coordinates, so the point first goes through the art's current
    // scroll and scale. Where polygons overlap, the earlier child of polyMap wins.
    platform::Point global = theScene->localToGlobal({x, y});
    for (const auto& poly : polys_) {
        if (poly->hitTestPoint(global.x, global.y, true)) return poly;
    }
    return nullptr;
}

std::optional<GameScene::Ground> GameScene::getNearestPolyWithPoint(double x, double y) const {
    if (auto poly = getPolyAtPoint(x, y)) return Ground{poly, {x, y}};
    auto bounds = theScene->getChildByName("boundsClip");
    // Without a boundsClip the reach is 0 and only the point itself is tested.
    double reach = bounds ? bounds->width() : 0;
    // A cross, not a circle: at equal distance right beats left, left beats down, down beats up.
    auto probe = [x, y](int arm, double d) -> platform::Point {
        switch (arm) {
            case CrossSearch::RIGHT:
                return {x + d, y};
            case CrossSearch::LEFT:
                return {x - d, y};
            case CrossSearch::DOWN:
                return {x, y + d};
            default:
                return {x, y - d};
        }
    };
    CrossSearch cross;
    // The plain search asks every whole distance on all four arms; with a reach of 800 that is up
    // to 799 * 4 = 3196 points, each tested against the polygons in turn.
    if (!cross.read(*theScene, polys_, {x, y}, reach)) {
        for (double d = 1; d < reach; d += 1) {
            for (int arm = 0; arm < CrossSearch::ARMS; ++arm) {
                platform::Point p = probe(arm, d);
                if (auto poly = getPolyAtPoint(p.x, p.y)) return Ground{poly, p};
            }
        }
        return std::nullopt;
    }
    // Only the distances that decide each arm are asked about, nearest first, as the probes one by
    // one would have met them.
    std::size_t run[CrossSearch::ARMS] = {};
    // at[arm] is the next distance to ask on an arm and run[arm] the index of its current stretch.
    // An arm whose index has reached its number of stretches is spent, so the 0 given to an empty
    // arm is never read.
    double at[CrossSearch::ARMS];
    for (int arm = 0; arm < CrossSearch::ARMS; ++arm) {
        const auto& runs = cross.runs(CrossSearch::Arm(arm));
        at[arm] = runs.empty() ? 0 : runs.front().first;
    }
    // Merges the arms by distance; the strict comparison leaves ties to the earlier arm. With
    // RIGHT {5..5}, {9..12} and LEFT {5..6}, the order is right 5, left 5, left 6, then right 9 to
    // 12. The first hit is therefore the same one the plain search would return.
    for (;;) {
        int next = -1;
        for (int arm = 0; arm < CrossSearch::ARMS; ++arm) {
            if (run[arm] < cross.runs(CrossSearch::Arm(arm)).size() && (next < 0 || at[arm] < at[next]))
                next = arm;
        }
        if (next < 0) return std::nullopt;
        platform::Point p = probe(next, at[next]);
        if (auto poly = getPolyAtPoint(p.x, p.y)) return Ground{poly, p};
        const auto& runs = cross.runs(CrossSearch::Arm(next));
        if (at[next] < runs[run[next]].last) {
            at[next] += 1;
        } else if (++run[next] < runs.size()) {
            at[next] = runs[run[next]].first;
        }
    }
}

std::shared_ptr<platform::DisplayObject> GameScene::getCurrentPoly() const {
    // His position is read as scene-art coordinates. When he stands off the ground this gives the
    // polygon nearest along the cross, or null if there is none.
    if (!mainCharacter_) return nullptr;
    auto ground = getNearestPolyWithPoint(mainCharacter_->x(), mainCharacter_->y());
    return ground ? ground->poly : nullptr;
}

// ---- depth and camera ----

bool GameScene::isSortable(const SceneItem& item) const {
    // Child indexes can be compared only between siblings, hence the parent test.
    return item.itemClip && item.itemClip->parent() == theScene.get() && item.itemClip->visible() &&
           item.itemCategory != ItemCategory::EXIT && item.itemCategory != ItemCategory::INVISIBLE;
}

// With A at child index 7, an exit B and C at index 2, the list A, B, C becomes C, B, A. The order
// matters to depthSort, where a move made for one object changes his index for the next.
void GameScene::primaryDepthSort() {
    sorted_ = true;
    // The sortable objects take the list's places of the sortable objects, rearmost clip first; the
    // others keep their places.
    std::vector<std::size_t> slots;
    std::vector<SceneItemPtr> sortable;
    for (std::size_t i = 0; i < sceneItems.size(); ++i) {
        if (isSortable(*sceneItems[i])) {
            slots.push_back(i);
            sortable.push_back(sceneItems[i]);
        }
    }
    std::stable_sort(sortable.begin(), sortable.end(), [this](const SceneItemPtr& a, const SceneItemPtr& b) {
        return theScene->getChildIndex(a->itemClip.get()) < theScene->getChildIndex(b->itemClip.get());
    });
    for (std::size_t k = 0; k < slots.size(); ++k) sceneItems[slots[k]] = sortable[k];
}

void GameScene::depthSort() {
    if (!mainCharacter_ || mainCharacter_->parent() != theScene.get()) return;
    MainCharacter& pc = *mainCharacter_;
    for (const auto& item : sceneItems) {
        if (!isSortable(*item)) continue;
        platform::Clip& clip = *item->itemClip;
        // Both indexes are read anew for each object, because an earlier round may have moved him
        // and shifted the clips between.
        int clipIndex = theScene->getChildIndex(&clip);
        int pcIndex = theScene->getChildIndex(&pc);
        // If he is at index 8 and an overlapping clip at index 4 has the larger y, he takes index
        // 4 and the clip shifts to 5. At equal y he counts as in front.
        if (clip.y() > pc.y()) {
            // The object stands lower on the screen: he goes just behind it.
            if (clipIndex < pcIndex && clip.hitTestObject(pc)) theScene->setChildIndex(&pc, clipIndex);
        } else if (pcIndex < clipIndex && clip.hitTestObject(pc)) {
            theScene->setChildIndex(&pc, clipIndex);  // just in front of it
        }
    }
}

void GameScene::moveCamera() {
    auto bounds = theScene->getChildByName("boundsClip");
    if (!bounds || !mainCharacter_) return;
    double w = bounds->width();
    double s = scaleX();
    double left = leftOfScreen_, right = rightOfScreen_;
    double x;
    // A scene narrower than the visible area is centred and does not scroll: with edges 0 and 1000
    // and a scaled width of 800, x is 500 - 400 = 100.
    if (w * s < right - left) {
        setX(left + (right - left) / 2 - w * s / 2);
        return;
    }
    x = this->x();
    double cx = mainCharacter_->x();
    // His position on the stage in pixels, to compare with CAMERA_MARGIN. The scene's x is in its
    // parent's units, so the margin is divided by f below; a zero factor counts as 1 to keep that
    // division defined.
    double g = theScene->localToGlobal({cx, 0}).x;
    double f = scaleFactor_ != 0 ? scaleFactor_ : 1;
    if (g < CAMERA_MARGIN) {
        x = left + CAMERA_MARGIN / f - cx * s;
    } else if (g > screenWidth_ - CAMERA_MARGIN) {
        // Puts him exactly on the margin. With the parent scaled by f = 2, right = 1000 and a
        // stage 2000 wide, cx = 900 at scale 1 gives x = 1000 - 150 - 900 = -50, and he lands at
        // (900 - 50) * 2 = 1700.
        x = right - CAMERA_MARGIN / f - cx * s;
    }
    // Keeps the art's edges from coming inside the visible area, even when he is far from the
    // margins. The two limits cannot conflict, as the scene is at least as wide as that area here.
    if (x > left) {
        x = left;
    } else if (x < right - w * s) {
        x = right - w * s;
    }
    setX(x);
}

void GameScene::onMoveCharacter(platform::Event*) {
    depthSort();
    moveCamera();
}

void GameScene::onResize(double scaleFactor, double top, double left, double right, double stageWidth,
                         double stageHeight) {
    scaleFactor_ = scaleFactor;
    leftOfScreen_ = left;
    rightOfScreen_ = right;
    screenWidth_ = stageWidth;
    auto bounds = theScene->getChildByName("boundsClip");
    double artHeight = bounds ? bounds->height() : 0;
    if (artHeight > 0 && scaleFactor > 0) {
        // Makes the art fill the stage height: art 600 high, factor 1.5 and stage 1080 give 1080 /
        // 900 = 1.2. It must be set before the camera moves, which reads scaleX.
        double s = stageHeight / (artHeight * scaleFactor);
        setScaleX(s);
        setScaleY(s);
    }
    setY(top);
    // Off the stage nothing is placed yet; runEntry does it from the values stored here.
    if (stage()) onMoveCharacter();
}

// ---- entry and exit ----

void GameScene::enterScene(const std::string& entranceName) {
    // A second call before the scene is on the stage replaces the name, so the last entrance
    // counts.
    enteredSceneViaEntranceName_ = entranceName;
    entryPending_ = true;
    if (stage()) runEntry();
}

void GameScene::runEntry() {
    entryPending_ = false;
    // Without a player character the request is used up and the loops do not start either.
    if (!mainCharacter_) return;
    MainCharacter& pc = *mainCharacter_;
    for (const auto& item : sceneItems) {
        // If no object has the name, he keeps the position he already has.
        if (item->itemName == enteredSceneViaEntranceName_) {
            platform::Point p = item->getWalkToPoint(*theScene);
            pc.setPosition(p.x, p.y);
            break;
        }
    }
    pc.currentGameScene = this;
    theScene->addChild(mainCharacter_);
    // A repeated entry without an exit must not subscribe twice, or each move would be handled
    // twice. The key lets exitScene and the destructor name this same listener.
    if (!followingCharacter_) {
        platform::ListenerOptions options;
        options.key = {this, platform::memberKey<&GameScene::onMoveCharacter>()};
        pc.addEventListener(
            CustomEvent::ON_MOVE, [this](platform::Event& e) { onMoveCharacter(&e); }, options);
        followingCharacter_ = true;
    }
    pc.setScale();
    onMoveCharacter();
    for (const auto& loop : loops) {
        platform::SoundManager::PlayOptions options;
        options.volume = loop.volume;
        options.loops = platform::SoundManager::LOOP_FOREVER;
        options.allowMultiple = true;
        options.noRestart = true;
        platform::SoundManager::current().play(loop.sound, options);
    }
    // He was added on top of the art, so adding the foreground again brings it back above him.
    if (auto overlay = theScene->getChildByName("overlay")) theScene->addChild(overlay);
}

void GameScene::exitScene() {
    // Drops an entry that was asked for but has not run, so it cannot fire on a later return to
    // the stage.
    entryPending_ = false;
    if (mainCharacter_) {
        // Another scene's entry may already have taken him, and then he must stay there.
        if (mainCharacter_->parent() == theScene.get()) theScene->removeChild(mainCharacter_);
        if (followingCharacter_) {
            mainCharacter_->removeEventListener(CustomEvent::ON_MOVE,
                                                {this, platform::memberKey<&GameScene::onMoveCharacter>()});
            followingCharacter_ = false;
        }
    }
    for (const auto& loop : loops) platform::SoundManager::current().pause(loop.sound);
}

void GameScene::setHints(bool on) {
    for (const auto& item : sceneItems) {
        if (!item->isInteractive || item->itemCategory == ItemCategory::INVISIBLE || !item->itemClip)
            continue;
        auto shimmer = item->itemClip->getChildByName("shimmer");
        if (!shimmer) continue;
        shimmer->setVisible(on);
        // Any display object can be shown or hidden, but only a Clip has a timeline to play or
        // stop.
        if (auto clip = std::dynamic_pointer_cast<platform::Clip>(shimmer)) {
            if (on) {
                clip->play();
            } else {
                clip->stop();
            }
        }
    }
}

// ---- saved record ----

void GameScene::saveScene() {
    // The subscript creates a missing "scenes" entry as null, which saveSceneTo then turns into a
    // list.
    saveSceneTo(Save::data()["scenes"]);
}

void GameScene::loadScene() {
    const auto& data = Save::data();
    // Looked up with find so that loading adds nothing to the store; without a record the scene
    // stays as built.
    auto it = data.find("scenes");
    if (it != data.end()) loadSceneFrom(*it);
}

void GameScene::saveSceneTo(nlohmann::json& scenes) const {
    if (ID < 0) return;
    // Anything but a list is replaced. Scenes not saved yet are padded with null, which
    // loadSceneFrom passes over: for ID 3 an empty list grows to four places.
    if (!scenes.is_array()) scenes = nlohmann::json::array();
    while (scenes.size() <= static_cast<std::size_t>(ID)) scenes.push_back(nullptr);
    nlohmann::json map = nlohmann::json::object();
    for (const auto& item : sceneItems) {
        nlohmann::json counters = nlohmann::json::object();
        for (const auto& [name, value] : item->counters) counters[name] = value;
        // Records are keyed by item name, so of two objects with the same name the later one's
        // record remains.
        map[item->itemName] = {
            {"visible", item->itemClip ? item->itemClip->visible() : false},
            {"state", item->state},
            {"frame", item->itemClip ? item->itemClip->currentFrame() : 1},
            {"idleState", item->idleState},
            {"talkState", item->talkState},
            {"standingPoint", standingPointNumber(item->updatedStandingPoint.get())},
            {"counters", counters},
        };
    }
    scenes[static_cast<std::size_t>(ID)] = std::move(map);
}

void GameScene::loadSceneFrom(const nlohmann::json& scenes) {
    // A foreign or damaged record is read as far as it makes sense; what does not fit is left as built.
    if (ID < 0 || !scenes.is_array() || static_cast<std::size_t>(ID) >= scenes.size()) return;
    const auto& map = scenes[static_cast<std::size_t>(ID)];
    if (!map.is_object()) return;
    for (const auto& item : sceneItems) {
        auto found = map.find(item->itemName);
        if (found == map.end() || !found->is_object()) continue;
        const auto& rec = *found;
        auto field = [&rec](const char* name) -> const nlohmann::json* {
            auto f = rec.find(name);
            return f == rec.end() ? nullptr : &*f;
        };
        if (auto v = field("visible"); v && v->is_boolean()) {
            // An object shown for the first time goes through initialise, which also hides its
            // marker children; setVisible alone would leave them showing.
            if (v->get<bool>() && !item->initialised) {
                item->initialise();
            } else if (item->itemClip) {
                item->itemClip->setVisible(v->get<bool>());
            }
        }
        if (auto v = field("state"); v && v->is_string()) item->state = v->get<std::string>();
        // A clip with a direct "parts" child keeps its own frame, as the pose of such a character
        // is set on the parts.
        if (auto v = field("frame");
            v && v->is_number_integer() && item->itemClip && !item->itemClip->getChildByName("parts")) {
            item->itemClip->gotoAndStop(v->get<int>());
        }
        if (auto v = field("idleState"); v && v->is_string()) item->idleState = v->get<std::string>();
        if (auto v = field("talkState"); v && v->is_string()) item->talkState = v->get<std::string>();
        if (auto v = field("standingPoint"); v && v->is_string()) {
            const std::string& s = v->get_ref<const std::string&>();
            // At most eight digits, so the number fits an int and stoi cannot throw. The "" saved
            // for a default point leaves the standing point as built.
            bool number = !s.empty() && s.size() < 9 && allDigits(s);
            if (number) item->updateStandingPoint(std::stoi(s));
        }
        if (auto v = field("counters"); v && v->is_object()) {
            // The saved counters replace the built ones rather than merging with them; without a
            // counters object the built ones remain.
            item->counters.clear();
            for (const auto& [name, value] : v->items()) {
                // The range is checked before narrowing. Unsigned values are compared as unsigned,
                // because 2^64 - 1 read as a signed number would be -1 and pass. Fractions and
                // other types fail both tests and are skipped.
                const bool inRange =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::uint64_t(SceneItem::COUNTER_LIMIT)
                        : value.is_number_integer() &&
                              value.get<std::int64_t>() >= -SceneItem::COUNTER_LIMIT &&
                              value.get<std::int64_t>() <= SceneItem::COUNTER_LIMIT;
                if (inRange) item->counters[name] = static_cast<std::int32_t>(value.get<std::int64_t>());
            }
        }
    }
}

}  // namespace engine
