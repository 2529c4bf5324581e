/*
 * Spreads slow painting over many frames. BuildArtWarmUp queues the jigsaw's jobs, then one per
 * icon, then one per portrait, and Update takes them in that order.
 */
#include "content/theme/ArtWarmUp.h"

#include <string>

#include "content/sidegames/JigsawArt.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeIcons.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content {

void ArtWarmUp::Update() {
    if (next_ < jobs.size()) {
        // Advanced first: a job that throws is not run again each frame.
        const size_t job = next_++;
        if (jobs[job]) jobs[job]();
    }
    // Tested after the job, so the frame that runs the last one also switches off, as does the
    // first update of an empty queue.
    if (next_ >= jobs.size()) SetEnabled(false);
}

ArtWarmUp& BuildArtWarmUp(engine::Scene& scene) {
    engine::GameObject* object = engine::World::Current()->CreateGameObject("ArtWarmUp", nullptr, &scene);
    auto* warmUp = object->AddComponent<ArtWarmUp>();
    warmUp->jobs = JigsawArt::WarmUpJobs();
    for (const std::string_view name : ThemeIcons::Names())
        warmUp->jobs.emplace_back([name] { ThemeIcons::Load(name); });
    // The id is captured by copy because the job runs long after this loop.
    for (const std::string& id : Portraits::Ids()) warmUp->jobs.emplace_back([id] { Portraits::Of(id); });
    return *warmUp;
}

}  // namespace content
