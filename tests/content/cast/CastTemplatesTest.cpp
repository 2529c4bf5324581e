/*
 * Builds characters from their registered templates in a real world, steps it frame by frame and
 * checks the outcome: names, components, where the visible meshes stand and how joints scale over
 * time. The fixture fills the static blueprint library before each test and empties it afterwards;
 * Make turns a template path into an object and Frames moves the animation on. Template paths are
 * also held against ids read from the CSV tables, so a table row without a template fails.
 */
#include "content/cast/CastTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "content/cast/CastModels.h"
#include "content/cast/Rig.h"
#include "core/ui/EnumObjectAnimation.h"
#include "engine/animation/AnimationService.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"
#include "world/states/ObjectState.h"

using namespace content;
using engine::GameObject;

namespace {

// Seconds per frame, so 20 frames make one second; the frame counts in the tests below depend on
// it.
constexpr double kStep = 1.0 / 20;

// First column of a table under assets/Data, optionally only rows whose column `column`
// holds `value`.
std::vector<std::string> TableIds(const std::string& table, int column = -1, const std::string& value = {}) {
    // A table that cannot be opened gives an empty list, not an error. No line is treated as a
    // header, so the first row's id is returned too.
    std::ifstream in(std::string(SUNVALE_ASSET_DIR) + "/Data/" + table);
    std::vector<std::string> ids;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream cellStream(line);
        // Splits at every comma, quoted or not, so the column asked for must not come after a cell
        // that contains one.
        for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
        if (cells.empty() || cells[0].empty()) continue;
        if (column >= 0 && (static_cast<int>(cells.size()) <= column || cells[column] != value)) continue;
        ids.push_back(cells[0]);
    }
    return ids;
}

engine::Bounds DrawnBounds(GameObject& root) {
    // Starts inside out, so the first box encapsulated sets both corners. lowest() is the most
    // negative float, whereas min() would be a tiny positive one. If nothing is drawn, the result
    // stays inside out.
    engine::Bounds bounds{engine::Vec3(std::numeric_limits<float>::max()),
                          engine::Vec3(std::numeric_limits<float>::lowest())};
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Vec3 scale = renderer->transform().lossyScale();
        if (glm::length(scale) < 1e-4f) continue;  // hidden effects
        const engine::Bounds b = renderer->worldBounds();
        bounds.Encapsulate(b.min);
        bounds.Encapsulate(b.max);
    }
    return bounds;
}

class CastTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override { CastTemplates::RegisterAll(); }
    void TearDown() override { engine::BlueprintLibrary::Clear(); }

    GameObject* Make(const std::string& path) {
        // An unknown path ends up as null, so callers assert on the result before using it.
        const engine::Blueprint* blueprint = engine::BlueprintLibrary::Load(path);
        return blueprint ? world.Instantiate(*blueprint) : nullptr;
    }
    engine::Animator* AnimatorOf(GameObject& root) {
        engine::Transform* model = root.transform().Find(Rig::Name(Joint::Model));
        return model ? model->gameObject().GetComponent<engine::Animator>() : nullptr;
    }
    // Rig paths start below the model node, so the search begins there and not at the root. This
    // method hides the type of the same name, hence content::Joint in the parameter; Joint::Eyes
    // still works because a name before :: is looked up without regard to functions.
    engine::Transform* Joint(GameObject& root, content::Joint joint) {
        engine::Transform* model = root.transform().Find(Rig::Name(Joint::Model));
        return model ? model->Find(Rig::Path(joint)) : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kStep);
    }

    // Must stay declared before the service, whose initializer uses it: members are initialized in
    // the order of declaration.
    engine::World world;
    engine::AnimationService& animation = world.AddService<engine::AnimationService>();
};

}  // namespace

TEST_F(CastTemplatesTest, EveryPathInstantiatesAnAnimatedModelNamedLikeItsId) {
    const std::vector<CastTemplate> all = CastTemplates::All();
    std::set<std::string> paths;
    for (const CastTemplate& entry : all) {
        SCOPED_TRACE(entry.path);
        EXPECT_TRUE(paths.insert(entry.path).second) << "registered once";
        GameObject* root = Make(entry.path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name(), entry.name);
        EXPECT_FALSE(root->GetComponentsInChildren<engine::MeshRenderer>().empty());
        // rfind with position 0 can match only at the very start, which makes this a test for the
        // prefix.
        if (entry.path.rfind("CustomerLooks/", 0) == 0) continue;  // a look is only a model
        EXPECT_NE(root->GetComponent<EnumObjectAnimation>(), nullptr);
        engine::Animator* animator = AnimatorOf(*root);
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(animator->controller(), nullptr);
        world.DestroyImmediate(root);
    }
}

TEST_F(CastTemplatesTest, TheTablesNamesAllHaveTemplates) {
    struct Row {
        std::string prefix;
        std::vector<std::string> ids;
    };
    // Prefix plus id must be a registered path, so Skin_1 in the skins table needs Skin/Skin_1.
    // Booster rows count only if their second column, index 1, is exactly 1.
    const Row rows[] = {
        {"Customers/", TableIds("Customer_List.csv")},
        {"Skin/", TableIds("Skins_Collection.csv")},
        {"Monsters/", TableIds("Monsters.csv")},
        {"BoosterCharactersUse/", TableIds("Booster.csv", 1, "1")},
        {"Staff/", TableIds("NPC_Unlock.csv")},
    };
    std::set<std::string> paths;
    for (const CastTemplate& entry : CastTemplates::All()) paths.insert(entry.path);
    for (const Row& row : rows) {
        // Without this, a missing or empty table would pass, as the loop over its ids would have
        // nothing to check.
        EXPECT_FALSE(row.ids.empty()) << row.prefix;
        for (const std::string& id : row.ids) EXPECT_TRUE(paths.count(row.prefix + id)) << row.prefix + id;
    }
    for (const std::string boss : {"Boss_00", "Boss_03", "Boss_06"})
        EXPECT_TRUE(paths.count("Monsters/" + boss));
}

TEST_F(CastTemplatesTest, CharactersStandOnTheFloorInEveryStateThatStands) {
    // States in which the feet stay down; the others jump, sit, ride or lie.
    const ObjectState standing[] = {ObjectState::Idle, ObjectState::CarryIdle, ObjectState::Waving,
                                    ObjectState::Fire, ObjectState::Salute};
    for (const std::string path : {"Customers/Customer_1", "Customers/VIP", "Skin/Skin_1", "Staff/NPC_2",
                                   "Monsters/Pet_01", "Monsters/Boss_05", "Zombies/Zombie_1"}) {
        SCOPED_TRACE(path);
        GameObject* root = Make(path);
        ASSERT_NE(root, nullptr);
        for (const ObjectState state : standing) {
            root->GetComponent<EnumObjectAnimation>()->ChangeAnimation(state, true, true);
            // One second lets the cross-fade from the previous state finish, so that a blend of
            // two poses is not measured.
            Frames(20);
            // The lowest point of the visible meshes has to be within 0.03 of the floor, so both
            // sinking and hovering fail.
            EXPECT_NEAR(DrawnBounds(*root).min.y, 0, 0.03f) << EnumToName(state);
        }
        world.DestroyImmediate(root);
    }
}

TEST_F(CastTemplatesTest, EyesBlinkOnTopOfAnyStateAndStayShutWhileSleeping) {
    GameObject* guest = Make("Customers/Customer_4");
    ASSERT_NE(guest, nullptr);
    engine::Transform* eyes = Joint(*guest, Joint::Eyes);
    ASSERT_NE(eyes, nullptr);
    // Each starts at the far end of its range, so the samples themselves have to bring it past the
    // limits below.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 70; ++i) {  // 3.5 s, longer than one blink loop
        // Steps singly because a blink is short and could fall between two coarser samples.
        Frames(1);
        lowest = std::min(lowest, eyes->localScale().y);
        highest = std::max(highest, eyes->localScale().y);
    }
    EXPECT_LT(lowest, 0.3f) << "a blink closes the eyes";
    EXPECT_GT(highest, 0.95f) << "and opens them again";

    guest->GetComponent<EnumObjectAnimation>()->ChangeAnimation(ObjectState::Lay, true, true);
    float widest = 0, biggestZs = 0;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        // Leaves out the first 11 frames, 0.55 s, in which the eyes may still be closing as the
        // sleeping state fades in. The Zs need no such delay, since only their peak counts.
        if (i > 10) widest = std::max(widest, eyes->localScale().y);
        biggestZs = std::max(biggestZs, Joint(*guest, Joint::Zs)->localScale().x);
    }
    EXPECT_LT(widest, 0.3f) << "a sleeper's eyes stay shut";
    EXPECT_GT(biggestZs, 0.9f) << "the Zs float up";
}

TEST_F(CastTemplatesTest, APoppingInCharacterGrowsFromNothingWithSquashAndStretch) {
    GameObject* pet = Make("Monsters/Pet_03");
    ASSERT_NE(pet, nullptr);
    pet->GetComponent<EnumObjectAnimation>()->ChangeAnimation(ObjectState::Appear, false, true);
    engine::Transform* pose = Joint(*pet, Joint::Pose);
    std::vector<engine::Vec3> sizes;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        sizes.push_back(pose->localScale());
    }
    // The change cross-fades in from the idle pose, so the smallest size comes a frame or two in.
    EXPECT_LT(std::min_element(sizes.begin(), sizes.end(), [](auto a, auto b) { return a.y < b.y; })->y,
              0.5f);
    // Compares the axes with each other, not with 1, so it works while the body is still small: x
    // 0.6 and y 0.4 count as squashed, because 0.4 x 1.2 = 0.48 is less than 0.6.
    const bool squashed = std::any_of(sizes.begin(), sizes.end(), [](auto s) { return s.x > s.y * 1.2f; });
    const bool stretched = std::any_of(sizes.begin(), sizes.end(), [](auto s) { return s.y > s.x * 1.2f; });
    EXPECT_TRUE(squashed);
    EXPECT_TRUE(stretched);
    // The twelfth sample, 0.6 s in, must be back at full height.
    EXPECT_NEAR(sizes.back().y, 1, 0.02f);
}

TEST_F(CastTemplatesTest, TheMonsterRegistryHoldsEveryPetAndBossOnce) {
    std::set<std::string> ids;
    for (const CastTemplate& monster : CastTemplates::Monsters())
        EXPECT_TRUE(ids.insert(monster.name).second);
    // Runs one way only: each table id must be in the registry, but the registry may hold names
    // that the table lacks.
    for (const std::string& id : TableIds("Monsters.csv")) EXPECT_TRUE(ids.count(id)) << id;
}
