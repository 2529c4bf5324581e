/*
 * Swaps the player's body in two steps: ChangeSkin takes the backpack off and destroys the old
 * body, and a delayed ChangeSkinLogic builds the new one and fits the backpack to it. The
 * reference in currentBackpack carries the pack across the gap, during which there is no usable
 * body. Both steps read the selected id from the saves, so the event's payload is not used.
 */
#include "player/controller/CharacterSkinController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "player/controller/EquipmentStateManager.h"
#include "player/controller/MainCharactersStateManager.h"
#include "world/staff/BackpackController.h"

std::string CharacterSkinController::SelectedSkin() const {
    // Without a save controller or skin data the default id is returned, so callers need no null
    // check. The saved id itself may be empty, which Awake treats as no change.
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    const ::SkinLocalData* skins = saves ? saves->SkinLocalData() : nullptr;
    return skins ? skins->GetSelectedSkinId() : std::string(kDefaultSkin);
}

void CharacterSkinController::Awake() {
    const std::string selected = SelectedSkin();
    if (!selected.empty() && selected != kDefaultSkin) ChangeSkin({});
    Observer::Instance().AddObserver(ObserverKey::SELECT_SKIN,
                                     Observer::Bind(this, &CharacterSkinController::ChangeSkin));
    subscribed_ = true;
}

void CharacterSkinController::OnDestroy() {
    // Awake may not have run, in which case there is no subscription to remove.
    if (!subscribed_) return;
    Observer::Instance().RemoveObserver(ObserverKey::SELECT_SKIN,
                                        Observer::Bind(this, &CharacterSkinController::ChangeSkin));
}

void CharacterSkinController::ChangeSkin(const Observer::Payload&) {
    const std::string id = SelectedSkin();
    // Checked before anything is destroyed, so an unknown id leaves the player with the old body.
    if (!engine::BlueprintLibrary::Find(kSkinPath + id)) {
        engine::log::Error("Can not find skin {}{}", kSkinPath, id);
        return;
    }
    engine::GameObject* body = mainCharacter.Get();
    // Also covers a selection made during the delay: the pending step reads the id again when it
    // fires and so builds the latest choice.
    if (!body || body->IsDestroying()) return;
    currentBackpack = body->GetComponentInChildren<::BackpackController>(true);
    engine::Transform* parent = body->transform().parent();
    // Moved out from under the body first; left there, the backpack would be destroyed with it.
    if (::BackpackController* pack = currentBackpack.Get()) pack->transform().SetParent(parent, true);
    const engine::Vec3 at = body->transform().localPosition();
    // Held as a reference rather than a raw pointer, because the parent may be destroyed before
    // the delayed call runs. The local position is copied for the same gap, as the old body is
    // gone by then.
    engine::Ref<engine::GameObject> keep = parent ? &parent->gameObject() : nullptr;
    engine::World::Current()->Destroy(body);
    DelayedCall(kChangeDelaySeconds, [this, keep, at] {
        // A ride that ended meanwhile took its seat along; the new body goes to the player.
        engine::GameObject* live = keep.Get();
        if (!live || live->IsDestroying()) {
            ChangeSkinLogic(&transform(), engine::Vec3(0));
            return;
        }
        ChangeSkinLogic(&live->transform(), at);
    });
}

void CharacterSkinController::ChangeSkinLogic(engine::Transform* parent, const engine::Vec3& localPosition) {
    // A second change inside the delay has made the body already.
    if (mainCharacter && !mainCharacter->IsDestroying()) return;
    const engine::Blueprint* blueprint = engine::BlueprintLibrary::Find(kSkinPath + SelectedSkin());
    if (!blueprint || !parent) return;
    engine::GameObject* body = engine::World::Current()->Instantiate(*blueprint, parent);
    body->transform().SetLocalPosition(localPosition);
    mainCharacter = body;

    EquipmentStateManager* ride = nullptr;
    // Walks up from the new body's parent to the nearest ancestor with an EquipmentStateManager.
    // Finding none means the player is on foot, and ride stays null for the choices below.
    for (engine::Transform* up = body->transform().parent(); up && !ride; up = up->parent())
        ride = up->gameObject().GetComponent<EquipmentStateManager>();
    MainCharactersStateManager* player = gameObject().GetComponent<MainCharactersStateManager>();
    if (ride && player) player->ChangeAnimator(ride->GetAnimatorStart());
    // The body starts at the old one's local position and slides to the ride's offset, or to zero
    // on foot.
    engine::Tweens::LocalMove(body->transform(), ride ? ride->Offset() : engine::Vec3(0), kEaseSeconds);

    if (::BackpackController* placeholder = body->GetComponentInChildren<::BackpackController>(true)) {
        // The template's own backpack marks where the pack belongs. If none was kept, it stays in
        // use as the real one.
        if (::BackpackController* kept = currentBackpack.Get(); kept && kept != placeholder) {
            kept->transform().SetParent(placeholder->transform().parent(), false);
            if (ride) {
                ride->ChangeBackpack();
            } else {
                // On foot the kept pack copies the placeholder's pose, so this has to come before
                // the placeholder is destroyed. On a ride, ChangeBackpack is called instead.
                kept->transform().SetLocalPosition(placeholder->transform().localPosition());
                kept->transform().SetLocalRotation(placeholder->transform().localRotation());
            }
            engine::World::Current()->Destroy(&placeholder->gameObject());
        }
    }
    if (player) {
        // The new body has its own animation component, which knows nothing of the player's state
        // and has to be told the current one.
        if (EnumObjectAnimation* animation = body->GetComponentInChildren<EnumObjectAnimation>(true))
            animation->ChangeAnimation(player->CurrentState(), false, false);
        player->AddEventBackPack();
    }
}
