// On every scene of the real art: taps find what the slow way of picking finds, and the search for
// walkable ground off the polygons finds the polygon and the point that probing one whole distance
// after the other finds, on edges and corners too, at several stage sizes and camera positions.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/display/Graphics.h"
#include "tests/game/scenes/SceneRig.h"
#include "tests/support/BrutePick.h"

namespace {

using platform::Point;
using scenetest::SceneRig;

const platform::SymbolLibraryPtr& library() {
    return scenetest::realLibrary();
}
const game::ContentTables& tables() {
    return scenetest::realTables();
}

// The stage sizes and camera positions a scene is looked at with: the design size, a wide screen
// with the camera moved by a fraction of a unit, and a size that scales the scene by 700 / 768.
struct View {
    int width, height;
    double cameraX;  // NaN: where the resize put it
};
const View VIEWS[] = {{1024, 768, NAN}, {1366, 768, -101.37}, {1000, 700, -37.625}};

std::string describe(const View& v) {
    return std::to_string(v.width) + "x" + std::to_string(v.height);
}

std::string nameOf(const platform::DisplayObject* o) {
    return o ? (o->name().empty() ? "(unnamed)" : o->name()) : "(none)";
}

std::vector<platform::DisplayObjectPtr> polygonsOf(const SceneRig& rig) {
    std::vector<platform::DisplayObjectPtr> out;
    auto map = std::dynamic_pointer_cast<platform::Container>(rig.art->getChildByName("polyMap"));
    if (map)
        for (const auto& c : map->children())
            if (c->name().find("polyConnect") == std::string::npos) out.push_back(c);
    return out;
}

class ScenePick : public ::testing::TestWithParam<int> {
  protected:
    // The scene on a stage of the view's size, with the hero standing at the first place he walks to.
    std::unique_ptr<SceneRig> show(const View& v) {
        auto rig = std::make_unique<SceneRig>(library(), tables(), GetParam(), v.width, v.height);
        for (const auto& o : rig->objects) {
            if (o.item && o.item->shouldMoveTowards) {
                rig->enterAt(o.record->itemName);
                break;
            }
        }
        if (!std::isnan(v.cameraX)) rig->scene->setX(v.cameraX);
        return rig;
    }
};

// The search for ground as it was first written: every whole distance in turn.
std::optional<engine::GameScene::Ground> probeByProbe(const engine::GameScene& scene, double x, double y) {
    if (auto poly = scene.getPolyAtPoint(x, y)) return engine::GameScene::Ground{poly, {x, y}};
    auto bounds = scene.theScene->getChildByName("boundsClip");
    double reach = bounds ? bounds->width() : 0;
    for (double d = 1; d < reach; d += 1) {
        const Point probes[] = {{x + d, y}, {x - d, y}, {x, y + d}, {x, y - d}};
        for (const auto& p : probes)
            if (auto poly = scene.getPolyAtPoint(p.x, p.y)) return engine::GameScene::Ground{poly, p};
    }
    return std::nullopt;
}

std::string found(const std::optional<engine::GameScene::Ground>& g) {
    if (!g) return "nothing";
    return nameOf(g->poly.get()) + " at " + std::to_string(g->point.x) + ", " + std::to_string(g->point.y);
}

}  // namespace

TEST_P(ScenePick, TapsFindWhatTheSlowWayFinds) {
    for (const View& v : VIEWS) {
        SCOPED_TRACE(describe(v));
        auto rig = show(v);
        auto& stage = *rig->stage;
        std::vector<Point> points;
        std::mt19937 random(GetParam());
        std::uniform_real_distribution<double> x(0, v.width), y(0, v.height);
        for (int i = 0; i < 600; ++i) points.push_back({x(random), y(random)});
        for (double py = 0; py < v.height; py += 23)
            for (double px = 0; px < v.width; px += 19) points.push_back({px, py});
        std::vector<Point> corners;  // some ten thousand: every eighth will do
        brute::cornersOf(stage, stage, corners);
        for (std::size_t i = 0; i < corners.size(); i += 8) points.push_back(corners[i]);
        int wrong = 0;
        for (const Point& p : points) {
            auto* fast = stage.targetAt(p.x, p.y);
            auto* slow = brute::targetAt(stage, p);
            if (fast != slow && ++wrong <= 5)
                ADD_FAILURE() << "at " << p.x << ", " << p.y << " a tap finds " << nameOf(fast)
                              << ", the slow way " << nameOf(slow);
        }
        // What the headless player asks of each object before it taps it.
        points.resize(300);
        for (const auto& o : rig->objects) {
            if (!o.item) continue;
            const auto& clip = *o.item->itemClip;
            for (const Point& p : points)
                if (clip.hitTestPoint(p.x, p.y, true) != brute::hitTestPoint(clip, p) && ++wrong <= 5)
                    ADD_FAILURE() << o.record->itemName << " at " << p.x << ", " << p.y;
        }
    }
}

TEST_P(ScenePick, GroundOffThePolygonsIsWhatProbingEveryDistanceFinds) {
    for (const View& v : VIEWS) {
        SCOPED_TRACE(describe(v));
        auto rig = show(v);
        const auto& scene = *rig->scene;
        const double width = rig->art->getChildByName("boundsClip")->width();
        std::vector<Point> points;
        std::mt19937 random(GetParam() * 7 + 1);
        std::uniform_real_distribution<double> x(-50, width + 50), y(-50, 818);
        for (int i = 0; i < 400; ++i) points.push_back({x(random), y(random)});
        for (int i = 0; i < 400; ++i) points.push_back({std::round(x(random)), std::round(y(random))});
        // Around every corner: on it, a unit or half a unit off, and far away on its row and its
        // column, where the arms of the cross run through corners and along edges.
        std::vector<Point> corners;
        for (const auto& poly : polygonsOf(*rig)) brute::cornersOf(*poly, *rig->art, corners);
        for (const Point& c : corners) {
            for (double dx : {-1.0, -0.5, 0.0, 0.5, 1.0})
                for (double dy : {-1.0, 0.0, 1.0}) points.push_back({c.x + dx, c.y + dy});
            points.push_back({c.x + 300, c.y});
            points.push_back({c.x - 300, c.y});
            points.push_back({c.x, c.y - 200});
            points.push_back({std::round(c.x), std::round(c.y)});
        }
        int wrong = 0;
        for (const Point& p : points) {
            auto fast = scene.getNearestPolyWithPoint(p.x, p.y);
            auto slow = probeByProbe(scene, p.x, p.y);
            bool same = fast.has_value() == slow.has_value() &&
                        (!fast || (fast->poly == slow->poly && fast->point == slow->point));
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "from " << p.x << ", " << p.y << " the search finds " << found(fast)
                              << " and probing " << found(slow);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScenePick, ::testing::ValuesIn([] {
                             std::vector<int> ids;
                             for (const auto& row : scenetest::sceneRows()) ids.push_back(row.id);
                             return ids;
                         }()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(scenetest::rowOf(info.param)->symbol);
                         });
