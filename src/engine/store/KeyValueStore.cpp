/*
 * Keeps the game's saved keys and values in one SQLite table, guarded by a lock file in the data
 * folder. Opening takes the lock, checks the database, and on damage moves it aside and falls back
 * to the good copy or an empty database; then it prepares the statements and refreshes the good
 * copy. Reads and writes share those prepared statements, which are reset after each call. Writes
 * report through a common pair of success and failure handlers, which also decide whether an open
 * transaction may still be committed. Closing commits what is open, checkpoints the log and renews
 * the good copy if a last check passes.
 */
#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Long enough to ride out a passing reader, short enough that a stuck lock fails a write
// quickly instead of freezing the frame.
constexpr int kBusyTimeoutMs = 250;

// Damaged means the content is bad, so the file may be moved aside and replaced. Unusable means
// the file could not be worked with for another reason, such as a missing permission; Open then
// refuses and leaves the file where it is.
enum class Health { Good, Damaged, Unusable };

// Whoever receives a Good result owns the open handle and must close it; in the other cases it has
// already been closed and db is null.
struct Checked {
    Health health = Health::Unusable;
    std::string problem;
    sqlite3* db = nullptr;  // open only when Good
};

// Extended result codes keep the primary code in their low byte, so the mask lets both forms
// match: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, which is SQLITE_CORRUPT.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs `sql` and gives the first cell of its first row as text (empty when no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The text belongs to the statement and dies with it, so it is copied out before the
        // finalize below. A NULL cell leaves the result empty, just as a missing row does.
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            out = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

// Empty when the database holds our table (or nothing yet); else what is wrong with it.
std::string SchemaProblem(sqlite3* db, int& rc) {
    // Two answers come back: rc tells whether the tables could be read at all, and the returned
    // text tells whether their shape is right. The caller must look at rc first, because the text
    // is also filled in when reading fails.
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1,
                            &statement, nullptr);
    if (rc != SQLITE_OK) return "cannot read its tables";
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        columns.emplace_back(name ? name : "");
        // pk is the column's place in the primary key, counted from 1, and 0 when it is not part
        // of it. The type comparison ignores case, so a column declared as text passes too.
        if (columns.back() == "key")
            keyIsPrimary =
                sqlite3_column_int(statement, 2) == 1 && type && sqlite3_stricmp(type, "TEXT") == 0;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return "cannot read its tables";
    // A finished loop leaves SQLITE_DONE in rc, which the caller would take for a failure.
    rc = SQLITE_OK;
    if (columns.empty()) {
        std::string other;
        rc = QueryText(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                       other);
        if (rc != SQLITE_OK) return "cannot read its tables";
        return other.empty() ? "" : "wrong schema: it has no prefs table";
    }
    const bool expected = columns.size() == 2 && columns[0] == "key" && columns[1] == "value" && keyIsPrimary;
    return expected ? "" : "wrong schema: the prefs table is not (key TEXT PRIMARY KEY, value)";
}

// Opens `file` and checks that it is a healthy database of ours, creating the table in a
// new one. Damage (not a database, failed integrity check, foreign schema) is told apart
// from trouble with the folder itself, which must never cost the player their save.
Checked OpenChecked(const fs::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The message is read before the handle is closed, since it lives in the handle. SQLite
    // usually hands out a handle even when opening fails, so it has to be closed on that path as
    // well.
    auto fail = [&](int code, const std::string& what) {
        Checked result;
        result.health = IsDamage(code) ? Health::Damaged : Health::Unusable;
        result.problem = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return result;
    };
    if (rc != SQLITE_OK) return fail(rc, "cannot open it");
    // Opening does not yet read the content, so a file that is no database gets past it and is
    // found out by the integrity check below, as SQLITE_NOTADB.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Checks first: switching the journal mode writes to the file, and a damaged file is
    // set aside as it was found.
    std::string text;
    // The argument 1 stops the check at the first problem. A healthy file gives the single row
    // "ok"; a damaged one may give a description instead while the query itself succeeds, so both
    // the code and the text are tested.
    if ((rc = QueryText(db, "PRAGMA integrity_check(1)", text)) != SQLITE_OK)
        return fail(rc, "cannot read it");
    if (text != "ok") {
        Checked result{Health::Damaged, "integrity check failed: " + text};
        sqlite3_close_v2(db);
        return result;
    }
    const std::string schema = SchemaProblem(db, rc);
    if (rc != SQLITE_OK) return fail(rc, schema);
    if (!schema.empty()) {
        Checked result{Health::Damaged, schema};
        sqlite3_close_v2(db);
        return result;
    }
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return fail(rc, "cannot set it up");
    if (text != "wal") return fail(SQLITE_ERROR, "cannot switch it to a write-ahead log");
    // With a write-ahead log, NORMAL syncs at checkpoints rather than at each commit. A power cut
    // may lose the latest commits but does not corrupt the database, and single writes stay cheap.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc, "cannot set it up");
    // The value column has no declared type, so SQLite stores each value with the type it was
    // bound with. The getters depend on this to tell integers, floats and text apart.
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot create its table");
    return {Health::Good, "", db};
}

// Local time in a form that sorts by date and is fit for a file name, such as 20250102-030405.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the whole name and keeps the extension, because SQLite finds its log files by adding
// -wal and -shm to the full database name.
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

// Renames `file` and its log files to "<file>.damaged-<time>", never over an earlier one.
bool SetAside(const fs::path& file, fs::path& movedTo, std::string& error) {
    const std::string stamp = ".damaged-" + Timestamp();
    movedTo = WithSuffix(file, stamp);
    std::error_code ec;
    // Two recoveries in the same second would get the same name, so the second one ends in -2, the
    // next in -3, and so on.
    for (int n = 2; fs::exists(movedTo, ec); ++n) movedTo = WithSuffix(file, stamp + "-" + std::to_string(n));
    fs::rename(file, movedTo, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A log left beside a damaged file belongs to it; applied to another database it would
    // ruin that one too.
    for (const char* part : {"-wal", "-shm"}) {
        const fs::path log = WithSuffix(file, part);
        if (fs::exists(log, ec)) fs::rename(log, WithSuffix(movedTo, part), ec);
    }
    return true;
}

// Copies the open database to `good` through a temporary file, so a crash mid-copy never
// leaves a half-written good copy.
bool WriteGoodCopy(sqlite3* source, const fs::path& good) {
    const fs::path temporary = WithSuffix(good, ".tmp");
    std::error_code ec;
    // A leftover from an interrupted copy would otherwise be opened as the target.
    fs::remove(temporary, ec);
    sqlite3* copy = nullptr;
    bool done = false;
    if (sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            // A step of -1 copies all the pages in one call, so there is no loop to resume. If a
            // lock gets in the way the copy simply counts as failed.
            done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            // The finish call stands first in the condition so that it runs even after a failed
            // step; it releases the backup, and the target must not be closed before that.
            done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
        }
    }
    sqlite3_close_v2(copy);
    // The rename comes after the close, when the copy is complete, and replaces the old good copy
    // in one move. Until then the old one is untouched.
    if (done) fs::rename(temporary, good, ec);
    if (!done || ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Takes the pointer by reference and clears it, so a second call is harmless: finalizing null does
// nothing.
void Finalize(sqlite3_stmt*& statement) {
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Resets a prepared statement when the call that used it ends.
class Using {
  public:
    explicit Using(sqlite3_stmt* statement) : statement_(statement) {}
    // A statement left on a row keeps its read transaction open, which would hold back
    // checkpoints. SQLite also refuses new bindings on a statement that has been stepped and not
    // reset.
    ~Using() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Using(const Using&) = delete;
    Using& operator=(const Using&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// SQLite takes the length as an int, so longer text is refused rather than cut. SQLITE_TRANSIENT
// makes SQLite copy the bytes, so the view need not outlive the call.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

}  // namespace

// Owns the database handle, the statements and the lock. Open fills it step by step, so the
// destructor must cope with one that is only partly set up, as when the lock is refused and db is
// still null.
struct KeyValueStore::Impl {
    fs::path folder;
    fs::path file;
    sqlite3* db = nullptr;
    int lockFd = -1;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::optional<StoreRecovery> recovery;
    bool failing = false;  // the last write failed and was reported
    int unreportedFailures = 0;
    // Counts each call of Failed, so failed deletes, checkpoints, begins and commits are included,
    // as are writes refused after an earlier failure in the same transaction.
    unsigned long long failedWrites = 0;
    bool lastFailureWasFull = false;
    int transactionDepth = 0;  // nested BeginTransaction calls not yet committed
    // A write inside the open transaction failed (SQLite may even have rolled it back, as
    // it can on a full disk or an I/O error): its other writes must not be kept without it,
    // so the rest are refused and the commit rolls back.
    bool transactionLost = false;
    bool simulateFull = false;

    // The order matters: statements go before their database, and the lock goes last, so another
    // process cannot enter the folder while closing may still be working on the log.
    ~Impl() {
        Finalize(get);
        Finalize(set);
        Finalize(remove);
        if (db) sqlite3_close_v2(db);
        if (lockFd >= 0) ::close(lockFd);  // also releases the lock
    }

    // One line for the first failure; later ones are counted until a write works again,
    // so a failing disk does not bury the log.
    bool Failed(std::string_view what, std::string_view key, int simulated = SQLITE_OK) {
        // Must run before the failed statement is reset or another call is made on the database,
        // because it reads the code and message of the most recent call. It returns false so
        // callers can pass the result straight on.
        ++failedWrites;
        const int code = simulated != SQLITE_OK ? simulated : sqlite3_errcode(db);
        lastFailureWasFull = (code & 0xff) == SQLITE_FULL;
        if (transactionDepth > 0) transactionLost = true;
        if (failing) {
            ++unreportedFailures;
            return false;
        }
        failing = true;
        log::Error("Could not {} \"{}\" in {}: {}", what, key, file.string(),
                   simulated != SQLITE_OK ? sqlite3_errstr(simulated) : sqlite3_errmsg(db));
        return false;
    }
    // Ends a run of failures. After one logged error and four silent ones, the next success logs
    // that 4 more writes had failed, and the next failure is logged in full again.
    bool Succeeded() {
        if (failing) {
            log::Info("Saving works again in {} ({} more writes had failed)", file.string(),
                      unreportedFailures);
            failing = false;
            unreportedFailures = 0;
        }
        return true;
    }

    // Steps the prepared `get` for `key`; true with the row loaded when the key exists.
    bool Find(std::string_view key) {
        // Does not reset the statement, since the caller still has to read the row. Each caller
        // therefore creates a Using for it first, and the row's data is valid until that goes out
        // of scope.
        if (!BindText(get, 1, key)) return false;
        const int rc = sqlite3_step(get);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE)
            log::Error("Could not read \"{}\" from {}: {}", key, file.string(), sqlite3_errmsg(db));
        return false;
    }

    bool Write(std::string_view key, const std::function<bool(sqlite3_stmt*)>& bindValue) {
        // Declared first so that it is destroyed last: Failed reads the error before the reset,
        // and the statement is ready again whichever way the method returns.
        Using use(set);
        if (simulateFull) return Failed("save", key, SQLITE_FULL);
        // If SQLite has already rolled the transaction back, the connection commits each statement
        // by itself, and this write would be kept without the ones before it.
        if (transactionLost) return Failed("save", key);
        if (!BindText(set, 1, key) || !bindValue(set) || sqlite3_step(set) != SQLITE_DONE)
            return Failed("save", key);
        return Succeeded();
    }
};

namespace {

// Takes the folder's lock file; an empty result means the lock is ours.
std::string LockFolder(const fs::path& folder, int& fd) {
    // The lock belongs to this open descriptor, so even a second store in the same process is
    // refused for the same folder. It ends when the descriptor is closed, including when the
    // process dies, so a lock file left behind blocks nobody.
    const fs::path lockPath = folder / KeyValueStore::kLockName;
    fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write in the data folder " + folder.string() + ": " + std::strerror(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept now because the read and close below may overwrite errno.
        const int error = errno;
        char pid[32] = {};
        // Reads the holder's process id for the message. Reading works without the lock, as flock
        // is advisory; an empty or unreadable file just leaves the id out.
        const ssize_t read = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        fd = -1;
        if (error != EWOULDBLOCK)
            return "cannot lock the data folder " + folder.string() + ": " + std::strerror(error);
        std::string holder = read > 0 ? std::string(pid, static_cast<size_t>(read)) : "";
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        return "another copy of the game is already using the data folder " + folder.string() +
               (holder.empty() ? "" : " (process " + holder + ")") +
               "; close it first, or give this one another --data-dir";
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or a shorter id would leave digits of a longer one behind it: 99 written over
    // 12345 would read as 99, a line break, and 45.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock itself holds; the process id is only there for the message above.
    }
    return {};
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& dataDir, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::unique_ptr<KeyValueStore> {
        log::Error("Cannot open the save data: {}", why);
        if (error) *error = why;
        return nullptr;
    };
    if (dataDir.empty()) return refuse("no data folder was given");
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (!fs::is_directory(dataDir, ec))
        return refuse("the data folder " + dataDir.string() + " is not a folder that can be created or used" +
                      (ec ? " (" + ec.message() + ")" : ""));

    auto impl = std::make_unique<Impl>();
    impl->folder = dataDir;
    impl->file = dataDir / kFileName;
    // The lock comes before any look at the database, because the recovery below moves and
    // replaces files that another running copy could be using. When a later step refuses,
    // destroying impl gives the lock back.
    if (std::string why = LockFolder(dataDir, impl->lockFd); !why.empty()) return refuse(why);

    const fs::path good = dataDir / kGoodCopyName;
    Checked checked = OpenChecked(impl->file);
    if (checked.health == Health::Damaged) {
        // Saves the first diagnosis, since checked is overwritten by the attempts that follow and
        // the messages at the end still need it.
        StoreRecovery recovery{checked.problem};
        std::string why;
        if (!SetAside(impl->file, recovery.setAsideAs, why))
            return refuse("the save file " + impl->file.string() + " is damaged (" + checked.problem +
                          ") and cannot be moved aside: " + why);
        if (fs::exists(good, ec)) {
            // A failed copy is trouble with the folder, not damage: the good copy stays put.
            fs::copy_file(good, impl->file, ec);
            checked = ec ? Checked{Health::Unusable, "the good copy cannot be copied: " + ec.message()}
                         : OpenChecked(impl->file);
            recovery.restoredGoodCopy = checked.health == Health::Good;
            // The good copy is damaged as well. The copy just made of it is removed, the good copy
            // itself is set aside, and opening the now missing file creates an empty database.
            if (checked.health == Health::Damaged) {
                fs::path goodAside;
                fs::remove(impl->file, ec);
                SetAside(good, goodAside, why);
                checked = OpenChecked(impl->file);
            }
        } else {
            checked = OpenChecked(impl->file);
        }
        if (checked.health != Health::Good)
            return refuse("the save file " + impl->file.string() + " was damaged (" + recovery.problem +
                          ") and moved to " + recovery.setAsideAs.string() +
                          ", and no new one can be made: " + checked.problem);
        log::Error("The save file {} was damaged ({}); it was moved to {} and {}", impl->file.string(),
                   recovery.problem, recovery.setAsideAs.string(),
                   recovery.restoredGoodCopy ? "the last good copy is in use" : "the game starts afresh");
        impl->recovery = std::move(recovery);
    }
    if (checked.health != Health::Good)
        return refuse("the save file " + impl->file.string() + " cannot be used: " + checked.problem);
    // From here impl owns the handle, so a refusal while preparing the statements still closes it.
    impl->db = checked.db;

    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"SELECT value FROM prefs WHERE key = ?1", &impl->get},
        {"INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &impl->set},
        {"DELETE FROM prefs WHERE key = ?1", &impl->remove}};
    for (const auto& [sql, target] : statements)
        if (sqlite3_prepare_v3(impl->db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr) != SQLITE_OK)
            return refuse("the save file " + impl->file.string() +
                          " cannot be used: " + sqlite3_errmsg(impl->db));

    // The database has just passed its checks, so it may replace the good copy. A failure here
    // costs only the fresher backup and does not stop the game from opening.
    if (!WriteGoodCopy(impl->db, good)) log::Warn("Could not refresh the good copy {}", good.string());
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

KeyValueStore::~KeyValueStore() {
    // Done first, so that PlayerPrefs is not left pointing at a store that is going away.
    if (PlayerPrefs::store() == this) PlayerPrefs::Install(nullptr);
    if (impl_->transactionDepth > 0) {
        // Commits whatever nesting is left in one go: at depth 3 a plain commit would only count
        // down to 2. A transaction with a failed write is still rolled back.
        impl_->transactionDepth = 1;
        CommitTransaction();
    }
    Save();
    std::string check;
    // Without this check, damage that arose while the game ran would be copied over the last good
    // version. quick_check skips comparing indexes with their tables, which makes it faster than
    // the check on opening.
    if (QueryText(impl_->db, "PRAGMA quick_check(1)", check) == SQLITE_OK && check == "ok")
        WriteGoodCopy(impl_->db, impl_->folder / kGoodCopyName);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    Using use(impl_->get);
    // A value stored as a float or as text gives the fallback instead of being converted.
    if (!impl_->Find(key) || sqlite3_column_type(impl_->get, 0) != SQLITE_INTEGER) return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(impl_->get, 0);
    // The column holds 64 bits, so a stored 3000000000 comes back as 2147483647 rather than
    // wrapping to a negative number.
    return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    Using use(impl_->get);
    if (!impl_->Find(key)) return fallback;
    const int type = sqlite3_column_type(impl_->get, 0);
    // Integers are accepted too, so a key written as the int 3 reads as 3.0; the reverse, reading
    // a float as an int, gives the fallback.
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return fallback;
    return static_cast<float>(sqlite3_column_double(impl_->get, 0));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    Using use(impl_->get);
    if (!impl_->Find(key) || sqlite3_column_type(impl_->get, 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(impl_->get, 0));
    // Built from the byte count, so text with zero bytes inside comes back whole. The copy is made
    // before the statement is reset, which would invalidate the pointer.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(impl_->get, 0)));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    Using use(impl_->get);
    return impl_->Find(key);
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return impl_->Write(key, [&](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 2, value) == SQLITE_OK; });
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return impl_->Write(key, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value) == SQLITE_OK; });
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return impl_->Write(key, [&](sqlite3_stmt* s) { return BindText(s, 2, value); });
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    Using use(impl_->remove);
    if (impl_->simulateFull) return impl_->Failed("delete", key, SQLITE_FULL);
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
    if (!BindText(impl_->remove, 1, key) || sqlite3_step(impl_->remove) != SQLITE_DONE)
        return impl_->Failed("delete", key);
    return impl_->Succeeded();
}

bool KeyValueStore::DeleteAll() {
    if (sqlite3_exec(impl_->db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return impl_->Failed("delete", "every key");
    return impl_->Succeeded();
}

bool KeyValueStore::Save() {
    // SQLite cannot checkpoint while this connection has a write transaction open, so the request
    // is passed over without counting as a failure.
    if (impl_->transactionDepth > 0) return true;
    if (impl_->simulateFull) return impl_->Failed("checkpoint", kFileName, SQLITE_FULL);
    // PASSIVE moves what it can from the log into the main file without waiting for other readers
    // or writers, so the call does not stall the frame on them.
    const int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) return impl_->Failed("checkpoint", kFileName);
    return impl_->Succeeded();
}

bool KeyValueStore::BeginTransaction() {
    // Only the outermost call talks to SQLite; inner ones just count. Two begins make the depth 2,
    // the first commit brings it to 1 and returns true, and the second brings it to 0 and really
    // commits.
    if (impl_->transactionDepth++ > 0) return true;
    impl_->transactionLost = false;
    // IMMEDIATE takes the write lock now, so a busy database shows up here and not at the first
    // write inside.
    if (sqlite3_exec(impl_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    // Cleared before Failed runs, which would otherwise mark a transaction that never began as
    // lost.
    impl_->transactionDepth = 0;
    return impl_->Failed("begin a transaction in", kFileName);
}

bool KeyValueStore::CommitTransaction() {
    if (impl_->transactionDepth == 0) return false;
    // An inner commit returns true even if a write has already failed; the outermost one gives the
    // real outcome.
    if (--impl_->transactionDepth > 0) return true;
    if (impl_->transactionLost) {
        impl_->transactionLost = false;
        // Autocommit is back on when SQLite has already rolled back by itself, and a second
        // ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(impl_->db))
            sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        // The failed write inside has told what went wrong; the rollback keeps its kind.
        const bool full = impl_->lastFailureWasFull;
        impl_->Failed("commit a transaction in", kFileName);
        impl_->lastFailureWasFull = full;
        return false;
    }
    if (sqlite3_exec(impl_->db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return impl_->Failed("commit a transaction in", kFileName);
    }
    return impl_->Succeeded();
}

bool KeyValueStore::InTransaction() const {
    return impl_->transactionDepth > 0;
}

unsigned long long KeyValueStore::failedWrites() const {
    return impl_->failedWrites;
}

// Describes the latest failure and is not cleared by a later success.
bool KeyValueStore::lastFailureWasFull() const {
    return impl_->lastFailureWasFull;
}

// Makes writes, single deletes and checkpoints fail with SQLITE_FULL before they reach SQLite,
// until it is switched off again.
void KeyValueStore::SimulateFullDisk(bool full) {
    impl_->simulateFull = full;
}

// Turns bytes into whole pages, rounding down, but not below the pages already in use: with
// 4096-byte pages, 1000000 bytes allow 244 pages, or 300 if the file already has 300. Growth
// beyond the cap fails with SQLITE_FULL. The limit belongs to this connection and is not stored in
// the file.
bool KeyValueStore::CapSize(long long bytes) {
    std::string pageSize, pages;
    if (QueryText(impl_->db, "PRAGMA page_size", pageSize) != SQLITE_OK ||
        QueryText(impl_->db, "PRAGMA page_count", pages) != SQLITE_OK)
        return false;
    // At least 1, so that an unreadable page size cannot cause a division by zero below.
    const long long size = std::max(1LL, std::atoll(pageSize.c_str()));
    // SQLite's own ceiling stands for "no cap".
    const long long cap = bytes <= 0 ? 4294967294LL : std::max(std::atoll(pages.c_str()), bytes / size);
    std::string set;
    return QueryText(impl_->db, ("PRAGMA max_page_count = " + std::to_string(cap)).c_str(), set) == SQLITE_OK;
}

const fs::path& KeyValueStore::path() const {
    return impl_->file;
}

const std::optional<StoreRecovery>& KeyValueStore::recovery() const {
    return impl_->recovery;
}

}  // namespace engine
