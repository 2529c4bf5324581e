/*
 * Gathers the facts about the machine once, in the constructor, from the system and the settings,
 * where a setting takes precedence over the measured value. Quality level and target frame rate
 * can change later, and their setters force values into range instead of rejecting them.
 */
#include "engine/device/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/device/Settings.h"

namespace engine {

DeviceInfo::DeviceInfo(const Settings& settings) {
    std::ifstream in("/proc/meminfo");
    // If the file can't be opened the text is empty, and the parser then yields 0 megabytes as the
    // fallback.
    const std::string meminfo{std::istreambuf_iterator<char>(in), {}};
    memoryMegabytes_ = settings.GetInt("device.memory_mb", ParseMemoryMegabytes(meminfo));
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // The outer max also covers the setting, so a configured 0 or negative count becomes 1.
    processors_ =
        std::max(1, settings.GetInt("device.processors", online > 0 ? static_cast<int>(online) : 1));

    const std::string internet = settings.Get("device.internet", "none");
    if (internet == "lan")
        reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    else if (internet == "carrier")
        reachability_ = NetworkReachability::ReachableViaCarrierDataNetwork;
    else if (internet != "none")
        log::Warn("The setting device.internet is \"{}\"; expected none, lan or carrier", internet);
}

const std::vector<std::string>& DeviceInfo::qualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

void DeviceInfo::SetQualityLevel(int level, bool applyExpensiveChanges) {
    // With three names the range is 0 to 2, so 5 becomes 2 and -1 becomes 0.
    qualityLevel_ = std::clamp(level, 0, static_cast<int>(qualityNames().size()) - 1);
    applyExpensive_ = applyExpensiveChanges;
}

void DeviceInfo::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = std::max(1, framesPerSecond);
}

int DeviceInfo::ParseMemoryMegabytes(std::string_view meminfo) {
    const size_t at = meminfo.find("MemTotal:");
    if (at == std::string_view::npos) return 0;
    // Skips the 9 characters of the label. The spaces after it must go too, because from_chars
    // does not skip leading blanks.
    std::string_view rest = meminfo.substr(at + 9);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    long long kilobytes = 0;
    // Parsing stops at the first character that is not a digit, so the unit after the number does
    // no harm.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    if (error != std::errc()) return 0;
    // The division drops the remainder: 2047 kilobytes give 1 megabyte.
    return static_cast<int>(kilobytes / 1024);
}

}  // namespace engine
