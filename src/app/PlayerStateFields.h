#pragma once
// The playtest `state` fields of the player: `frozen`, true while the player's input is
// held still (start-up pause, camera highlight or tour, tutorial hint).
namespace app {

void RegisterPlayerStateFields();

}  // namespace app
