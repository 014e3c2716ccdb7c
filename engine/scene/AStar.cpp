#include "engine/scene/AStar.h"

#include <algorithm>

#include "engine/util/Common.h"

namespace engine {

namespace {

double dist(const Node& a, const Node& b) {
    return Common::getDist(a.pos.x, a.pos.y, b.pos.x, b.pos.y);
}

}  // namespace

std::vector<platform::Point> AStar::getPath(const platform::Point& start, const platform::Point& goal,
                                            const std::string& startPoly, const std::string& goalPoly,
                                            std::vector<Node>& connectors) {
    Node s(start, startPoly, startPoly);
    Node g(goal, goalPoly, goalPoly);

    // The node list: start, goal, then the connectors in their order. Its order decides ties.
    std::vector<Node*> nodes = {&s, &g};
    for (auto& c : connectors) {
        c.parentNode = nullptr;
        c.currentGScore = 0;
        nodes.push_back(&c);
    }
    std::vector<char> inOpen(nodes.size(), 0), inClosed(nodes.size(), 0);
    std::vector<std::size_t> open = {0};  // indices into nodes, in the order first reached
    inOpen[0] = 1;

    const Node* current = nullptr;
    std::vector<platform::Point> path;
    while (current != &g) {
        if (open.empty()) break;
        // With one open node there is no choice; otherwise the smallest f wins, the earlier on a tie.
        std::size_t chosenAt = 0;
        if (open.size() > 1) {
            double best = 2147483647.0;
            for (std::size_t k = 0; k < open.size(); ++k) {
                const Node& n = *nodes[open[k]];
                double f = current->currentGScore + dist(n, *current) + dist(n, g);
                if (f < best) {
                    best = f;
                    chosenAt = k;
                }
            }
        }
        std::size_t ci = open[chosenAt];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(chosenAt));
        inOpen[ci] = 0;
        inClosed[ci] = 1;
        Node* cur = nodes[ci];
        current = cur;

        for (std::size_t ni = 0; ni < nodes.size(); ++ni) {
            Node* n = nodes[ni];
            if (n == cur || inClosed[ni] || !cur->touchesPolygonOf(*n)) continue;
            double score = cur->currentGScore + dist(*n, *cur);
            if (!inOpen[ni]) {
                n->parentNode = cur;
                n->currentGScore = score;
                open.push_back(ni);
                inOpen[ni] = 1;
            } else if (score < n->currentGScore) {
                n->parentNode = cur;
                n->currentGScore = score;
            }
        }
    }

    if (current == &g) {
        for (const Node* n = &g; n; n = n->parentNode) {
            path.push_back(n->pos);
            if (n == &s) break;
        }
    }
    // The start and goal die with this call; leave no link to them behind.
    for (auto& c : connectors) c.parentNode = nullptr;
    return path;
}

}  // namespace engine
