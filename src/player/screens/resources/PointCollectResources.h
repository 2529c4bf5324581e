#pragma once
// Where collected resources fly to, by name: each point of `resources` is entered under its
// object's name with its world position before the first frame. A name without a point of
// its own goes to the point named "Heroes", else to the origin. The last one started is
// `Instance`.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Controller::V2::Resources {

class PointCollectResources : public engine::Component {
  public:
    static constexpr const char* kFallbackPoint = "Heroes";

    std::vector<engine::Ref<engine::GameObject>> resources;

    static PointCollectResources* Instance();
    void Start() override;
    void OnDestroy() override;
    engine::Vec3 GetResourcePoint(const std::string& name) const;

  private:
    // Two points of one name: the first keeps it (and the second is logged).
    std::unordered_map<std::string, engine::Vec3> _resourcesDictionary;
};

}  // namespace Controller::V2::Resources
