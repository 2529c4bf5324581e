/*
 * Switches between a ride's idle and moving states as the stick leaves or reaches rest, using the
 * partner given at construction.
 */
#include "player/controller/RideStates.h"

#include "player/controller/MainCharactersStateManager.h"

void RideIdleState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && !player->IsStickAtRest()) player->ChangeState(onStick_);
}

void RideMoveState::HandleInput() {
    MainCharactersStateManager* player = Player(*this);
    if (player && player->IsStickAtRest()) player->ChangeState(onRest_);
}
