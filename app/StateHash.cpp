/*
 * Folds a run's state into one 64-bit number by feeding it piece by piece through a running hash.
 * The order of the Add calls and of the engine's objects is part of the result, so changing either
 * makes new hashes differ from those logged before.
 */
#include "app/StateHash.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody2D.h"
#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveLoadManager.h"

#include <string_view>

namespace app {

namespace {

// FNV-1a over the bytes: the same on every machine, so hashes can be compared across runs.
class Fnv {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            m_value = (m_value ^ bytes[i]) * 1099511628211ull;
    }
    void Add(std::string_view text) {
        Add(text.data(), text.size());
        // The length marks where a text ends: without it "ab" then "c" would hash like "a" then
        // "bc".
        Add(text.size());
    }
    // Hashes the object's own bytes, so T must hold no pointers or padding. A std::string would
    // match this overload and hash its internals, which is why callers wrap text in
    // std::string_view.
    template <class T> void Add(const T& value) { Add(&value, sizeof value); }
    void Add(bb::Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(bb::Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 14695981039346656037ull;
};

} // namespace

std::uint64_t StateHash::Of(const bb::Engine& engine) {
    Fnv hash;
    hash.Add(engine.time().frameCount);
    for (const auto& object : engine.objects()) {
        hash.Add(std::string_view(object->name()));
        hash.Add(object->activeInHierarchy());
        const bb::Transform& t = object->transform();
        hash.Add(t.position());
        hash.Add(t.localEulerAngles());
        hash.Add(t.localScale());
        if (const auto* body = object->GetComponent<bb::RigidBody2D>()) {
            hash.Add(body->position());
            hash.Add(body->velocity());
        }
    }
    if (const game::SaveLoadManager* saves = engine.FindObjectOfType<game::SaveLoadManager>(true)) {
        hash.Add(std::string_view(game::SaveFormat::Write(saves->gameData())));
        hash.Add(std::string_view(game::SaveFormat::Write(saves->playerData())));
        hash.Add(std::string_view(game::SaveFormat::Write(saves->settingData())));
    }
    hash.Add(bb::Random::Peek());
    return hash.value();
}

} // namespace app
