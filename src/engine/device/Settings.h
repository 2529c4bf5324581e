#pragma once
// Strings that configure the program: keys and tokens of the outside services and
// overrides of device facts. A value comes from the environment when set there (SUNVALE_
// and the key in capitals with '.' as '_': "ads.sdk_key" is SUNVALE_ADS_SDK_KEY), else from
// the settings file (settings.cfg in the data folder: "key = value" lines, '#' comments),
// else from the program's defaults, else from the caller's fallback. Values may be
// secret: nothing here logs one, and callers must not either.
//
// Keys in use: ads.sdk_key, ads.rewarded_unit, ads.desktop_fill ("no" makes the desktop
// stand-in fail to load), attribution.token.<event> (one per attribution event),
// device.internet ("none", "lan" or "carrier"; the game opens no connection, so "none" by
// default), device.memory_mb and device.processors (stand-ins for the real facts).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
  public:
    static constexpr const char* kFileName = "settings.cfg";

    // Reads the file; a missing file is no error. False (with the bad line numbers logged)
    // when some lines are not "key = value"; the good lines still count.
    bool LoadFile(const std::filesystem::path& file);
    void SetDefault(std::string key, std::string value);

    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    // The value as a whole number; the fallback when absent or not a number.
    int GetInt(std::string_view key, int fallback) const;
    bool Has(std::string_view key) const;
    // Keys of the file and the defaults that start with `prefix` (the environment cannot
    // be listed back into keys).
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

    static std::string EnvironmentName(std::string_view key);

  private:
    std::map<std::string, std::string, std::less<>> file_;
    std::map<std::string, std::string, std::less<>> defaults_;
};

}  // namespace engine
