#pragma once
// EngineTemplates: templates resolved through the engine's own store, as they are in the game, for
// the tools that load scenes outside a running game.

#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"

#include <string>

namespace tools {

class EngineTemplates : public bb::TemplateSource {
public:
    explicit EngineTemplates(bb::Engine& engine) : m_engine(engine) {}
    bb::SceneObject* GetTemplate(const std::string& name, std::string& error) override {
        return m_engine.GetTemplate(name, error);
    }

private:
    bb::Engine& m_engine;
};

} // namespace tools
