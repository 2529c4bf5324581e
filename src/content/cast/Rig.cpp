/*
 * Holds the joint tree as one table and derives the rest from it: names, parents, clip paths and
 * positions in model space. LayOut turns body proportions into an offset for each joint from its
 * parent, already scaled, and ModelPosition adds those offsets up the parent chain. Plain sums are
 * enough because the joints rest unturned.
 */
#include "content/cast/Rig.h"

#include <cmath>

namespace content {
namespace {

struct JointRow {
    Joint joint;
    std::string_view name;
    Joint parent;
};

// Rows must stand in the order of the Joint enum, since RowOf uses the enum value as the index.
// Model names itself as parent, and the loops that climb the tree stop there.
constexpr std::array<JointRow, kJointCount> kJoints{{
    {Joint::Model, "Model", Joint::Model},       {Joint::Look, "Look", Joint::Model},
    {Joint::Pose, "Pose", Joint::Look},          {Joint::Hips, "Hips", Joint::Pose},
    {Joint::Body, "Body", Joint::Hips},          {Joint::Head, "Head", Joint::Body},
    {Joint::Eyes, "Eyes", Joint::Head},          {Joint::Mouth, "Mouth", Joint::Head},
    {Joint::Ears, "Ears", Joint::Head},          {Joint::Hat, "Hat", Joint::Head},
    {Joint::ArmL, "ArmL", Joint::Body},          {Joint::HandL, "HandL", Joint::ArmL},
    {Joint::ArmR, "ArmR", Joint::Body},          {Joint::HandR, "HandR", Joint::ArmR},
    {Joint::HandSlot, "HandSlot", Joint::HandR}, {Joint::Back, "Back", Joint::Body},
    {Joint::LegL, "LegL", Joint::Hips},          {Joint::FootL, "FootL", Joint::LegL},
    {Joint::LegR, "LegR", Joint::Hips},          {Joint::FootR, "FootR", Joint::LegR},
    {Joint::Tail, "Tail", Joint::Hips},          {Joint::Zs, "Zs", Joint::Look},
    {Joint::Heart, "Heart", Joint::Look},        {Joint::Blanket, "Blanket", Joint::Pose},
}};

const JointRow& RowOf(Joint joint) {
    return kJoints[static_cast<size_t>(joint)];
}

}  // namespace

RigLayout Rig::LayOut(const Proportions& p) {
    RigLayout layout;
    layout.proportions = p;
    // Scale is applied here once, so the offsets below are written in unscaled units.
    auto set = [&](Joint joint, engine::Vec3 at) { layout.rest[static_cast<size_t>(joint)] = at * p.scale; };
    // With the defaults the hips rest at 0.12 + 0.26 = 0.38. The leg starts 0.02 higher and the
    // foot lies 0.28 below that, which puts the ankle at 0.12, exactly footHeight.
    const float hipHeight = p.footHeight + p.legLength;
    const float shoulder = p.torsoHeight - p.armRadius * 1.6f;
    const float headCentre = p.headRadius * 0.9f;
    set(Joint::Hips, {0, hipHeight, 0});
    set(Joint::Body, {0, 0, 0});
    set(Joint::Head, {0, p.torsoHeight - 0.06f, 0});
    set(Joint::Eyes, {0, headCentre + p.headRadius * 0.08f, 0});
    set(Joint::Mouth, {0, headCentre - p.headRadius * 0.32f, 0});
    set(Joint::Ears, {0, headCentre, 0});
    set(Joint::Hat, {0, headCentre + p.headRadius * 0.95f, 0});
    set(Joint::ArmL, {-(p.torsoWidth * 0.5f + p.armRadius * 0.4f), shoulder, 0});
    set(Joint::ArmR, {p.torsoWidth * 0.5f + p.armRadius * 0.4f, shoulder, 0});
    // At 0 degrees the hand hangs straight down by the arm's length. At 75 degrees an arm of 0.42
    // puts it about 0.11 down and 0.41 forward, with no joint turned.
    const float raise = glm::radians(p.armRaise);
    const engine::Vec3 hand{0, -p.armLength * std::cos(raise), p.armLength * std::sin(raise)};
    set(Joint::HandL, hand);
    set(Joint::HandR, hand);
    set(Joint::HandSlot, {0, -p.armRadius, p.armRadius * 0.6f});
    set(Joint::Back, {0, p.torsoHeight * 0.5f, -p.torsoDepth * 0.5f});
    set(Joint::LegL, {-p.torsoWidth * 0.22f, 0.02f, 0});
    set(Joint::LegR, {p.torsoWidth * 0.22f, 0.02f, 0});
    set(Joint::FootL, {0, -p.legLength - 0.02f, 0});
    set(Joint::FootR, {0, -p.legLength - 0.02f, 0});
    set(Joint::Tail, {0, 0.08f, -p.torsoDepth * 0.42f});
    // Joints not set above, such as Pose, Zs and Heart, keep a zero offset and rest at their
    // parent's origin.
    return layout;
}

engine::Vec3 RigLayout::ModelPosition(Joint joint) const {
    engine::Vec3 sum{0};
    for (Joint j = joint; j != Joint::Model; j = Rig::Parent(j)) sum += at(j);
    return sum;
}

float RigLayout::crownHeight() const {
    // The head position is already scaled, so just the radius part is multiplied here. The
    // defaults give 0.92 + 0.95 = 1.87.
    return ModelPosition(Joint::Head).y + proportions.headRadius * 1.9f * proportions.scale;
}

std::string_view Rig::Name(Joint joint) {
    return RowOf(joint).name;
}

Joint Rig::Parent(Joint joint) {
    return RowOf(joint).parent;
}

bool Rig::HiddenAtRest(Joint joint) {
    return joint == Joint::Zs || joint == Joint::Heart || joint == Joint::Blanket;
}

bool Rig::CastsNoShadow(Joint joint) {
    return joint == Joint::Eyes || joint == Joint::Mouth || joint == Joint::HandSlot || joint == Joint::Zs ||
           joint == Joint::Heart;
}

const std::string& Rig::Path(Joint joint) {
    // Built once on first use, so the returned references stay valid while clips are made.
    static const std::array<std::string, kJointCount> paths = [] {
        std::array<std::string, kJointCount> built;
        for (const JointRow& row : kJoints) {
            if (row.joint == Joint::Model) continue;
            std::string path(row.name);
            // Climbs from the parent and puts each name in front: HandR becomes
            // "Look/Pose/Hips/Body/ArmR/HandR".
            for (Joint j = Rig::Parent(row.joint); j != Joint::Model; j = Rig::Parent(j)) {
                path = std::string(Rig::Name(j)) + "/" + path;
            }
            built[static_cast<size_t>(row.joint)] = path;
        }
        return built;
    }();
    return paths[static_cast<size_t>(joint)];
}

}  // namespace content
