/*
 * Adds the waking position to the player's world position: woken at (0, 10, -8), the object sits
 * at (5, 10, -8) for a player at (5, 0, 0).
 */
#include "player/camera/CameraFollow.h"

#include "player/controller/MainCharactersStateManager.h"

void CameraFollow::Awake() {
    oldPosition = transform().position();
}

void CameraFollow::FixedUpdate() {
    MainCharactersStateManager* player = mainCharacters.Get();
    if (!player || !player->GetAllowFollow()) return;
    transform().SetPosition(oldPosition + player->transform().position());
}
