#pragma once
// The game's key-value store: one SQLite database, DATA_DIR/save.db, with the table
// prefs(key TEXT PRIMARY KEY, value) in WAL mode. Every Set is its own committed
// transaction, so once it returns true the value survives a killed process; inside
// BeginTransaction/CommitTransaction it is committed with the others at the end. While open,
// the store holds the data folder: a second open of the same folder, from this process or
// another, is refused. A damaged save.db is set aside (renamed, never deleted) and the last
// good copy, save.db.good, taken at each clean open and close, is used in its place.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What opening found when save.db could not be used as it was.
struct StoreRecovery {
    std::string problem;               // why the file was set aside
    std::filesystem::path setAsideAs;  // where the damaged file went
    bool restoredGoodCopy = false;     // false: the store started empty
};

class KeyValueStore {
  public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kGoodCopyName = "save.db.good";
    static constexpr const char* kLockName = "save.lock";

    // Opens the store of `dataDir`, creating the folder and the database when needed. Null
    // when the folder cannot be used or another game holds it; `error` then says why in a
    // sentence for the player, and the program should exit non-zero.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataDir,
                                               std::string* error = nullptr);
    // Checkpoints, refreshes the good copy and releases the folder.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reads give the fallback when the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    // Each write goes to the database at once. False when it did not: the failure is logged
    // (one line until writing works again) and the stored value is unchanged.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Moves the write-ahead log into save.db itself (a checkpoint); the values are already
    // safe from a killed process without it. Inside a transaction it waits for the commit.
    bool Save();

    // Groups writes into one transaction, so that a killed process keeps either all of
    // them or none (a payment that takes from one record and adds to another). Calls nest:
    // only the outermost Commit writes. False when the database refused. Once a write
    // inside fails (a full disk), the transaction's other writes are refused too and the
    // commit rolls back all of them.
    bool BeginTransaction();
    bool CommitTransaction();
    bool InTransaction() const;

    // Writes that failed since the store opened, and whether the latest failure was a full
    // disk (SQLITE_FULL) rather than another I/O error; the game tells the player from these.
    unsigned long long failedWrites() const;
    bool lastFailureWasFull() const;
    // For tests and the playtest tool. CapSize caps the file at about `bytes` (never below
    // its current size; 0 lifts the cap), so that SQLite fails writes that need more room
    // with SQLITE_FULL. SimulateFullDisk fails every write as a full disk would, until
    // called with false.
    bool CapSize(long long bytes);
    void SimulateFullDisk(bool full);

    const std::filesystem::path& path() const;
    // Set when opening had to set save.db aside.
    const std::optional<StoreRecovery>& recovery() const;

  private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
