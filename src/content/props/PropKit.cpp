/*
 * Creates child objects and hangs models and box colliders on them for the prop builders. Meshes
 * and the one painted material are made on demand and kept on a shelf, which a world reset
 * empties. Child() creates in the current world, so one must exist before a builder uses it.
 */
#include "content/props/PropKit.h"

#include <unordered_map>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"

namespace content {

namespace {

struct ModelShelf {
    std::unordered_map<std::string, engine::MeshPtr> meshes;
    engine::MaterialPtr painted;
};

// Built per world: a new world starts with an empty shelf.
ModelShelf& Shelf() {
    static ModelShelf shelf;
    // A static's initialiser runs once, so the hook is added a single time however often the shelf
    // is asked for.
    static const bool hooked = [] {
        engine::World::AddResetHook([] { shelf = ModelShelf{}; });
        return true;
    }();
    (void)hooked;
    return shelf;
}

// A centre of (0, -1, 0) means "standing on the origin": half the height up.
engine::Vec3 Standing(engine::Vec3 size, engine::Vec3 center) {
    // A size of (2, 1.5, 2) gets the centre (0, 0.75, 0), which puts the bottom face at y = 0.
    return center == engine::Vec3(0, -1, 0) ? engine::Vec3(0, size.y * 0.5f, 0) : center;
}

}  // namespace

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const Placement& at) {
    engine::GameObject* child = engine::World::Current()->CreateGameObject(name, &parent.transform());
    engine::Transform& t = child->transform();
    t.SetLocalPosition(at.position);
    t.SetLocalEulerAngles(at.rotation);
    t.SetLocalScale(at.scale);
    return *child;
}

engine::MeshPtr SharedModel(const std::string& key, const ModelRecipe& recipe) {
    // A new key starts out null and is built below; a known key returns its mesh without running
    // the recipe, so anything that alters the shape or paint belongs in the key.
    engine::MeshPtr& mesh = Shelf().meshes[key];
    if (!mesh) {
        MeshBuilder builder(key);
        recipe(builder);
        mesh = builder.Build();
    }
    return mesh;
}

engine::MeshRenderer& Model(engine::GameObject& object, const std::string& key, const ModelRecipe& recipe,
                            bool isStatic) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>(SharedModel(key, recipe), PaintedMaterial());
    renderer->isStatic = isStatic;
    return *renderer;
}

engine::MaterialPtr PaintedMaterial() {
    engine::MaterialPtr& material = Shelf().painted;
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->name = "Painted";
        material->color = engine::Color{1, 1, 1, 1};
    }
    return material;
}

engine::BoxCollider& Zone(engine::GameObject& object, engine::Vec3 size, engine::Vec3 center) {
    // Going through Solid() gives triggers the same centre rule as solid boxes.
    engine::BoxCollider& box = Solid(object, size, center);
    box.SetIsTrigger(true);
    return box;
}

engine::BoxCollider& Solid(engine::GameObject& object, engine::Vec3 size, engine::Vec3 center) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(Standing(size, center));
    return *box;
}

}  // namespace content
