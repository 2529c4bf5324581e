#pragma once
// The game's own fields of the playtest tool's `state`: wallet, level and progress, read
// from the save holder of the running scene (null before it exists).
namespace app {

void RegisterGameStateFields();

}  // namespace app
