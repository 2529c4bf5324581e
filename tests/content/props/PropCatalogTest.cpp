/*
 * Builds each prop of the catalog and checks its name, triangle budget, height above the floor,
 * face directions and vertex colours. The parameterised suite takes its paths from the catalog, so
 * a new entry gets its own test without a change here. Two more tests cover registration by path
 * and the sharing of meshes between copies.
 */
#include <gtest/gtest.h>

#include <set>

#include "PropTestKit.h"
#include "content/models/MeshChecks.h"
#include "engine/scene/Blueprint.h"

using namespace content;
using namespace content::test;

namespace {

class EveryProp : public PropTest, public ::testing::WithParamInterface<std::string> {};

// Runs while the tests are being registered, before a fixture exists, so the catalog has to be
// readable without a world.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const PropEntry& entry : PropCatalog::All()) paths.push_back(entry.path);
    return paths;
}

TEST_P(EveryProp, BuildsWithinItsBudgetAndStandsOnTheFloor) {
    const PropEntry& entry = *PropCatalog::Find(GetParam());
    engine::GameObject& prop = Build(entry.path);
    EXPECT_EQ(prop.name(), entry.blueprint.name);
    const TreeModels models = ModelsOf(prop);
    // Without a single model the bounds below would mean nothing, so the test stops here.
    ASSERT_GT(models.renderers, 0);
    EXPECT_GT(models.triangles, 0u);
    EXPECT_LE(models.triangles, static_cast<size_t>(entry.triangleBudget));
    // Floors and ground lie a little under y = 0; nothing sinks deeper, and something
    // always touches the floor.
    EXPECT_GE(models.bounds.min.y, -0.3f);
    EXPECT_LE(models.bounds.min.y, 0.05f);
    std::set<const engine::Mesh*> checked;
    for (engine::MeshRenderer* renderer : prop.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Parts often share a mesh; the insert fails for one already seen, and it is not checked
        // twice.
        if (!checked.insert(renderer->mesh.get()).second) continue;
        EXPECT_TRUE(FacesMatchNormals(*renderer->mesh)) << renderer->mesh->name;
        EXPECT_EQ(renderer->mesh->colors.size(), renderer->mesh->positions.size())
            << "every vertex is painted";
    }
}

INSTANTIATE_TEST_SUITE_P(Props, EveryProp, ::testing::ValuesIn(Paths()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores:
                             // "Props/Rooms/GuestRoom" becomes "Rooms_GuestRoom". The names must
                             // also stay unique.
                             std::string name = info.param.substr(info.param.find('/') + 1);
                             for (char& c : name) {
                                 if (c == '/') c = '_';
                             }
                             return name;
                         });

TEST_F(PropTest, EveryPropIsRegisteredByItsPath) {
    // The library is shared by the whole program: cleared first so that only this registration can
    // fill it, and at the end so that nothing leaks into other tests.
    engine::BlueprintLibrary::Clear();
    PropCatalog::Register();
    for (const PropEntry& entry : PropCatalog::All()) {
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Find(entry.path);
        ASSERT_NE(blueprint, nullptr) << entry.path;
        EXPECT_EQ(blueprint->name, entry.blueprint.name);
    }
    engine::BlueprintLibrary::Clear();
}

TEST_F(PropTest, IdenticalModelsAreOneSharedMesh) {
    engine::GameObject& first = Build("Props/Rooms/GuestRoom");
    engine::GameObject& second = Build("Props/Rooms/GuestRoom");
    const auto a = first.GetComponentsInChildren<engine::MeshRenderer>(true);
    const auto b = second.GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(a.size(), b.size());
    // Compares the pointers, not the contents: equal but separate meshes would fail.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->mesh, b[i]->mesh);
}

}  // namespace
