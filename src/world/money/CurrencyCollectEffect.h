#pragma once
// One cash bill's collection. When the money magnet (a collider tagged "Magnitude")
// touches a resting bill, the bill and every bill of its column jump up, home on the
// magnet's owner and only then add their amounts to the wallet. A bill pays exactly once:
// after its flight has started (`isCollect`), or once it has been merged into another
// bill (`isSpent`), no contact pays it again.
//
// A bill that has landed in its stack's cell (`isResting`) keeps no collider of its own:
// the stack's one trigger meets the magnet for every bill it holds, so a full stack costs
// the physics one body instead of one per bill and a contact per pair of neighbours.
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class CurrencyStackingController;

class CurrencyCollectEffect : public engine::Component {
  public:
    static constexpr const char* kMagnetTag = "Magnitude";
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr int kVibrateMilliseconds = 25;
    static constexpr int kVibrateAmplitude = 50;

    float magnitude = 5;          // multiplies a throw's force
    float throwDuration = 0.75f;  // seconds of the jump, scaled time
    float magnetDuration = 0.2f;  // seconds of the homing flight
    engine::Ease effectType = engine::Ease::OutElastic;
    engine::Ref<CurrencyStackingController> currencyStackingController;  // the stack holding it, or none
    engine::Ref<engine::GameObject> player;                              // where it flies
    bool isCollect = false;                                              // flying
    bool isSpent = false;    // merged into another bill: worth nothing on its own
    bool isResting = false;  // landed in its stack's cell, its colliders off
    engine::Ref<engine::Rigidbody> rigidbody;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Whether a magnet may still take this bill.
    bool IsCollectable() const { return !isCollect && !isSpent; }
    // Jump, home on `player`, then pay and go. Does nothing once started or spent.
    void StartEffect();
    // Throws the bill loose with physics.
    void AddForce(const engine::Vec3& force);
    // Lies still in a stack's cell: the bill's own colliders go out of the simulation.
    void Land();
    // Takes no more contacts of its own (resting in a cell, or merged away).
    void DropColliders();

  private:
    void OnMagnet(engine::GameObject& magnet);
    void Home();
    void Pay();
    engine::Tween homing_;
};
