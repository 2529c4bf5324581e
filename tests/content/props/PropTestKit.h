#pragma once
// What the prop tests share: a world to build props in, a way to find a child by its path
// of names, and sums over the models of a tree.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/props/PropCatalog.h"
#include "engine/particles/ParticleService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content::test {

// The object at `path` ("Stalls/Stall_0/Door") below `root`, or null.
inline engine::GameObject* FindPath(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    std::stringstream parts(path);
    std::string name;
    while (at && std::getline(parts, name, '/')) {
        engine::GameObject* next = nullptr;
        for (engine::Transform* child : at->transform().children()) {
            if (child->gameObject().name() == name) next = &child->gameObject();
        }
        at = next;
    }
    return at;
}

struct TreeModels {
    size_t triangles = 0;
    engine::Bounds bounds;  // world space, over every model, shown or hidden
    int renderers = 0;
};

inline TreeModels ModelsOf(engine::GameObject& root) {
    TreeModels sum;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->mesh) continue;
        const engine::Bounds b = renderer->worldBounds();
        if (sum.renderers++ == 0) {
            sum.bounds = b;
        } else {
            sum.bounds.Encapsulate(b.min);
            sum.bounds.Encapsulate(b.max);
        }
        sum.triangles += renderer->mesh->triangleCount();
    }
    return sum;
}

class PropTest : public ::testing::Test {
  protected:
    engine::GameObject& Build(const std::string& path) {
        const PropEntry* entry = PropCatalog::Find(path);
        if (!entry) throw std::runtime_error("no prop " + path);
        return *world->Instantiate(entry->blueprint);
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::ParticleService& particles = world->AddService<engine::ParticleService>();
};

}  // namespace content::test
