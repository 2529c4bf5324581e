// The zombie zones of the shipped plan against the yard in front of the inn. A zone's
// ground is an island of the navigation mesh of its own, so its zombies can walk nowhere
// else: it must stay apart from every floor, plot and path the inn's walkers use, a fence
// line must span its whole width between it and the inn (the player's side), and none of
// the inn's spots or pads may lie on it or within reach of a thrown ragdoll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/scenes/InnLayout.h"

using namespace content;

namespace {

constexpr float kGroundMargin = 1;  // metres of ground beyond a zone's rectangle
constexpr float kAgentGap = 0.5f;   // between a zone's island and any other walkable ground
constexpr float kRagdollReach = 3;  // metres a thrown limb may land beyond the ground

struct Box {
    float x0, x1, z0, z1;
    float Gap(const Box& other) const {
        const float dx = std::max({x0 - other.x1, other.x0 - x1, 0.0f});
        const float dz = std::max({z0 - other.z1, other.z0 - z1, 0.0f});
        return std::hypot(dx, dz);
    }
};

Box Around(const engine::Vec3& at, engine::Vec2 size, float turn = 0) {
    if (std::fmod(std::abs(turn), 180.0f) > 45) std::swap(size.x, size.y);
    return {at.x - size.x * 0.5f, at.x + size.x * 0.5f, at.z - size.y * 0.5f, at.z + size.y * 0.5f};
}

bool IsZone(const LayoutRow& row) {
    return row.kind == "ZombieZone" || row.kind == "ZombiePost";
}

TEST(ZombieYardPlanTest, EachZoneIsAnIslandBehindTheYardFenceAndAwayFromSpotsAndPads) {
    const InnPlan plan = InnLayout::Load();
    ASSERT_TRUE(plan.error.empty()) << plan.error;
    std::vector<Box> walkable;
    std::map<float, std::vector<std::pair<float, float>>> lines;  // barrier pieces across z, by z
    std::vector<std::pair<std::string, engine::Vec3>> spots;
    for (const LayoutRow& row : plan.rows) {
        if (row.kind == "Floor" || row.kind == "Walkable" || row.kind == "Path")
            walkable.push_back(Around(row.at, row.size, row.turn));
        const bool across = std::fmod(std::abs(row.turn), 180.0f) < 1;
        if ((row.kind == "Fence" || row.kind == "Gate") && across)
            lines[row.at.z].emplace_back(row.at.x - row.size.x * 0.5f, row.at.x + row.size.x * 0.5f);
        if (row.kind == "Wall" && std::abs(row.at.z - row.to.z) < 0.01f)
            lines[row.at.z].emplace_back(std::min(row.at.x, row.to.x), std::max(row.at.x, row.to.x));
        static const std::set<std::string> kSpots{"EggSpot", "BoosterPoint", "VipLanding", "Staff",
                                                  "Desk",    "Room",         "WC",         "Storage",
                                                  "Parking", "IceCream"};
        if (kSpots.contains(row.kind)) spots.emplace_back(row.id, row.at);
    }
    for (const InnPlan::Area& area : plan.areas)
        if (area.hasLock) spots.emplace_back(area.id + " pad", area.pad);

    int zones = 0;
    for (const LayoutRow& row : plan.rows) {
        if (!IsZone(row)) continue;
        ++zones;
        const Box ground = Around(row.at, row.size + engine::Vec2(2 * kGroundMargin));
        float front = 1e9f;  // the nearest inn floor north of the zone, over its width
        for (const Box& floor : walkable) {
            EXPECT_GE(ground.Gap(floor), kAgentGap) << row.id << " touches walkable ground";
            if (floor.x1 > ground.x0 && floor.x0 < ground.x1 && floor.z0 >= ground.z1)
                front = std::min(front, floor.z0);
        }
        bool fenced = false;
        for (auto& [z, pieces] : lines) {
            if (z <= ground.z1 || z >= front) continue;
            std::sort(pieces.begin(), pieces.end());
            float covered = ground.x0;
            for (const auto& [from, to] : pieces)
                if (from <= covered + 0.05f) covered = std::max(covered, to);
            fenced = fenced || covered >= ground.x1;
        }
        EXPECT_TRUE(fenced) << row.id << " has no fence across its width between it and the inn";
        for (const auto& [id, at] : spots) {
            const Box point{at.x, at.x, at.z, at.z};
            EXPECT_GT(ground.Gap(point), kRagdollReach) << id << " lies within reach of " << row.id;
        }
    }
    EXPECT_GE(zones, 2);
}

}  // namespace
