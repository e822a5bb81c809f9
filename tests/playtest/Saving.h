#pragma once

namespace Playtest {

/// Plays on a full disk, then in a read-only data folder, and then kills the game this often in the middle of a save.
/// True if the game always played on and the progress on disk was always whole.
bool DisturbSaving(int kills);

}  // namespace Playtest
