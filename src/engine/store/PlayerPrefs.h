#pragma once
// The game's view of the open key-value store, reached from anywhere like the engine's
// other static accessors. The program opens a KeyValueStore and installs it here; with
// none installed, reads give their fallbacks and writes fail (said once in the log).
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

class PlayerPrefs {
  public:
    // The store is the program's; a store that closes uninstalls itself.
    static void Install(KeyValueStore* store);
    static KeyValueStore* store();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    // Each writes through at once and is false when the value did not reach the disk.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();

    // Writes made while one lives reach the disk together when the outermost one ends:
    // a killed process keeps all of them or none. Without a store it does nothing.
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Commits now; false when the commit failed. The destructor then does nothing.
        bool Commit();

      private:
        KeyValueStore* store_ = nullptr;
    };
};

}  // namespace engine
