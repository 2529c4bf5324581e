#pragma once
// Area blasts that throw zombies as ragdolls and push every other body in reach.
//
//   BombExplosion                 blasts once, when the bomb starts
//   CharacterMagnitudeController  blasts after every frame while its object is active,
//                                 as a rocket or a turret's shell does along its flight
#include "engine/scene/Component.h"

class BombExplosion : public engine::Component {
  public:
    float explosionRadius = 5;   // metres
    float explosionForce = 100;  // newton seconds for a zombie, newtons for the rest

    void Start() override;
    void Explode();
};

class CharacterMagnitudeController : public engine::Component {
  public:
    float explosionRadius = 5;
    float explosionForce = 100;

    void LateUpdate() override;
    void Explode();
};
