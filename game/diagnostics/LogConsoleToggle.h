#pragma once
// LogConsoleToggle: shows and hides the log console (the ScrollableScreenLogger on the same
// object): F12 on a keyboard; on a phone, a tap with three fingers (the moment a third finger is
// down together with two others).

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace game {

class LogConsoleToggle : public bb::Component {
    BB_COMPONENT(LogConsoleToggle)
public:
    static constexpr const char* kKey = "f12";
    static constexpr int kFingers = 3;

    // Enables or disables the console; nothing without one.
    void SetShown(bool shown);
    void Toggle();
    bool shown() const;

    static void Describe(bb::TypeInfo<LogConsoleToggle>&) {}

protected:
    void Update() override;

private:
    bool m_fingersDown = false;
};

} // namespace game
