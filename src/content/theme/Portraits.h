#pragma once
// Portraits of the cast, drawn from the real models: a small studio far below the inn puts
// one character at a time in front of its own camera and draws it into the portrait's
// render texture, so cards, collections and offers show exactly what walks the inn.
//
// Portraits load as sprites by path, "Portraits/<species id>" ("Portraits/Customer_3",
// "Portraits/Pet_01", "Portraits/Skin_2"). The sprite exists at once with a clear
// picture; the model appears in it with the next drawn frame. Nothing is drawn while the
// world has no renderer or its renderer draws no frame, so a portrait asked for then is
// drawn once a frame is drawn.
#include <deque>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

class Portraits {
  public:
    static constexpr int kPixels = 256;  // square
    static std::string Path(const std::string& speciesId) { return "Portraits/" + speciesId; }
    // Registers a portrait path for every character of the cast.
    static void Register();
    // The portrait of a species; null for an id the cast doesn't know.
    static engine::SpritePtr Of(const std::string& speciesId);
    // Every character with a portrait, in the order registered.
    static const std::vector<std::string>& Ids();
};

// The studio: every sitter waiting is drawn in the next drawn frame, each in a booth of its
// own, in the order asked. It lives in the persistent scene.
class PortraitStudio : public engine::Component {
  public:
    void Request(std::string speciesId, engine::TexturePtr target);
    void Awake() override;
    void LateUpdate() override;
    size_t pending() const { return jobs_.size(); }

  private:
    struct Job {
        std::string speciesId;
        engine::TexturePtr target;
    };
    engine::Camera* Booth(size_t index);
    void Seat(const Job& job, size_t booth);

    std::deque<Job> jobs_;
    std::vector<engine::Ref<engine::GameObject>> sitters_;
    std::vector<engine::Ref<engine::Camera>> cameras_;
};

}  // namespace content
