/*
 * Opens real SQLite stores in a temporary folder and checks what they keep across closing, damage,
 * a killed process, a locked database and a full disk. A folder admits one open store at a time,
 * so a test closes its store, by scope or reset, before opening the next. Two tests fork a child
 * that writes and is then killed, with a pipe telling the parent when the writes are done. The
 * PlayerPrefs tests put a store behind the static interface and check that both see the same
 * values.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer; afterwards
        // the string holds the name of the folder it made.
        std::string pattern = (fs::temp_directory_path() / "sunvale-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // May return null after recording the failure, so callers assert the result before using it.
    // It cannot assert by itself, because gtest's ASSERT macros need a function that returns void.
    std::unique_ptr<KeyValueStore> OpenStore() {
        std::string error;
        auto store = KeyValueStore::Open(folder, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    fs::path File() const { return folder / KeyValueStore::kFileName; }
    // SQLite keeps its write-ahead log and shared memory beside the database under the endings
    // -wal and -shm. Leaving them out makes one damaged store count as one file.
    std::vector<fs::path> SetAsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("save.db.damaged-") &&
                !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
                found.push_back(entry.path());
        return found;
    }

    fs::path folder;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// With a negative offset the file is created or emptied and then written whole. Otherwise the
// bytes are patched in at that offset and the rest stays; in that mode the file must already
// exist, since opening for reading and writing creates nothing.
void WriteFile(const fs::path& path, const std::string& bytes, std::streamoff at = -1) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out |
                               (at < 0 ? std::ios::trunc : std::ios::openmode{}));
    if (at >= 0) out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(KeyValueStoreTest, ValuesRoundTripAndPersistAcrossOpens) {
    // The quote would end a string literal in a statement glued together from text, so this key
    // only works if it is passed as data.
    const std::string awkwardKey = "a'); DROP TABLE prefs; --";
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->HasKey("money")) << "a fresh store is empty";
        EXPECT_EQ(store->GetInt("money", 80), 80);
        EXPECT_TRUE(store->SetInt("money", 120));
        EXPECT_TRUE(store->SetFloat("volume", 0.25f));
        EXPECT_TRUE(store->SetString("PlayerLevel", R"({"level":3,"name":"Inn"})"));
        // The length is given because construction from a plain pointer would stop at the NUL,
        // after 3 of the 10 characters.
        EXPECT_TRUE(store->SetString(awkwardKey, std::string("nul\0inside", 10)));
        EXPECT_TRUE(store->SetInt("money", 95)) << "a second write replaces the first";
        EXPECT_TRUE(store->SetInt("gone", 1));
        EXPECT_TRUE(store->DeleteKey("gone"));
    }
    // The first store closed with its block, so these values come from disk and not from its
    // memory.
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("money"), 95);
    EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("PlayerLevel"), R"({"level":3,"name":"Inn"})");
    EXPECT_EQ(store->GetString(awkwardKey), std::string("nul\0inside", 10));
    EXPECT_FALSE(store->HasKey("gone"));
    // Another kind of value than asked for reads as the fallback.
    EXPECT_EQ(store->GetInt("PlayerLevel", -1), -1);
    EXPECT_EQ(store->GetString("money", "none"), "none");
    EXPECT_FLOAT_EQ(store->GetFloat("money"), 95.0f) << "an integer reads as a float";
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("money"));
}

// Both opens come from the same process, so the lock has to refuse its own process too, and the
// holder named in the error is this test's pid.
TEST_F(KeyValueStoreTest, SecondOpenOfTheSameFolderIsRefused) {
    auto first = OpenStore();
    ASSERT_TRUE(first);
    std::string error;
    EXPECT_EQ(KeyValueStore::Open(folder, &error), nullptr);
    EXPECT_NE(error.find("already using the data folder"), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(getpid())), std::string::npos) << "names the holder: " << error;
    first.reset();
    EXPECT_TRUE(KeyValueStore::Open(folder)) << "the folder is free once the first store closes";
}

TEST_F(KeyValueStoreTest, FailedWriteIsReportedOnceAndNotTakenForSuccess) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("money", 10));

    // Another connection holds the write lock, so our writes cannot commit.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const uint64_t errorsBefore = log::ErrorCount();
    EXPECT_FALSE(store->SetInt("money", 20));
    EXPECT_FALSE(store->SetString("name", "x"));
    EXPECT_EQ(log::ErrorCount(), errorsBefore + 1) << "one line, not one per failed write";
    // The one logged line names the key of the first failed write; the second failure adds
    // nothing.
    EXPECT_NE(log::RecentErrors().back().find("\"money\""), std::string::npos) << log::RecentErrors().back();
    // This read succeeds while the other connection still holds its transaction.
    EXPECT_EQ(store->GetInt("money"), 10) << "the failed value was not stored";

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The store that failed recovers without being reopened once the lock is released.
    EXPECT_TRUE(store->SetInt("money", 30));
    EXPECT_EQ(store->GetInt("money"), 30);
}

// A plain file in the middle of the path makes the folder impossible to create for any user, root
// included.
TEST_F(KeyValueStoreTest, UnusableFolderIsRefusedWithAReason) {
    WriteFile(folder / "plain-file", "not a folder");
    std::string error;
    EXPECT_EQ(KeyValueStore::Open(folder / "plain-file" / "data", &error), nullptr);
    EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
}

// One way to spoil a closed store. When goodCopy is false the test also deletes the spare copy, so
// nothing is left to restore. The function pointer means that the lambdas in the table cannot
// capture.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
    bool goodCopy;
};

// A store of several pages, so that damage can hit a page other than the header.
void FillStore(KeyValueStore& store) {
    // The value looked for after recovery. The fillers add 200 times 100, or 20,000 characters,
    // more than the 8,192 bytes that CorruptPages overwrites.
    store.SetInt("money", 120);
    for (int i = 0; i < 200; ++i) store.SetString("filler_" + std::to_string(i), std::string(100, 'x'));
}

class DamagedStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<Damage> {};

// Fills and closes a store, spoils its file, then opens it again. Nothing here makes the good copy
// explicitly, so it has to exist by the time the first store has closed.
TEST_P(DamagedStoreTest, IsSetAsideAndTheLastGoodCopyIsUsed) {
    const Damage& damage = GetParam();
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        FillStore(*store);
    }
    if (!damage.goodCopy) fs::remove(folder / KeyValueStore::kGoodCopyName);
    damage.apply(File());
    // Read before the store is opened again, because opening moves the damaged file away.
    const std::string damagedBytes = ReadFile(File());

    auto store = OpenStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->recovery());
    EXPECT_EQ(store->recovery()->restoredGoodCopy, damage.goodCopy);
    // With a good copy the stored 120 returns; without one the store starts empty and the fallback
    // of 80 is read.
    EXPECT_EQ(store->GetInt("money", 80), damage.goodCopy ? 120 : 80);
    EXPECT_TRUE(store->SetInt("money", 5)) << "the store is usable after recovery";

    const auto setAside = SetAsideFiles();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(store->recovery()->setAsideAs, setAside[0]);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary content.
    EXPECT_TRUE(ReadFile(setAside[0]) == damagedBytes) << "the damaged file is kept as it was";
}

// CorruptPages starts at offset 4096 and so leaves SQLite's header at the front of the file
// intact: the file still looks like a database until later pages are read.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const fs::path& file) { WriteFile(file, "these are not the bytes of a database"); }, true},
        Damage{"NotADatabaseNoGoodCopy",
               [](const fs::path& file) { WriteFile(file, "these are not the bytes of a database"); }, false},
        Damage{"CorruptPages", [](const fs::path& file) { WriteFile(file, std::string(8192, '\xff'), 4096); },
               true},
        Damage{"WrongSchema",
               [](const fs::path& file) {
                   // The old file has to go first, or its existing prefs table would make CREATE
                   // TABLE fail. The result is a database that SQLite itself accepts, so the store
                   // must look at the table's columns to reject it.
                   fs::remove(file);
                   sqlite3* db = nullptr;
                   sqlite3_open(file.c_str(), &db);
                   sqlite3_exec(db, "CREATE TABLE prefs(a, b, c)", nullptr, nullptr, nullptr);
                   sqlite3_close(db);
               },
               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, CommittedValueSurvivesAKilledProcess) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // No store is open at this point, since an SQLite connection must not be carried across a
    // fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opens the store directly, because a gtest failure recorded in the child would never
        // reach the parent. The outcome travels as one byte instead.
        auto store = KeyValueStore::Open(folder);
        const char ok =
            store && store->SetInt("money", 4242) && store->SetString("name", "Sunny") ? 'y' : 'n';
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test program.
        if (write(ready[1], &ok, 1) != 1) _exit(2);
        for (;;) pause();  // killed here, with the store still open
    }
    char ok = 0;
    // Blocks until the child has answered, so the kill cannot come before its writes have
    // returned.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its lock with it, before the folder is opened
    // again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);

    auto store = OpenStore();
    ASSERT_TRUE(store) << "the dead process's lock is gone";
    // A killed writer does not count as damage: the values are there without falling back on the
    // good copy.
    EXPECT_FALSE(store->recovery());
    EXPECT_EQ(store->GetInt("money"), 4242);
    EXPECT_EQ(store->GetString("name"), "Sunny");
}

TEST_F(KeyValueStoreTest, PlayerPrefsUsesTheInstalledStoreUntilItCloses) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    // Only a plain pointer is passed and the test keeps ownership. Closing the store also
    // uninstalls it, as the null check after the reset shows.
    PlayerPrefs::Install(store.get());
    EXPECT_TRUE(PlayerPrefs::SetInt("IsOnMusic", 0));
    EXPECT_EQ(store->GetInt("IsOnMusic", 1), 0);
    store.reset();
    EXPECT_EQ(PlayerPrefs::store(), nullptr);
    // The stored value was 0, so a result of 1 is the fallback.
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMusic", 1), 1);
    const uint64_t errorsBefore = log::ErrorCount();
    EXPECT_FALSE(PlayerPrefs::SetInt("IsOnMusic", 1)) << "no store: the write fails";
    EXPECT_EQ(log::ErrorCount(), errorsBefore + 1);
}

// A child process writes two keys in one transaction, commits or not, and is killed.
TEST_F(KeyValueStoreTest, TransactionReachesTheDiskWholeOrNotAtAll) {
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "killed before the commit");
        // SetUp runs once per test and not once per round, so each round empties the folder
        // itself.
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            auto store = OpenStore();
            ASSERT_TRUE(store && store->SetInt("money", 100) && store->SetInt("filled", 0));
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Two begins need two commits. The first commit and the Save leave money at 60 still
            // pending, and filled joins the same transaction. Killed here, the store keeps 100 and
            // 0; after the outer commit below it holds 60 and 40.
            auto store = KeyValueStore::Open(folder);
            bool ok = store && store->BeginTransaction() && store->BeginTransaction() &&
                      store->SetInt("money", 60) && store->CommitTransaction() && store->Save() &&
                      store->SetInt("filled", 40);
            if (commit) ok = ok && store->CommitTransaction() && !store->InTransaction();
            const char answer = ok ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(2);
            for (;;) pause();
        }
        char answer = 0;
        ASSERT_EQ(read(ready[0], &answer, 1), 1);
        ASSERT_EQ(answer, 'y');
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        close(ready[1]);

        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("money"), commit ? 60 : 100) << "an inner commit writes nothing by itself";
        EXPECT_EQ(store->GetInt("filled"), commit ? 40 : 0);
    }
}

TEST_F(KeyValueStoreTest, PlayerPrefsTransactionCommitsWhenItEnds) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    PlayerPrefs::Install(store.get());
    {
        // Begins a transaction when constructed and commits it when the block ends, with no
        // explicit call.
        PlayerPrefs::Transaction transaction;
        EXPECT_TRUE(store->InTransaction());
        EXPECT_TRUE(PlayerPrefs::SetInt("money", 7));
    }
    EXPECT_FALSE(store->InTransaction());
    EXPECT_FALSE(store->CommitTransaction()) << "nothing left to commit";
    // Closed first because the assignment below opens the new store before it would release the
    // old one, and the folder would still be in use.
    store.reset();
    store = OpenStore();
    EXPECT_EQ(store->GetInt("money"), 7);
}

}  // namespace

namespace {

// A full disk, as SQLite meets it: the file may not grow, so writes that need a new page
// fail with SQLITE_FULL. What was stored stays readable, small writes into free room still
// work, a transaction loses all of its writes or none, and room made again ends it.
TEST_F(KeyValueStoreTest, FullDiskFailsWritesWholeAndIsToldApart) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("money", 10));
    ASSERT_TRUE(store->SetString("name", "Inn"));
    EXPECT_EQ(store->failedWrites(), 0u);
    ASSERT_TRUE(store->CapSize(1));
    // 64 KiB cannot fit into the free room of existing pages, so storing it needs the file to
    // grow.
    const std::string big(64 * 1024, 'x');

    EXPECT_FALSE(store->SetString("big", big));
    EXPECT_EQ(store->failedWrites(), 1u);
    EXPECT_TRUE(store->lastFailureWasFull());
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_EQ(store->GetInt("money"), 10);

    // A payment: the small write alone would fit, but its partner does not.
    ASSERT_TRUE(store->BeginTransaction());
    // True means only that the open transaction took the value; the next write fails and this one
    // is lost with it.
    EXPECT_TRUE(store->SetInt("money", 5));
    EXPECT_FALSE(store->SetString("pad", big));
    EXPECT_FALSE(store->SetInt("paid", 5)) << "the rest of a lost transaction is refused";
    // The commit fails and yet ends the transaction, so the caller has nothing to roll back.
    EXPECT_FALSE(store->CommitTransaction());
    EXPECT_FALSE(store->InTransaction());
    EXPECT_EQ(store->GetInt("money"), 10) << "neither half of the payment is kept";
    EXPECT_FALSE(store->HasKey("paid"));

    // The stand-in that fails every write, even one that would fit in place.
    ASSERT_TRUE(store->CapSize(0));
    store->SimulateFullDisk(true);
    // Earlier failures have already been counted, so the check is relative. A refused delete
    // counts as a failed write too.
    const unsigned long long failed = store->failedWrites();
    EXPECT_FALSE(store->SetInt("money", 11));
    EXPECT_FALSE(store->DeleteKey("name"));
    EXPECT_EQ(store->failedWrites(), failed + 2);
    EXPECT_TRUE(store->lastFailureWasFull());
    EXPECT_EQ(store->GetInt("money"), 10);
    store->SimulateFullDisk(false);
    EXPECT_TRUE(store->SetString("big", big));
    EXPECT_EQ(store->GetString("big").size(), big.size());
    store.reset();
    store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("name"), "Inn");
    EXPECT_EQ(store->GetString("big").size(), big.size());
}

}  // namespace
