#pragma once
// The playtest `state` fields of the player: `frozen`, true while the player's input is
// held still (start-up pause, camera highlight or tour, tutorial hint); `mount`, the ride the
// player is on, the worn skin, where the body sits ("seat" or "player") and where the
// backpack is ("ride" or "rest"); `pet`, the pet's model and its distance to the player;
// `pickups`, the names of the booster pick-ups standing in the inn.
namespace app {

void RegisterPlayerStateFields();

}  // namespace app
