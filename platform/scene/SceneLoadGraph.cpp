/*
 * Finds scene loads that lead back to the file asking for them. Files become numbered nodes, and
 * loads and uses both become edges, while loads are also kept in their own list for reporting.
 * FindLoops groups the nodes into strongly connected components, keeps the loads whose two ends
 * share one, and has ChainBack search that component for the way back.
 */
#include "platform/scene/SceneLoadGraph.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace Engine {

int SceneLoadGraph::NodeOf(const std::string& file) {
    // The next free number is the current file count, so an id indexes both _files and _edges; the
    // two must grow together. A known file keeps its first number.
    const auto [it, added] = _ids.emplace(file, static_cast<int>(_files.size()));
    if (added) {
        _files.push_back(file);
        _edges.emplace_back();
    }
    return it->second;
}

void SceneLoadGraph::AddSceneLoad(const std::string& from, const std::string& field,
                                  const std::string& sceneFile) {
    const int a = NodeOf(from);
    const int b = NodeOf(sceneFile);
    _edges[static_cast<std::size_t>(a)].push_back(b);
    _loads.push_back({a, b, field});
}

void SceneLoadGraph::AddUse(const std::string& from, const std::string& to) {
    const int a = NodeOf(from);
    const int b = NodeOf(to);
    _edges[static_cast<std::size_t>(a)].push_back(b);
}

// Strongly connected components (Tarjan's, with an explicit stack so that a long chain of files
// cannot overflow the call stack): a load closes a loop exactly when both its ends share one.
std::vector<int> SceneLoadGraph::Components() const {
    const std::size_t n = _files.size();
    // An index of -1 marks a node not yet visited; low holds the smallest index known to be
    // reachable among nodes still on the stack.
    std::vector<int> index(n, -1), low(n, 0), component(n, -1);
    std::vector<bool> onStack(n, false);
    std::vector<int> stack;
    std::vector<std::pair<int, std::size_t>> work;  // node, next edge to look at
    int counter = 0;
    int components = 0;
    for (std::size_t root = 0; root < n; ++root) {
        if (index[root] >= 0)
            continue;
        work.push_back({static_cast<int>(root), 0});
        while (!work.empty()) {
            // Both names refer into work, so a push_back below can invalidate them. That is why vi
            // is a copy and the loop continues right after following an edge.
            auto& [v, next] = work.back();
            const auto vi = static_cast<std::size_t>(v);
            if (next == 0 && index[vi] < 0) {
                index[vi] = low[vi] = counter++;
                stack.push_back(v);
                onStack[vi] = true;
            }
            if (next < _edges[vi].size()) {
                const auto w = static_cast<std::size_t>(_edges[vi][next++]);
                if (index[w] < 0)
                    work.push_back({static_cast<int>(w), 0});
                else if (onStack[w])
                    low[vi] = std::min(low[vi], index[w]);
                continue;
            }
            // Nothing earlier is reachable, so v and all above it on the stack form one component.
            // With edges 0 to 1 and 1 to 0, node 1 gets low 0 and passes it up, so only node 0
            // closes the group, holding both.
            if (low[vi] == index[vi]) {
                int w = -1;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[static_cast<std::size_t>(w)] = false;
                    component[static_cast<std::size_t>(w)] = components;
                } while (w != v);
                ++components;
            }
            // Copied before pop_back, which destroys the entry v refers to.
            const int done = v;
            work.pop_back();
            if (!work.empty()) {
                const auto parent = static_cast<std::size_t>(work.back().first);
                // Does what a recursive version would do on return: the parent reaches whatever
                // its child reaches.
                low[parent] = std::min(low[parent], low[static_cast<std::size_t>(done)]);
            }
        }
    }
    return component;
}

// The shortest chain of files from start to goal inside their shared component.
std::vector<std::string> SceneLoadGraph::ChainBack(int start, int goal,
                                                   const std::vector<int>& component) const {
    // Here -2 means not reached and -1 marks the start, which ends the walk back below.
    std::vector<int> previous(_files.size(), -2);
    std::deque<int> queue{start};
    previous[static_cast<std::size_t>(start)] = -1;
    // Breadth-first order makes the first path to the goal a shortest one. When a file loads
    // itself, start equals goal, the search is skipped and the chain is that single file.
    while (!queue.empty() && previous[static_cast<std::size_t>(goal)] == -2) {
        const int v = queue.front();
        queue.pop_front();
        for (const int to : _edges[static_cast<std::size_t>(v)]) {
            const auto w = static_cast<std::size_t>(to);
            if (previous[w] != -2 || component[w] != component[static_cast<std::size_t>(start)])
                continue;
            previous[w] = v;
            queue.push_back(to);
        }
    }
    std::vector<std::string> chain;
    // Predecessors lead from goal to start, hence the reverse. If a loads b, b uses c and c uses
    // a, the walk yields a, c, b and the result is b, c, a.
    for (int v = goal; v >= 0; v = previous[static_cast<std::size_t>(v)])
        chain.push_back(_files[static_cast<std::size_t>(v)]);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<SceneLoadGraph::Loop> SceneLoadGraph::FindLoops() const {
    std::vector<Loop> loops;
    if (_loads.empty())
        return loops;
    const std::vector<int> component = Components();
    for (const Load& load : _loads) {
        if (component[static_cast<std::size_t>(load.from)] != component[static_cast<std::size_t>(load.to)])
            continue;
        // Both ends in one component: the scene leads back (a file that loads itself included).
        loops.push_back({_files[static_cast<std::size_t>(load.from)], load.field,
                         ChainBack(load.to, load.from, component)});
    }
    return loops;
}

}  // namespace Engine
