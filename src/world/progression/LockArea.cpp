/*
 * Shows and hides one shared level bubble as the player's body enters and leaves a locked area's
 * marker. Both trigger handlers ignore other colliders and do nothing in a scene without a bubble.
 */
#include "world/progression/LockArea.h"

#include "engine/scene/World.h"
#include "screens/levelup/PlayerLevelConditionPopup.h"
#include "world/progression/UnlockObject.h"

PlayerLevelConditionPopup* LockArea::GetPlayerLevelConditionPopup() {
    // The scene is searched only while the reference is empty, so later triggers reuse the bubble
    // found.
    if (!playerLevelConditionPopup)
        playerLevelConditionPopup = engine::World::Current()->FindObjectOfType<PlayerLevelConditionPopup>();
    return playerLevelConditionPopup.Get();
}

void LockArea::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(UnlockObject::kPlayerBodyTag)) return;
    PlayerLevelConditionPopup* bubble = GetPlayerLevelConditionPopup();
    if (!bubble) return;
    const engine::Vec3 marker = transform().position();
    // Only x and z come from the marker; the bubble keeps its own height.
    bubble->transform().SetPosition({marker.x, bubble->transform().position().y, marker.z});
    bubble->SetContent(levelCondition, kConditionTerm);
}

void LockArea::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(UnlockObject::kPlayerBodyTag)) return;
    if (PlayerLevelConditionPopup* bubble = GetPlayerLevelConditionPopup()) bubble->Hide();
}
