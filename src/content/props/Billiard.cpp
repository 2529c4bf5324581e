#include "content/props/Billiard.h"

#include <fmt/format.h>
#include <array>

#include "content/effects/Effects.h"
#include "content/props/PropKit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace content {

namespace {

// The cue ball is white; the others in the palette's brightest accents.
constexpr std::array kBallPaints{Paint::Snow,   Paint::Sunflower, Paint::Coral, Paint::SkyDark,
                                 Paint::Violet, Paint::Leaf,      Paint::Ink};

}  // namespace

engine::GameObject& AddBilliard(engine::GameObject& parent, const BilliardTable& table, const Placement& at) {
    engine::GameObject& root = Child(parent, "Billiard", at);
    Model(root, "Billiard/Table", [table](MeshBuilder& b) { Add(b, table); });
    const BilliardLayout layout = LayoutOf(table);
    engine::GameObject& balls = Child(root, "Balls");
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        engine::GameObject& ball = Child(balls, fmt::format("Ball_{}", i), {.position = layout.balls[i]});
        ball.SetTag("Ball");
        const Paint paint = kBallPaints[i % kBallPaints.size()];
        const float r = layout.ballRadius;
        Model(ball, fmt::format("Billiard/Ball/{}", Palette::Name(paint)),
              [r, paint](MeshBuilder& b) { b.Add(IcoSphere{.radius = r, .subdivisions = 1}, paint); });
        ball.AddComponent<engine::SphereCollider>()->SetRadius(r);
        auto* body = ball.AddComponent<engine::Rigidbody>();
        body->SetMass(0.17f);
        body->SetIsKinematic(true);
    }
    engine::GameObject& pockets = Child(root, "Pockets");
    for (size_t i = 0; i < layout.pockets.size(); ++i) {
        engine::GameObject& pocket =
            Child(pockets, fmt::format("Pocket_{}", i), {.position = layout.pockets[i]});
        Zone(pocket, {0.22f, 0.2f, 0.22f}, {0, 0.05f, 0});
        AddEffect(pocket, "HitBurst", {.position = {0, 0.15f, 0}}).SetName("Vfx");
    }
    return root;
}

}  // namespace content
