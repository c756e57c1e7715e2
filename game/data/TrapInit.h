#pragma once
// A one-call initialisation hook declared with the records; nothing in the game implements or calls it yet.

namespace game {

class TrapInit {
public:
    virtual ~TrapInit() = default;
    // Runs the initialisation.
    virtual void Init() = 0;
};

} // namespace game
