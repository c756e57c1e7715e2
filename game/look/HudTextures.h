#pragma once
// Generated pictures of the HUD, 128x128 on a clear background, registered as TextureLibrary
// generators under these names so scene files name them on UI images:
//   "HudTeleport"     a cyan double chevron with a dotted trail (the teleport's ring colour)
//   "HudClone"        two violet bodies, one solid, one outlined (the clone's)
//   "HudScale"        a small and a large gold square joined by an arrow (the scale's)
//   "HudActive"       the Active plugin: an amber disc with a white play mark
//   "HudRestraining"  the Restraining plugin: a coral disc with a white bar
//   "HudGear"         the settings gear
//   "HudBugLog"       a bug log: a gold page with a small bug on it
//   "HudAssist"       the assists' marker: a mint badge with a white plus

#include <memory>

namespace bb {
class Texture;
}

namespace game {

std::shared_ptr<bb::Texture> MakeHudPicture(const char* name);

} // namespace game
