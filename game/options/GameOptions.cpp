#include "game/options/GameOptions.h"

#include <utility>

namespace game {

namespace {

struct Listeners {
    int nextId = 1;
    std::map<int, std::function<void()>> byId;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

} // namespace

GameOptions& Options() {
    static GameOptions options;
    return options;
}

void OptionsChanged() {
    // A listener may remove itself (or another) while being told: walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& [id, listener] : TheListeners().byId)
        ids.push_back(id);
    for (int id : ids) {
        auto it = TheListeners().byId.find(id);
        if (it == TheListeners().byId.end()) continue;
        const std::function<void()> listener = it->second; // it may remove itself while it runs
        listener();
    }
}

int AddOptionsListener(std::function<void()> listener) {
    Listeners& listeners = TheListeners();
    const int id = listeners.nextId++;
    listeners.byId.emplace(id, std::move(listener));
    return id;
}

void RemoveOptionsListener(int id) {
    TheListeners().byId.erase(id);
}

} // namespace game
