/*
 * Builds one object that is seen, collided with and baked for navigation, with the lawn and the
 * sand merged into a single mesh. The lawn and the collider both have their top at height 0.
 */
#include "content/showcase/ShowcaseGround.h"

#include "content/models/MeshBuilder.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {

void BuildShowcaseGround(engine::Scene& scene, const ShowcaseGround& ground) {
    engine::GameObject* object = engine::World::Current()->CreateGameObject("Ground", nullptr, &scene);
    const float floor = ground.floor;
    MeshBuilder lawn(ground.mesh);
    lawn.Add(RoundedBox{.size = {floor * 2, 0.4f, floor * 2}, .radius = 0.1f}, Paint::Lawn,
             {.position = {0, -0.2f, 0}});
    lawn.Add(RoundedBox{.size = {ground.yard.x, 0.1f, ground.yard.y}, .radius = 0.05f}, Paint::Sand,
             {.position = ground.yardCentre});
    auto* renderer =
        object->AddComponent<engine::MeshRenderer>(lawn.Build(), std::make_shared<engine::Material>());
    renderer->isStatic = true;
    auto* box = object->AddComponent<engine::BoxCollider>();
    // With `floor` at 40 the collider, like the lawn, is 80 metres a side, while the navigation
    // box below is 40.
    box->SetSize({floor * 2, 1, floor * 2});
    box->SetCenter({0, -0.5f, 0});
    object->AddComponent<engine::NavMeshSource>()->SetBox({0, -0.5f, 0}, {floor, 1, floor});
}

}  // namespace content
