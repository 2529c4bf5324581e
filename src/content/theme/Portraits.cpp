#include "content/theme/Portraits.h"

#include <algorithm>
#include <cmath>

#include "content/cast/CastModels.h"
#include "content/cast/CharacterRig.h"
#include "content/cast/SpeciesBook.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace content {
namespace {

// Far below the inn and out of every other camera's reach.
const engine::Vec3 kStage{0, -2000, 0};
constexpr float kFieldOfViewDegrees = 28;
constexpr float kTurnDegrees = 200;  // facing the camera, a little to one side
// A bust: from below the waist to the crown, with some air above.
constexpr float kLowestShown = 0.32f;  // of the crown height
constexpr float kHighestShown = 1.18f;
// Sitters drawn in one frame stand this far apart, each outside the other booths' view.
constexpr float kBoothSpacing = 40;
constexpr size_t kBoothsPerFrame = 12;

std::vector<std::string>& RegisteredIds() {
    static std::vector<std::string> ids;
    return ids;
}

void RegisterAll(std::span<const Species> species) {
    for (const Species& one : species) {
        const std::string id = one.id;
        if (std::ranges::find(RegisteredIds(), id) == RegisteredIds().end()) RegisteredIds().push_back(id);
        engine::Resources::Register<engine::Sprite>(
            Portraits::Path(id), [id]() -> std::shared_ptr<engine::Sprite> {
                if (!CastModels::Character(id)) return nullptr;
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = Portraits::Path(id);
                sprite->texture =
                    engine::RenderTexture::Create(Portraits::kPixels, Portraits::kPixels, sprite->name);
                sprite->rect = {0, 0, Portraits::kPixels, Portraits::kPixels};
                engine::World* world = engine::World::Current();
                if (!world) return sprite;
                PortraitStudio* studio = world->FindObjectOfType<PortraitStudio>();
                if (!studio) {
                    engine::GameObject* made = world->CreateGameObject("PortraitStudio");
                    world->DontDestroyOnLoad(*made);
                    studio = made->AddComponent<PortraitStudio>();
                }
                studio->Request(id, sprite->texture);
                return sprite;
            });
    }
}

}  // namespace

void Portraits::Register() {
    std::vector<Species> guests;
    for (const GuestKind& kind : SpeciesBook::Guests()) guests.push_back(kind.species);
    RegisterAll(guests);
    RegisterAll(std::span(&SpeciesBook::Vip(), 1));
    RegisterAll(SpeciesBook::Skins());
    RegisterAll(SpeciesBook::Staff());
    RegisterAll(SpeciesBook::Pets());
    RegisterAll(SpeciesBook::Bosses());
}

const std::vector<std::string>& Portraits::Ids() {
    return RegisteredIds();
}

engine::SpritePtr Portraits::Of(const std::string& speciesId) {
    return engine::Resources::Load<engine::Sprite>(Path(speciesId));
}

void PortraitStudio::Awake() {
    gameObject().transform().SetPosition(kStage);
}

void PortraitStudio::Request(std::string speciesId, engine::TexturePtr target) {
    jobs_.push_back({std::move(speciesId), std::move(target)});
}

// A booth: a camera and the place its sitter takes, beside the others on the stage.
engine::Camera* PortraitStudio::Booth(size_t index) {
    while (cameras_.size() <= index) {
        engine::GameObject* eye =
            engine::World::Current()->CreateGameObject("PortraitCamera", &gameObject().transform());
        engine::Camera* camera = eye->AddComponent<engine::Camera>();
        camera->fieldOfView = kFieldOfViewDegrees;
        camera->backgroundColor = engine::Color{0, 0, 0, 0};
        camera->farClipPlane = kBoothSpacing * 0.5f;
        camera->SetEnabled(false);
        cameras_.emplace_back(camera);
    }
    return cameras_[index].Get();
}

void PortraitStudio::LateUpdate() {
    // Last frame's sitters have been drawn: they go at the end of this frame.
    for (engine::Ref<engine::GameObject>& sitter : sitters_)
        if (engine::GameObject* done = sitter.Get()) engine::World::Current()->Destroy(done);
    sitters_.clear();
    for (engine::Ref<engine::Camera>& camera : cameras_)
        if (engine::Camera* live = camera.Get()) live->SetEnabled(false);
    // A renderer that draws no frame now (between a playtest's shots) would drop the sitters
    // undrawn, so the jobs wait for a frame that is drawn.
    const engine::Renderer* renderer = engine::World::Current()->GetService<engine::Renderer>();
    if (!renderer || !renderer->enabled()) return;
    for (size_t booth = 0; !jobs_.empty() && booth < kBoothsPerFrame; ++booth) {
        Seat(jobs_.front(), booth);
        jobs_.pop_front();
    }
}

void PortraitStudio::Seat(const Job& job, size_t booth) {
    const std::shared_ptr<const CharacterModel> model = CastModels::Character(job.speciesId);
    engine::Camera* camera = Booth(booth);
    if (!model || !camera) return;
    engine::World& world = *engine::World::Current();
    const engine::Vec3 place = kStage + engine::Vec3(kBoothSpacing * static_cast<float>(booth), 0, 0);
    engine::GameObject* sitter = world.CreateGameObject(job.speciesId, &gameObject().transform());
    sitter->transform().SetPosition(place);
    sitter->transform().SetLocalEulerAngles({0, kTurnDegrees, 0});
    CharacterRig::BuildLook(*sitter, *model);
    sitters_.emplace_back(sitter);

    const float crown = model->layout.crownHeight();
    const float low = crown * kLowestShown, high = crown * kHighestShown;
    const float half = (high - low) * 0.5f;
    const float distance = half / std::tan(glm::radians(kFieldOfViewDegrees * 0.5f)) + 0.4f;
    const engine::Vec3 centre = place + engine::Vec3(0, (low + high) * 0.5f, 0);
    engine::Transform& eye = camera->gameObject().transform();
    eye.SetPosition(centre + engine::Vec3(0, distance * 0.12f, -distance));
    eye.LookAt(centre);
    camera->targetTexture = job.target;
    camera->SetEnabled(true);
}

}  // namespace content
