// The scene art works for the game: the hero can walk everywhere on the floor and reach every
// object, he is seen whole at every entrance, the animations the rules play run forward to their
// end with their sounds on the way, talking characters move, and every interactive thing sparkles
// when hints are on. Each scene is built from the real library and content tables, like a game does.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "engine/rules/Enumerations.h"
#include "tests/game/content/ContentWalk.h"
#include "tests/game/scenes/SceneRig.h"

namespace {

using namespace scenetest;
using RT = engine::InteractionResultType;

const platform::SymbolLibraryPtr& library() { return scenetest::realLibrary(); }
const game::ContentTables& tables() { return scenetest::realTables(); }

const std::vector<int>& drawnScenes() {
    static const std::vector<int> ids = scenetest::drawnScenes(library());
    return ids;
}

bool isDrawn(int id) {
    const auto& d = drawnScenes();
    return std::find(d.begin(), d.end(), id) != d.end();
}

std::string sceneName(int id) {
    return rowOf(id)->symbol;
}

std::shared_ptr<platform::Container> polyMapOf(const SceneRig& rig) {
    return std::dynamic_pointer_cast<platform::Container>(rig.art->getChildByName("polyMap"));
}

bool onPolygon(const SceneRig& rig, const platform::DisplayObject& poly, platform::Point p) {
    platform::Point g = rig.art->localToGlobal(p);
    return poly.hitTestPoint(g.x, g.y, true);
}

std::string at(platform::Point p) {
    return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
}

// Every interactive object of the scene that the hero walks to: in a stand-in, only its exits.
std::vector<engine::SceneItemPtr> walkedTo(const SceneRig& rig, int id) {
    std::vector<engine::SceneItemPtr> out;
    for (const auto& o : rig.objects) {
        if (!o.item || !o.item->isInteractive || !o.item->shouldMoveTowards) continue;
        if (!isDrawn(id) && o.item->itemCategory != engine::ItemCategory::EXIT) continue;
        out.push_back(o.item);
    }
    return out;
}

int frameOf(const platform::Clip& clip, const engine::FramePos& pos) {
    return pos.isLabel() ? clip.frameOfLabel(pos.label()) : pos.number();
}

// Where an animation from `start` stops: the first later frame that carries its end label (a clip
// that plays both ways carries its resting label again at its end), else the end frame's number.
int endFrameOf(const platform::Clip& clip, const engine::FramePos& end, int start) {
    if (!end.isLabel()) return end.number();
    for (const auto& l : clip.labels())
        if (l.name == end.label() && l.frame > start) return l.frame;
    return clip.frameOfLabel(end.label());
}

// The drawn scenes' objects named by the rules, found where the rules act: an animation, a frame or
// a talk or idle label, with the object it is for.
struct Use {
    engine::InteractionResult result;
    int scene;
    std::string object;
    std::string where;
};

std::vector<Use> usesIn(const std::vector<std::string>& types) {
    std::vector<Use> out;
    contenttest::Visitor v;
    v.result = [&](const engine::InteractionResult& r, const contenttest::Place& place) {
        if (std::find(types.begin(), types.end(), r.resultType) == types.end()) return;
        std::string object = r.itemName.empty() ? place.acting : r.itemName;
        int scene = place.scene;
        // A name may stand in any scene (the rules reach across scenes): find the drawn one.
        for (const auto& rec : tables().interactiveItemData)
            if (rec->itemName == object) scene = rec->sceneID;
        for (const auto& rec : tables().sceneItemData)
            if (rec->itemName == object) scene = rec->sceneID;
        if (isDrawn(scene)) out.push_back({r, scene, object, place.where});
    };
    contenttest::ContentWalk(tables(), v).walkAll();
    return out;
}

}  // namespace

// The scenes of the village and the inn are drawn; the others wait as stand-ins.
TEST(SceneArt, TheVillageAndTheInnAreDrawn) {
    using S = engine::SceneID;
    for (int id : {S::MUSHROOM, S::INN, S::INN_MAIN, S::INN_SIDE, S::INN_UPSTAIRS})
        EXPECT_TRUE(isDrawn(id)) << id;
}

// Walkable polygons joined by connectors: every polygon can be reached from every other, each
// connector lies on both polygons it joins, and the straight walks between the connectors of a
// polygon stay on it (the route search never checks them).
TEST(SceneArt, TheFloorIsOnePieceAndTheRoutesOverItStayOnIt) {
    for (const auto& row : sceneRows()) {
        SCOPED_TRACE(row.symbol);
        SceneRig rig(library(), tables(), row.id);
        auto map = polyMapOf(rig);
        ASSERT_TRUE(map) << "no polyMap";
        ASSERT_TRUE(rig.art->getChildByName("overlay")) << "no overlay";
        auto bounds = rig.art->getChildByName("boundsClip");
        ASSERT_TRUE(bounds) << "no boundsClip";
        // As high as the stage, so that speech bubbles (drawn into the scene) keep their size, and at
        // least as wide as the design canvas.
        EXPECT_NEAR(bounds->height(), 768, 1);
        EXPECT_GE(bounds->width(), 1024);

        std::map<std::string, platform::DisplayObjectPtr> polys;
        for (const auto& c : map->children())
            if (c->name().find("polyConnect") == std::string::npos) polys[c->name()] = c;
        ASSERT_FALSE(polys.empty());

        std::map<std::string, std::string> group;  // union-find over polygon names
        for (const auto& [name, _] : polys) group[name] = name;
        std::function<std::string(const std::string&)> root = [&](const std::string& n) {
            return group[n] == n ? n : group[n] = root(group[n]);
        };
        std::map<std::string, std::vector<platform::Point>> ends;
        for (const auto& node : rig.scene->polyConnections) {
            for (const auto& name : {node.poly1, node.poly2}) {
                ASSERT_TRUE(polys.count(name)) << "a connector names " << name;
                EXPECT_TRUE(onPolygon(rig, *polys[name], node.pos))
                    << "connector at " << at(node.pos) << " off " << name;
                ends[name].push_back(node.pos);
            }
            group[root(node.poly1)] = root(node.poly2);
        }
        for (const auto& [name, _] : polys)
            EXPECT_EQ(root(name), root(polys.begin()->first)) << name << " cut off";

        for (const auto& [name, points] : ends) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                for (std::size_t j = i + 1; j < points.size(); ++j) {
                    for (int k = 1; k < 40; ++k) {
                        double t = k / 40.0;
                        platform::Point p{points[i].x + (points[j].x - points[i].x) * t,
                                          points[i].y + (points[j].y - points[i].y) * t};
                        EXPECT_TRUE(onPolygon(rig, *polys[name], p))
                            << "the walk " << at(points[i]) << " - " << at(points[j]) << " leaves " << name;
                    }
                }
            }
        }
    }
}

// The hero can stand where he must to use every object; a second standing point is used after
// the animations that bring it into play, so it is tested with the clips around it at their ends.
TEST(SceneArt, EveryWalkToPointIsOnTheFloor) {
    for (const auto& row : sceneRows()) {
        SCOPED_TRACE(row.symbol);
        SceneRig rig(library(), tables(), row.id);
        auto items = walkedTo(rig, row.id);
        EXPECT_FALSE(items.empty());
        for (const auto& item : items) {
            platform::Point p = item->getWalkToPoint(*rig.art);
            EXPECT_TRUE(rig.scene->getPolyAtPoint(p.x, p.y)) << item->itemName << " at " << at(p);
            if (!item->itemClip->getChildByName("standingPoint2")) continue;
            for (auto* c = item->itemClip->parent(); c && c != rig.art.get(); c = c->parent())
                if (auto clip = dynamic_cast<platform::Clip*>(c)) clip->gotoAndStop(clip->totalFrames());
            item->updateStandingPoint(2);
            p = item->getWalkToPoint(*rig.art);
            EXPECT_TRUE(rig.scene->getPolyAtPoint(p.x, p.y))
                << item->itemName << " (second point) at " << at(p);
        }
    }
}

// Coming in through any door, the hero stands in full view on a 4:3 screen: the camera of a wide
// scene follows him and the ceiling clears his head.
TEST(SceneArt, TheHeroIsSeenWholeAtEveryEntrance) {
    for (const auto& row : sceneRows()) {
        std::vector<std::string> entrances;
        for (const auto& r : tables().interactiveItemData)
            if (r->sceneID == row.id && r->itemCategory == engine::ItemCategory::EXIT)
                entrances.push_back(r->itemName);
        if (row.id == engine::SceneID::MUSHROOM) entrances.push_back(engine::CharacterName::MUSHROOM);
        for (const auto& entrance : entrances) {
            SCOPED_TRACE(std::string(row.symbol) + " at " + entrance);
            SceneRig rig(library(), tables(), row.id);
            rig.enterAt(entrance);
            platform::Rectangle b = rig.hero->getBounds(rig.stage.get());
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.x + b.width, 1024);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.y + b.height, 768);
            EXPECT_GT(b.height, 100) << "he should not look like an ant";
        }
    }
}

// What the rules play and set on the drawn scenes' clips is there: an animation runs forward from
// its start to its end (else it would run on to the clip's last frame), its sounds lie on the way,
// and frames set directly exist.
TEST(SceneArt, AnimationsRunForwardWithTheirSoundsOnTheWay) {
    std::map<int, std::unique_ptr<SceneRig>> rigs;
    for (int id : drawnScenes()) rigs[id] = std::make_unique<SceneRig>(library(), tables(), id);
    auto uses = usesIn({RT::PLAY_ANIMATION, RT::SET_FRAME});
    EXPECT_FALSE(uses.empty());
    for (const auto& u : uses) {
        SCOPED_TRACE(u.where + ": " + u.object);
        auto item = rigs[u.scene]->find(u.object);
        ASSERT_TRUE(item) << "no object " << u.object << " in " << sceneName(u.scene);
        const platform::Clip& clip = *item->itemClip;
        if (u.result.resultType == RT::SET_FRAME) {
            int f = frameOf(clip, u.result.param.asFrame());
            EXPECT_TRUE(f >= 1 && f <= clip.totalFrames()) << "no frame to set";
            continue;
        }
        const engine::Animation& a = *u.result.param.asAnimation();
        int start = frameOf(clip, a.startFrame), end = endFrameOf(clip, a.endFrame, start);
        EXPECT_GE(start, 1);
        EXPECT_LE(end, clip.totalFrames());
        EXPECT_LT(start, end);
        for (const auto& s : a.sounds) {
            int f = frameOf(clip, s.frameOn);
            EXPECT_TRUE(f > start && f <= end)
                << s.soundInfo.sound << " at frame " << f << " outside " << start << "-" << end;
        }
    }
}

// Characters talk with a moving face: each talk label the rules use starts a stretch of several
// frames that differ, and each idle label is there to rest on.
TEST(SceneArt, TalkingCharactersMoveAndRest) {
    std::map<std::string, std::set<std::string>> talk, idle;
    for (const auto& r : tables().interactiveItemData) {
        if (!isDrawn(r->sceneID) || r->itemCategory != engine::ItemCategory::CHARACTER) continue;
        talk[r->itemName].insert(r->talkState);
        idle[r->itemName].insert(r->idleState);
    }
    for (const auto& u : usesIn({RT::SET_TALKSTATE, RT::SET_IDLESTATE}))
        (u.result.resultType == RT::SET_TALKSTATE ? talk : idle)[u.object].insert(u.result.param.asString());
    EXPECT_GE(talk.size(), 7u);

    std::map<int, std::unique_ptr<SceneRig>> rigs;
    for (int id : drawnScenes()) rigs[id] = std::make_unique<SceneRig>(library(), tables(), id);
    auto findItem = [&](const std::string& name) -> engine::SceneItemPtr {
        for (auto& [id, rig] : rigs)
            if (auto item = rig->find(name)) return item;
        return nullptr;
    };
    for (const auto& [name, labels] : talk) {
        SCOPED_TRACE(name);
        auto item = findItem(name);
        ASSERT_TRUE(item);
        auto parts = engine::SceneItem::partsOf(*item->itemClip);
        ASSERT_TRUE(parts) << "no parts";
        auto tl = library()->timeline(parts->symbolName());
        ASSERT_TRUE(tl);
        for (const auto& label : labels) {
            int from = parts->frameOfLabel(label);
            ASSERT_GT(from, 0) << "no talk label " << label;
            int to = tl->totalFrames;
            for (const auto& l : tl->labels)
                if (l.frame > from) to = std::min(to, l.frame - 1);
            EXPECT_GE(to - from, 1) << label << " is a still frame";
            bool moves = false;
            for (const auto& c : tl->children) {
                if ((c.firstFrame > from && c.firstFrame <= to) || (c.lastFrame >= from && c.lastFrame < to))
                    moves = true;
                for (int f = std::max(from, c.firstFrame) + 1; f <= std::min(to, c.lastFrame) && !moves;
                     ++f) {
                    const auto &p = c.poseAt(f), &q = c.poseAt(f - 1);
                    moves = p.x != q.x || p.y != q.y || p.scaleX != q.scaleX || p.scaleY != q.scaleY ||
                            p.rotation != q.rotation;
                }
            }
            EXPECT_TRUE(moves) << label << " shows the same picture on every frame";
        }
        for (const auto& label : idle[name])
            EXPECT_GT(parts->frameOfLabel(label), 0) << "no idle label " << label;
    }
}

// Hints on: every interactive thing of the drawn scenes shows its sparkle; hints off: none does.
TEST(SceneArt, EveryInteractiveThingSparklesWithHintsOn) {
    for (int id : drawnScenes()) {
        SCOPED_TRACE(sceneName(id));
        SceneRig rig(library(), tables(), id);
        rig.scene->setHints(false);
        for (const auto& o : rig.objects) {
            if (!o.item || !o.item->isInteractive || o.item->itemCategory == engine::ItemCategory::INVISIBLE)
                continue;
            auto sparkle = o.item->itemClip->getChildByName("shimmer");
            ASSERT_TRUE(sparkle) << o.record->itemName << " has no shimmer";
            EXPECT_FALSE(sparkle->visible()) << o.record->itemName;
            rig.scene->setHints(true);
            EXPECT_TRUE(sparkle->visible()) << o.record->itemName;
            rig.scene->setHints(false);
        }
    }
}
