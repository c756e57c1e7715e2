#pragma once
// TipsUI: the one-line tips panel; its text is the text widget on its own object.

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

#include <string>

namespace game {

class TipsUI : public bb::Component {
    BB_COMPONENT(TipsUI)
public:
    void SetText(const std::string& text);
    static void Describe(bb::TypeInfo<TipsUI>&) {}
};

} // namespace game
