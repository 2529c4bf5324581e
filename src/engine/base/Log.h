#pragma once
// Logging for the engine and the game. Every error line is counted, so tools can tell
// whether a run produced unexpected errors.
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

void Info(std::string_view text);
void Warn(std::string_view text);
void Error(std::string_view text);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Warn(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Error lines logged since start (or the last reset).
uint64_t ErrorCount();
// The most recent error lines, oldest first (at most 64 kept).
std::vector<std::string> RecentErrors();
void ResetErrorCount();

// Stack trace of the caller as text, one frame a line; empty when unavailable.
std::string StackTrace(int skipFrames = 1);

}  // namespace engine::log
