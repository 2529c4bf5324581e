/*
 * Steps through a route of points and announces them on the bus. ShowDirection stores the route
 * and announces its first point; NextDirection goes on from there and sets the current point to
 * None at the end. This class only lowers the showing flag: whoever displays the pointer raises it
 * through SetIsShowingDirection, and Update ignores touches until then.
 */
#include "screens/kit/DirectionSystemController.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

void DirectionSystemController::Start() {
    engine::World::Current()->DontDestroyOnLoad(gameObject());
}

void DirectionSystemController::ShowDirection(const std::string& line, const std::string& ignoreDirection) {
    if (line.empty()) return;
    std::vector<DirectionIndexEnum> routes;
    size_t start = 0;
    // The last part has no comma after it, so its end is the text's size, and start then passes
    // that size and ends the loop: in "A,B" the parts start at 0 and 2, and then start is 4.
    while (start <= line.size()) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) comma = line.size();
        const std::string part = line.substr(start, comma - start);
        start = comma + 1;
        // Tested before the lookup, so an ignored part logs no error even if it names no point.
        if (part == ignoreDirection) continue;
        if (const auto direction = DirectionIndexFromName(part))
            routes.push_back(*direction);
        else
            engine::log::Error("No direction point is called \"{}\"", part);
    }
    ShowDirection(routes);
}

void DirectionSystemController::ShowDirection(const std::vector<DirectionIndexEnum>& routes) {
    if (routes.empty()) return;
    currentRoutes = routes;
    index = 0;
    ChangeDirectionIndex(currentRoutes.front());
}

void DirectionSystemController::ChangeDirectionIndex(DirectionIndexEnum direction) {
    currentDirectionIndex = direction;
    Observer::Instance().Notify(ObserverKey::CHANGE_DIRECTION_INDEX, direction);
}

void DirectionSystemController::NextDirection() {
    if (index + 1 < static_cast<int>(currentRoutes.size())) {
        ++index;
        ChangeDirectionIndex(currentRoutes[static_cast<size_t>(index)]);
        return;
    }
    currentDirectionIndex = DirectionIndexEnum::None;
    index = 0;
}

void DirectionSystemController::Update() {
    if (engine::Input::GetKeyDown(engine::Key::E)) ShowDirection(_directionIndexEnums);
    if (!isShowingDirection) return;
    // Only the first touch counts, and only as it begins, so holding or lifting the finger does
    // not advance the route.
    const auto& touches = engine::Input::touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
    // Lowered before the next point is announced, so that a listener which raises it again during
    // the announcement is not overruled.
    isShowingDirection = false;
    NextDirection();
}
