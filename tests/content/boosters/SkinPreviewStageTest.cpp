/*
 * Checks that the preview camera frames whatever is chosen, first a monster and then a skin. The
 * choices go out through Observer as the test's only input, and the results are read back from the
 * stage: the model, the camera's position and field of view, and the model's bounds projected to
 * the screen. The order matters, as the skin has to undo the camera position the monster set.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/boosters/SkinContent.h"
#include "content/cast/CastTemplates.h"
#include "content/cast/SpeciesBook.h"
#include "core/bus/ObserverKey.h"
#include "engine/render/MeshRenderer.h"
#include "player/screens/SkinPreviewController.h"
#include "world/WorldFixture.h"

namespace {

// The preview stage as the inn builds it: a monster from the collection and a skin from the
// skin dialog must both stand whole inside what the stage's camera draws.
class SkinPreviewStageTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        content::CastTemplates::RegisterAll();
        content::BuildSkinPreview(*world->scenes().ActiveScene());
        Frames(2);
        stage = world->FindObjectOfType<SkinPreviewController>(true);
        // A fatal failure in SetUp keeps the test body from running, so the test uses stage
        // without a null check.
        ASSERT_NE(stage, nullptr);
    }

    // How many of the model's bounding-box corners the camera sees.
    int CornersInView() {
        // The result is 1 when every corner of every renderer's box is in view, 0 when one is
        // outside or the model has no renderers, and -1 when the model or the camera is missing.
        engine::GameObject* model = stage->Model();
        const engine::Camera* camera = stage->cameraPreview.Get();
        if (!model || !camera) return -1;
        const engine::Vec2 size = camera->pixelSize();
        int seen = 0, corners = 0;
        for (const engine::MeshRenderer* renderer :
             model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Bounds box = renderer->worldBounds();
            for (int i = 0; i < 8; ++i) {
                // The three low bits of i pick max or min for x, y and z: i = 5 (binary 101) gives
                // max x, min y, max z.
                const engine::Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                          i & 4 ? box.max.z : box.min.z};
                const engine::Vec3 at = camera->WorldToScreenPoint(corner);
                ++corners;
                // The depth has to lie strictly between the clip planes, while a corner exactly on
                // the screen's edge still counts as seen.
                if (at.z > camera->nearClipPlane && at.z < camera->farClipPlane && at.x >= 0 &&
                    at.x <= size.x && at.y >= 0 && at.y <= size.y)
                    ++seen;
            }
        }
        return corners > 0 && seen == corners ? 1 : 0;
    }

    SkinPreviewController* stage = nullptr;
};

TEST_F(SkinPreviewStageTest, AMonsterAndThenASkinStandWholeInTheCamerasView) {
    Observer::Instance().Notify(ObserverKey::CHOOSE_MONSTER_SKIN, std::string("Pet_01"));
    Seconds(0.3);
    // Fatal, because the next checks dereference the model.
    ASSERT_NE(stage->Model(), nullptr);
    EXPECT_EQ(stage->Model()->transform().localPosition(), SkinPreviewController::kMonsterAt);
    EXPECT_EQ(stage->cameraPreview->transform().localPosition(), SkinPreviewController::kMonsterCamera);
    EXPECT_EQ(CornersInView(), 1) << "the monster off to the side of the stage";

    // Takes the first skin listed, so the book has to hold at least one.
    const std::string skin = content::SpeciesBook::Skins().front().id;
    Observer::Instance().Notify(ObserverKey::CHOOSE_SKIN, skin);
    Seconds(0.3);
    // The monster left the camera at kMonsterCamera; a skin has to bring it back to the default
    // place.
    EXPECT_EQ(stage->cameraPreview->transform().localPosition(), stage->DefaultPreview());
    EXPECT_FLOAT_EQ(stage->cameraPreview->fieldOfView, 34) << "a skin is seen as the stage was built";
    EXPECT_EQ(CornersInView(), 1) << "the skin at the stage's centre";
}

}  // namespace
