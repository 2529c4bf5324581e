#pragma once
// Runs callbacks into game code so that a throw becomes a logged error instead of
// unwinding through the engine.
#include <exception>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

template <typename F>
bool SafeCall(std::string_view what, F&& function) {
    try {
        std::forward<F>(function)();
        return true;
    } catch (const std::exception& error) {
        log::Error("{} failed: {}", what, error.what());
    } catch (...) {
        log::Error("{} failed: unknown exception", what);
    }
    return false;
}

}  // namespace engine
