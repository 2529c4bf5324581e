/*
 * Start makes all the bills in one pass, gives those with a rigid body an impulse and a spin, and
 * hands each bill to its own Fall routine. That routine lowers the bill frame by frame until it
 * reaches the floor height or is gone.
 */
#include "core/ui/MoneySpawner.h"

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

// Draws points from the surrounding cube until one lies inside the unit ball, which keeps the
// spread even. For example (1, 1, 0) has a squared length of 2 and is drawn again.
engine::Vec3 InsideUnitSphere(engine::Random& random) {
    for (;;) {
        const engine::Vec3 point(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                 random.Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

void MoneySpawner::Start() {
    if (!moneyBlueprint) {
        engine::log::Error("MoneySpawner on {} has no bill template", gameObject().name());
        return;
    }
    engine::World& world = *engine::World::Current();
    for (int i = 0; i < numberOfMoney; ++i) {
        engine::GameObject* bill =
            world.Instantiate(*moneyBlueprint, transform().position(), engine::Quat(1, 0, 0, 0));
        if (engine::Rigidbody* body = bill->GetComponentInChildren<engine::Rigidbody>(true)) {
            body->AddForce(engine::kVec3Up * jumpForce, engine::ForceMode::Impulse);
            body->SetAngularVelocity(InsideUnitSphere(world.random()) * rotationSpeed);
        }
        StartRoutine(Fall(bill));
    }
}

// The reference is taken by value because the routine outlives the loop in Start; testing it each
// frame ends the fall if the bill has been destroyed.
engine::Routine MoneySpawner::Fall(engine::Ref<engine::GameObject> bill) {
    while (bill && bill->transform().position().y > fallPosition.y) {
        bill->transform().Translate(-engine::kVec3Up * fallSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}
