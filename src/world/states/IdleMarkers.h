#pragma once
// Markers a template puts on a character to say what its idle looks like; no behaviour.
#include "engine/scene/Component.h"

class IdleCleaning : public engine::Component {};
class IdleGoToToilet : public engine::Component {};
class IdleSleeping : public engine::Component {};
class IdleWalking : public engine::Component {};
