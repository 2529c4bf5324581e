#pragma once
// A marker for the object that holds a scene's camera rigs; it does nothing itself.
#include "engine/scene/Component.h"

class CameraSystem : public engine::Component {};
