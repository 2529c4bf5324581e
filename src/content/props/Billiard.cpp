/*
 * Builds a playable billiard table from its measurements. The layout computed from the table gives
 * the ball and pocket positions; unseen solids keep the balls on the felt, and each pocket gets a
 * trigger and a burst. The TableBillards component is added before the balls, because each ball is
 * entered in its list as it is made.
 */
#include "content/props/Billiard.h"

#include <fmt/format.h>
#include <array>

#include "content/effects/Effects.h"
#include "content/props/PropKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "sidegames/billiard/TableBillards.h"

namespace content {

namespace {

// The cue ball is white; the others in the palette's brightest accents.
constexpr std::array kBallPaints{Paint::Snow,   Paint::Sunflower, Paint::Coral, Paint::SkyDark,
                                 Paint::Violet, Paint::Leaf,      Paint::Ink};
constexpr float kRim = 0.16f;           // the cushioned rim's width, as the model has it
constexpr float kCushionHeight = 0.3f;  // unseen walls above the rim keep the balls on the felt
constexpr float kBallDrag = 0.5f;       // the felt slows a rolling ball to a stop

// The felt the balls roll on and the cushions they bounce off, unseen.
void AddCushions(engine::GameObject& root, const BilliardTable& table) {
    // The playing area is the table less a rim on both sides, 0.32 in each direction.
    const engine::Vec2 inner = table.size - engine::Vec2(2 * kRim);
    // The slab is 0.1 thick and centred 0.05 below the table's height, so its top is exactly the
    // surface the balls rest on.
    Solid(Child(root, "Felt"), {inner.x, 0.1f, inner.y}, {0, table.height - 0.05f, 0});
    // Each cushion's centre is half a rim in from the edge: on a table 2 long it sits at 0.92 and
    // covers 0.84 to 1. The first pair runs the full width and the second only the inner length,
    // so they meet at the corners without overlapping.
    for (const float side : {-1.0f, 1.0f}) {
        Solid(Child(root, "Cushion"), {table.size.x, kCushionHeight, kRim},
              {0, table.height + kCushionHeight * 0.5f, side * (table.size.y - kRim) * 0.5f});
        Solid(Child(root, "Cushion"), {kRim, kCushionHeight, inner.y},
              {side * (table.size.x - kRim) * 0.5f, table.height + kCushionHeight * 0.5f, 0});
    }
}

}  // namespace

engine::GameObject& AddBilliard(engine::GameObject& parent, const BilliardTable& table, const Placement& at) {
    engine::GameObject& root = Child(parent, "Billiard", at);
    Model(root, "Billiard/Table", [table](MeshBuilder& b) { Add(b, table); });
    const BilliardLayout layout = LayoutOf(table);
    AddCushions(root, table);
    auto* billiards = root.AddComponent<TableBillards>();
    billiards->typeDirection = TableDirection::Right;
    engine::GameObject& balls = Child(root, "Balls");
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        engine::GameObject& ball = Child(balls, fmt::format("Ball_{}", i), {.position = layout.balls[i]});
        ball.SetTag("Ball");
        // Ball 0 gets the white paint. There are seven paints, so an eighth ball would be white
        // again.
        const Paint paint = kBallPaints[i % kBallPaints.size()];
        const float r = layout.ballRadius;
        Model(ball, fmt::format("Billiard/Ball/{}", Palette::Name(paint)),
              [r, paint](MeshBuilder& b) { b.Add(IcoSphere{.radius = r, .subdivisions = 1}, paint); });
        ball.AddComponent<engine::SphereCollider>()->SetRadius(r);
        auto* body = ball.AddComponent<engine::Rigidbody>();
        body->SetMass(0.17f);
        // A kinematic body ignores forces and hits, so the balls keep the layout's places until
        // the flag is cleared; mass and drag matter only from then on.
        body->SetIsKinematic(true);
        body->SetDrag(kBallDrag);
        body->SetAngularDrag(kBallDrag);
        billiards->lstBallCurrentPosition.emplace_back(&ball.transform());
        // The cue ball is in the list as well, as its first entry.
        if (i == 0) billiards->mainBall = body;
    }
    engine::GameObject& pockets = Child(root, "Pockets");
    for (size_t i = 0; i < layout.pockets.size(); ++i) {
        engine::GameObject& pocket =
            Child(pockets, fmt::format("Pocket_{}", i), {.position = layout.pockets[i]});
        // The trigger reaches from 0.05 below the pocket's position to 0.15 above it, where the
        // burst is placed.
        Zone(pocket, {0.22f, 0.2f, 0.22f}, {0, 0.05f, 0});
        engine::GameObject& vfx = AddEffect(pocket, "HitBurst", {.position = {0, 0.15f, 0}});
        vfx.SetName("Vfx");
        // The search includes inactive objects, so the burst is found even while it is switched
        // off.
        pocket.AddComponent<Pocket>()->vfx = vfx.GetComponentInChildren<engine::ParticleSystem>(true);
    }
    return root;
}

}  // namespace content
