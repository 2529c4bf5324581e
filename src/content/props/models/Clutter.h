#pragma once
// The mess a guest leaves and the wreck of a broken room: dirty dishes, paper balls, a
// puddle, a heap of clothes; tidy things shown once a spot is clean; broken boards,
// stains and cobwebs. Each lies on y = 0 (the dishes on a table top, at their origin).
#include "content/models/MeshBuilder.h"

namespace content {

enum class TrashKind { Dishes, Paper, Puddle, Clothes };
struct Trash {
    TrashKind kind = TrashKind::Paper;
};

// What a clean spot looks like once done: a vase on the table, folded towels.
enum class TidyKind { Vase, Towels };
struct Tidy {
    TidyKind kind = TidyKind::Vase;
    Paint accent = Paint::Blush;
};

enum class DebrisKind { Boards, Stain, Cobweb, Crack };
struct Debris {
    DebrisKind kind = DebrisKind::Boards;
    float size = 1;
};

void Add(MeshBuilder& builder, const Trash& trash, const Placement& at = {});
void Add(MeshBuilder& builder, const Tidy& tidy, const Placement& at = {});
void Add(MeshBuilder& builder, const Debris& debris, const Placement& at = {});

}  // namespace content
