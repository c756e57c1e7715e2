#pragma once
// TipsUI: the one-line tips panel; its text is the text widget on its own object.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class TipsUI : public bb::Component {
    BB_COMPONENT(TipsUI)
public:
    void SetText(const std::string& text);
    static void Describe(bb::TypeInfo<TipsUI>&) {}
};

} // namespace game
