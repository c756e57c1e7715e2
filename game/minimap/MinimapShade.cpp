#include "game/minimap/MinimapShade.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/level/Level.h"
#include "game/persistence/SaveLoadManager.h"

namespace game {

namespace {
// The save manager as the frame's first shade found it: it stays the same object for the rest of
// the frame (a destroyed one goes at the frame's end).
struct ShadeFrame {
    std::uint64_t frame = ~std::uint64_t{0};
    SaveLoadManager* saves = nullptr;
};

SaveLoadManager* SavesThisFrame(bb::Engine& engine) {
    ShadeFrame& f = engine.Slot<ShadeFrame>();
    const std::uint64_t frame = engine.time().frameCount;
    // While quitting the manager answers with a warning each time it is asked: asked as before.
    if (f.frame == frame && !engine.quitting()) return f.saves;
    f.frame = frame;
    f.saves = SaveLoadManager::Instance();
    return f.saves;
}
} // namespace

void MinimapShade::Update() {
    bb::SceneObject* parent = object().parent();
    if (currLevelName.empty() && parent != nullptr && parent->GetComponent<Level>() != nullptr) {
        currLevelName = parent->name();
        return;
    }
    SaveLoadManager* saves = SavesThisFrame(engine());
    if (saves == nullptr || !object().activeSelf()) return;
    PlayerData& data = saves->playerData();
    if (&data == m_searched && data.EnterLevels && data.EnterLevels->size() == m_searchedCount) return;
    const bool entered = data.HasEenterLevel(currLevelName);
    m_searched = &data;
    m_searchedCount = data.EnterLevels->size();
    if (entered) object().SetActive(false);
}

void MinimapShade::Describe(bb::TypeInfo<MinimapShade>& t) {
    t.Field("currLevelName", &MinimapShade::currLevelName);
}

} // namespace game

BB_REGISTER_COMPONENT(game::MinimapShade)
