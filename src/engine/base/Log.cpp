/*
 * Sends log lines to a coloured stderr logger and keeps a count and a short history of errors in
 * plain globals, which Error fills and the reset clears.
 */
#include "engine/base/Log.h"

#include <execinfo.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <vector>

namespace engine::log {
namespace {

spdlog::logger& Logger() {
    // Built on first use, so logging also works during static initialisation, and once only,
    // because spdlog refuses a second logger of the same name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_mt("sunvale");
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return made;
    }();
    return *logger;
}

uint64_t errorCount = 0;
std::deque<std::string> recent;

}  // namespace

void Info(std::string_view text) {
    Logger().info(text);
}
void Warn(std::string_view text) {
    Logger().warn(text);
}

void Error(std::string_view text) {
    ++errorCount;
    recent.emplace_back(text);
    // After 70 errors the count is 70 but the history holds the last 64.
    if (recent.size() > 64) recent.pop_front();
    Logger().error(text);
}

uint64_t ErrorCount() {
    return errorCount;
}
std::vector<std::string> RecentErrors() {
    return {recent.begin(), recent.end()};
}
void ResetErrorCount() {
    errorCount = 0;
    recent.clear();
}

// The 32-frame limit includes the skipped frames; skipping one leaves out this function itself.
std::string StackTrace(int skipFrames) {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    if (!symbols) return {};
    std::string text;
    for (int i = skipFrames; i < count; ++i) {
        text += "  at ";
        text += symbols[i];
        text += '\n';
    }
    // One block holds the array and its strings, so a single free releases both.
    free(symbols);
    return text;
}

}  // namespace engine::log
