#pragma once
// What the game may know of the device: memory, processors and network, and the two
// display choices it makes from them, the graphics quality level and the target frame
// rate. The facts are read once, when made; settings can stand in for them (see Settings).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class DeviceInfo {
  public:
    static constexpr int kDefaultQualityLevel = 1;
    static constexpr int kDefaultFrameRate = 60;

    explicit DeviceInfo(const Settings& settings);

    // Megabytes of memory (MemTotal of /proc/meminfo).
    int systemMemorySize() const { return memoryMegabytes_; }
    int processorCount() const { return processors_; }
    // Not reachable unless the device.internet setting says otherwise: the game opens no
    // connection of its own.
    NetworkReachability internetReachability() const { return reachability_; }

    // "Low", "Medium", "High"; the renderer's three levels, by index.
    static const std::vector<std::string>& qualityNames();
    int qualityLevel() const { return qualityLevel_; }
    // Clamped to the levels. With applyExpensiveChanges the renderer may rebuild shadow maps
    // and targets at once; without, it may wait for a moment when that is not seen.
    void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    bool applyExpensiveChanges() const { return applyExpensive_; }
    // Frames a second the frame loop aims at.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);

    // MemTotal of a /proc/meminfo text in megabytes; 0 when it has none.
    static int ParseMemoryMegabytes(std::string_view meminfo);

  private:
    int memoryMegabytes_ = 0;
    int processors_ = 1;
    NetworkReachability reachability_ = NetworkReachability::NotReachable;
    int qualityLevel_ = kDefaultQualityLevel;
    bool applyExpensive_ = true;
    int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace engine
