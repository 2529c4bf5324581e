#include "content/cast/CharacterRig.h"

#include <array>

#include "core/ui/AnimationCharacterFarmeByFarme.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {
namespace {

engine::GameObject* Child(engine::GameObject& parent, std::string_view name) {
    return engine::World::Current()->CreateGameObject(std::string(name), &parent.transform());
}

}  // namespace

const engine::MaterialPtr& CharacterRig::Painted() {
    static const engine::MaterialPtr material = [] {
        auto made = std::make_shared<engine::Material>();
        made->name = "Painted";
        return made;
    }();
    return material;
}

void CharacterRig::BuildLook(engine::GameObject& look, const CharacterModel& model) {
    std::array<engine::GameObject*, kJointCount> objects{};
    objects[static_cast<size_t>(Joint::Look)] = &look;
    // Joints are listed parents first, so each parent exists when its children are made.
    for (size_t i = static_cast<size_t>(Joint::Look) + 1; i < kJointCount; ++i) {
        const auto joint = static_cast<Joint>(i);
        engine::GameObject* parent = objects[static_cast<size_t>(Rig::Parent(joint))];
        engine::GameObject* object = Child(*parent, Rig::Name(joint));
        object->transform().SetLocalPosition(model.layout.at(joint));
        if (Rig::HiddenAtRest(joint)) object->transform().SetLocalScale(engine::Vec3(0));
        if (const engine::MeshPtr& mesh = model.part(joint)) {
            auto* renderer = object->AddComponent<engine::MeshRenderer>(mesh, Painted());
            // The face and the sleep marks sit inside the head's and the body's shadow.
            renderer->castShadows = !Rig::CastsNoShadow(joint);
        }
        objects[i] = object;
    }
    Child(*objects[static_cast<size_t>(Joint::Back)], kBackpackPlaceholder);
}

void CharacterRig::Animate(engine::GameObject& root, engine::GameObject& model,
                           const engine::AnimatorControllerPtr& controller, bool realTime) {
    root.AddComponent<EnumObjectAnimation>();
    // The driver squares its own object's rotation on every change, so it sits on Model
    // and leaves the character's heading alone.
    model.AddComponent<AnimationCharacterFarmeByFarme>();
    auto* animator = model.AddComponent<engine::Animator>();
    animator->updateMode =
        realTime ? engine::AnimatorUpdateMode::Unscaled : engine::AnimatorUpdateMode::Scaled;
    animator->SetController(controller);
}

void CharacterRig::Build(engine::GameObject& root, const CharacterModel& model,
                         const engine::AnimatorControllerPtr& controller) {
    engine::GameObject* holder = Child(root, Rig::Name(Joint::Model));
    BuildLook(*Child(*holder, Rig::Name(Joint::Look)), model);
    Animate(root, *holder, controller);
}

}  // namespace content
