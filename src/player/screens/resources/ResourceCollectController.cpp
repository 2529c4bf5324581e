/*
 * Sends pooled icon copies from a position to a resource's collection point. Either Initialize
 * sets the object's name and sprite and hands over to PlayEffect, which borrows each copy, places
 * it and starts its own tween sequence. The sequence's last step gives the copy back.
 */
#include "player/screens/resources/ResourceCollectController.h"

#include <algorithm>

#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "player/screens/resources/PointCollectResources.h"
#include "player/screens/resources/ResourceIcons.h"

namespace Controller::V2::Resources {

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. With
// a maxInstance of 10, an amount of 25 gives 10 copies, 3 gives 3 and -2 gives 0.
int ResourceCollectController::CopiesFor(int amount) const {
    return std::clamp(amount, 0, std::max(maxInstance, 0));
}

// Built once per id and then reused; references into an unordered_map survive later insertions. It
// reads `resourceImage` unchecked, so callers test that first, as PlayEffect does.
const engine::Blueprint& ResourceCollectController::CopyOf(const std::string& resourceId) {
    auto [it, isNew] = copies_.try_emplace(resourceId);
    if (isNew) it->second = {resourceId, resourceImage->build};
    return it->second;
}

void ResourceCollectController::Initialize(const std::string& resourceId, int amount,
                                           const engine::Vec3& position, bool) {
    gameObject().SetName(resourceId);
    // Without an icon the sprite set earlier stays in use.
    if (engine::SpritePtr icon = ResourceIcon(resourceId)) resourceSprite = std::move(icon);
    PlayEffect(resourceId, amount, position);
}

void ResourceCollectController::Initialize(const std::string& id, engine::SpritePtr sprite, int amount,
                                           const engine::Vec3& position) {
    if (sprite) resourceSprite = std::move(sprite);
    gameObject().SetName(id);
    PlayEffect(id, amount, position);
}

void ResourceCollectController::PlayEffect(const std::string& resourceId, int amount,
                                           const engine::Vec3& position) {
    PointCollectResources* points = PointCollectResources::Instance();
    ObjectPool* pool = SingletonSceneScript<ObjectPool>::Instance();
    if (!points || !pool || !resourceImage) return;
    const engine::Vec3 target = points->GetResourcePoint(resourceId);
    engine::Random& random = engine::World::Current()->random();
    for (int copy = 0; copy < CopiesFor(amount); ++copy) {
        engine::GameObject* icon =
            pool->GetObjectContentParent(resourceId, CopyOf(resourceId), &points->transform());
        if (!icon) continue;
        if (resourceSprite)
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = resourceSprite;
        icon->SetActive(true);
        const engine::Vec3 scatter{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter),
                                   random.Range(-kScatter, kScatter)};
        engine::Transform& at = icon->transform();
        // A reused copy still sits where its last flight ended, so it is moved to the start before
        // the tween reads its position.
        at.SetPosition(position);
        // The callback runs about 2 s later, when the icon may be gone; the Ref then tests empty
        // where a raw pointer would dangle.
        engine::Ref<engine::GameObject> flying = icon;
        engine::Tweens::NewSequence(*icon)
            .Append(engine::Tweens::Move(at, position + scatter, kScatterSeconds))
            .Append(engine::Tweens::Jump(at, target, kJumpPower, 1, kJumpSeconds))
            .AppendCallback([flying] {
                if (!flying) return;
                if (ObjectPool* owner = SingletonSceneScript<ObjectPool>::TryInstance())
                    owner->DeActiveSceneNode(flying.Get());
                else
                    flying->SetActive(false);
            });
    }
}

}  // namespace Controller::V2::Resources
