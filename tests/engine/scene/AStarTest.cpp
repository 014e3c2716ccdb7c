#include <gtest/gtest.h>

#include "engine/scene/AStar.h"

using engine::AStar;
using engine::Node;
using platform::Point;

namespace {

using Path = std::vector<Point>;

Path route(std::vector<Node>& connectors, const std::string& from, const std::string& to,
           Point start = {0, 0}, Point goal = {100, 0}) {
    return AStar::getPath(start, goal, from, to, connectors);
}

}  // namespace

TEST(AStar, RoutesThroughTheConnectorsFromGoalBackToStart) {
    std::vector<Node> one = {Node({50, 0}, "poly1", "poly2")};
    EXPECT_EQ(route(one, "poly1", "poly2"), (Path{{100, 0}, {50, 0}, {0, 0}}));

    // A chain of three polygons; the connector list order is not the order of travel.
    std::vector<Node> chain = {Node({70, 0}, "poly2", "poly3"), Node({30, 0}, "poly1", "poly2")};
    EXPECT_EQ(route(chain, "poly1", "poly3"), (Path{{100, 0}, {70, 0}, {30, 0}, {0, 0}}));

    // Start and goal in one polygon are neighbours.
    EXPECT_EQ(route(chain, "poly2", "poly2"), (Path{{100, 0}, {0, 0}}));
}

TEST(AStar, OfTwoConnectorsTheCloserToStartPlusGoalWinsAndTheEarlierOnATie) {
    struct Case {
        Point first, second, chosen;
    } cases[] = {
        {{50, 10}, {50, -10}, {50, 10}},   // tie: the first in the scene's list
        {{50, -10}, {50, 10}, {50, -10}},  // tie, the other way round
        {{50, 10}, {50, 5}, {50, 5}},      // the second is closer
    };
    for (const auto& c : cases) {
        std::vector<Node> two = {Node(c.first, "poly1", "poly2"), Node(c.second, "poly1", "poly2")};
        EXPECT_EQ(route(two, "poly1", "poly2"), (Path{{100, 0}, c.chosen, {0, 0}}));
    }
}

TEST(AStar, UnreachableGoalGivesNoRoute) {
    // poly9 is named by a connector but joined to nothing the start can reach; poly3 by none at all.
    std::vector<Node> nodes = {Node({50, 0}, "poly1", "poly2"), Node({60, 0}, "poly8", "poly9")};
    EXPECT_TRUE(route(nodes, "poly1", "poly3").empty());
    EXPECT_TRUE(route(nodes, "poly1", "poly9").empty());
}

TEST(AStar, NoSearchStateCarriesOver) {
    std::vector<Node> nodes = {Node({70, 0}, "poly2", "poly3"), Node({30, 0}, "poly1", "poly2"),
                               Node({30, 50}, "poly1", "poly2")};
    Path first = route(nodes, "poly1", "poly3");
    EXPECT_TRUE(route(nodes, "poly3", "poly9").empty());  // a failed search in between
    Path second = route(nodes, "poly1", "poly3");
    EXPECT_EQ(first, second);
    for (const auto& n : nodes) EXPECT_EQ(n.parentNode, nullptr);
}
