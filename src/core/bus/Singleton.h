#pragma once
// The lazily created single instance of a plain class. The instance is dropped when a
// world starts or ends, so that a test can run the game twice in one process.
#include <memory>

#include "engine/scene/World.h"

template <typename T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) {
            instance = std::make_unique<T>();
            if (!resetRegistered) {
                resetRegistered = true;
                engine::World::AddResetHook([] { instance.reset(); });
            }
        }
        return *instance;
    }

  protected:
    Singleton() = default;

  private:
    static inline std::unique_ptr<T> instance;
    static inline bool resetRegistered = false;
};
