/*
 * Start freezes the balls and notes their local positions, Shoot frees them and pushes the cue
 * ball, and ResetBall writes the noted positions back. The ball and position lists are matched by
 * index, so the balls must keep their order after Start. A pocket only deactivates a ball, which
 * lets a reset show it again.
 */
#include "sidegames/billiard/TableBillards.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

void TableBillards::Start() {
    OnAddPhysic(true);
    lstOriginPositionBall.clear();
    // A null ball still gets a zero entry, so that index i means the same ball in both lists.
    for (engine::Transform* ball : lstBallCurrentPosition)
        lstOriginPositionBall.push_back(ball ? ball->localPosition() : engine::Vec3(0));
}

void TableBillards::OnAddPhysic(bool physic) {
    for (engine::Transform* ball : lstBallCurrentPosition) {
        if (!ball) continue;
        if (auto* body = ball->gameObject().GetComponentInChildren<engine::Rigidbody>(true))
            body->SetIsKinematic(physic);
    }
}

void TableBillards::Shoot(float force) {
    // The bodies must be simulated before the push, because a kinematic body does not respond to
    // forces.
    OnAddPhysic(false);
    engine::Rigidbody* cue = mainBall.Get();
    if (!cue) return;
    const float x = typeDirection == TableDirection::Left ? -force : force;
    cue->AddForce({x, 0, 0}, engine::ForceMode::Force);
}

void TableBillards::ResetBall() {
    // The shorter list sets the limit: a ball added after Start has no noted place and stays put.
    for (size_t i = 0; i < lstBallCurrentPosition.size() && i < lstOriginPositionBall.size(); ++i) {
        engine::Transform* ball = lstBallCurrentPosition[i];
        if (!ball) continue;
        ball->gameObject().SetActive(true);
        ball->SetLocalPosition(lstOriginPositionBall[i]);
        // Back at rest: a ball caught rolling would otherwise roll on from its start.
        if (auto* body = ball->gameObject().GetComponentInChildren<engine::Rigidbody>(true);
            body && !body->isKinematic()) {
            body->SetVelocity(engine::Vec3(0));
            body->SetAngularVelocity(engine::Vec3(0));
        }
    }
}

void Pocket::Start() {
    if (engine::ParticleSystem* burst = vfx.Get()) burst->Stop();
}

void Pocket::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kBallTag)) return;
    other.gameObject().SetActive(false);
    if (engine::ParticleSystem* burst = vfx.Get()) burst->Play();
}
