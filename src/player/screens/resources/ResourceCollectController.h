#pragma once
// The fly-to-point effect of collected resources: up to `maxInstance` copies of the
// resource's icon leave a position, scatter around it for 1 s and jump to the resource's
// collection point in 1 s more, where they go back to the pool. Positions are those of the
// canvas the points live on (screen pixels on an overlay canvas).
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

namespace Controller::V2::Resources {

class ResourceCollectController : public engine::Component {
  public:
    static constexpr float kScatter = 200;
    static constexpr float kScatterSeconds = 1;
    static constexpr float kJumpSeconds = 1;
    static constexpr float kJumpPower = 10;

    const engine::Blueprint* resourceImage = nullptr;  // the flying icon: an object with an Image
    engine::SpritePtr resourceSprite;                  // what the copies show; the template's own when null
    int maxInstance = 10;

    // Names this effect after the resource, takes its icon when there is one, and flies it.
    void Initialize(const std::string& resourceId, int amount, const engine::Vec3& position,
                    bool ignoreAddResource);
    // As above with a sprite of the caller's (kept when null).
    void Initialize(const std::string& id, engine::SpritePtr sprite, int amount,
                    const engine::Vec3& position);
    void PlayEffect(const std::string& resourceId, int amount, const engine::Vec3& position);
    // How many copies an amount flies.
    int CopiesFor(int amount) const;

  private:
    // The flying icon under the resource's name, so that the pool keeps each resource's
    // copies apart and a copy's name says what it carries.
    const engine::Blueprint& CopyOf(const std::string& resourceId);

    std::unordered_map<std::string, engine::Blueprint> copies_;
};

}  // namespace Controller::V2::Resources
