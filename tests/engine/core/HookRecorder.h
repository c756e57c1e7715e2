#pragma once
// Test components that write each hook they receive into one shared journal.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace coretest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public bb::Component {
    BB_COMPONENT(Recorder)
public:
    std::string label = "r";
    int updates = 0;
    static void Describe(bb::TypeInfo<Recorder>& t) { t.Field("label", &Recorder::label); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

// Runs before ordinary components within each hook.
class EarlyRecorder : public Recorder {
    BB_COMPONENT(EarlyRecorder)
public:
    static void Describe(bb::TypeInfo<EarlyRecorder>& t) { t.Base<Recorder>().Order(-100); }
};

// Adds a Recorder labelled "spawned" to its object during its first Update.
class Spawner : public bb::Component {
    BB_COMPONENT(Spawner)
protected:
    void Update() override {
        if (done) return;
        done = true;
        object().AddComponent<Recorder>()->label = "spawned";
    }
    bool done = false;
};

} // namespace coretest
