// The game's main camera keeps the rooms' 16:9 in any window, so what the abilities compute from
// the screen (the clone's 4:3 area, the teleport's on-screen test) is the same in every window.

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/abilities/CloneAbility.h"
#include "game/abilities/TeleportAbility.h"
#include "game/support/GameTest.h"

namespace {

class WindowShape : public gametest::GameTest {};

TEST_F(WindowShape, TheAbilitiesComputeTheSameFromTheScreenInEveryWindowShape) {
    MakeEngine("Persistent");
    const bb::Camera* camera = bb::Camera::main();
    ASSERT_NE(camera, nullptr);
    bb::SceneObject* character = engine->CreateObject("Player");
    auto* clone = character->AddComponent<game::CloneAbility>();
    auto* teleport = character->AddComponent<game::TeleportAbility>();
    const bb::Vec3 centre = camera->transform().position();
    // At 16:9 the view is x +- 10.67 and y +- 6 about the camera; the landing margins are 1 %.
    struct Probe {
        float dx, dy;
        bool onScreen;
    };
    const Probe probes[] = {{10.3f, 0, true}, {-10.3f, 0, true},  {10.6f, 0, false},
                            {0, 5.8f, true},  {0, -5.95f, false}, {4, 3, true}};
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {800, 600}, {1000, 700}, {720, 1280}, {2560, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        bb::Screen::SetSize(width, height);
        clone->UpdateScreenBounds();
        EXPECT_NEAR(clone->screenLeftEdge, centre.x - 8, 1e-3) << "the 4:3 area of a 16:9 view";
        EXPECT_NEAR(clone->screenRightEdge, centre.x + 8, 1e-3);
        for (const Probe& p : probes) {
            EXPECT_EQ(teleport->IsObjectInScreen({centre.x + p.dx, centre.y + p.dy, 0}), p.onScreen)
                << p.dx << ", " << p.dy;
        }
    }
}

} // namespace
