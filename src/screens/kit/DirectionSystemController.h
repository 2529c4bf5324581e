#pragma once
// A guide through a route of UI points. It announces each point on
// CHANGE_DIRECTION_INDEX (for whatever shows the pointer there); while the pointer shows,
// the next press anywhere moves on to the following point. The key E starts the route set
// in the scene. It survives scene loads.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "screens/kit/DirectionIndexEnum.h"

class DirectionSystemController : public engine::Component {
  public:
    std::vector<DirectionIndexEnum> _directionIndexEnums;  // the scene's route

    void Start() override;
    void Update() override;
    // A route written as names joined by ","; the parts equal to `ignoreDirection` are left
    // out, and so, with a logged error, are names of no point.
    void ShowDirection(const std::string& line, const std::string& ignoreDirection);
    void ShowDirection(const std::vector<DirectionIndexEnum>& routes);
    void ChangeDirectionIndex(DirectionIndexEnum direction);
    // The following point, or the end of the route (no announcement then).
    void NextDirection();
    bool IsDirectionPoint(DirectionIndexEnum direction) const { return direction == currentDirectionIndex; }

    DirectionIndexEnum CurrentDirectionIndex() const { return currentDirectionIndex; }
    void SetCurrentDirectionIndex(DirectionIndexEnum value) { currentDirectionIndex = value; }
    bool IsShowingDirection() const { return isShowingDirection; }
    void SetIsShowingDirection(bool value) { isShowingDirection = value; }
    int Index() const { return index; }

  private:
    DirectionIndexEnum currentDirectionIndex = DirectionIndexEnum::None;
    int index = 0;
    std::vector<DirectionIndexEnum> currentRoutes;
    bool isShowingDirection = false;
};
