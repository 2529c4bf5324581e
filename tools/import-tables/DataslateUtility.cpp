/*
 * Writes assets to staging files and later moves them to their final names as a group. Stage
 * records each final path with its staging file, Commit walks those records in path order, and
 * Discard deletes whatever is still recorded. The destructor calls Discard, so staged files that
 * were not committed do not outlive the object.
 */
#include "DataslateUtility.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "ImportError.h"

namespace {
constexpr const char* kStagingSuffix = ".importing";
constexpr const char* kKeptSuffix = ".previous";
}  // namespace

DataslateUtility::DataslateUtility(std::filesystem::path outFolder) : out(std::move(outFolder)) {}

DataslateUtility::~DataslateUtility() {
    Discard();
}

void DataslateUtility::Stage(const std::string& sheetId, const std::string& subPath,
                             const std::function<AssetFile()>& form) {
    CheckSheetName(sheetId);
    const std::filesystem::path folder = subPath.empty() ? out : out / subPath;
    if (!subPath.empty()) {
        const std::filesystem::path sub(subPath);
        // An absolute path would replace the output folder when joined to it. Any ".." part is
        // refused, even in "a/../b", which would end up inside.
        for (const auto& part : sub)
            if (sub.is_absolute() || part == "..")
                throw ImportError(fmt::format("sheet \"{}\": the folder \"{}\" leaves the output folder",
                                              sheetId, subPath));
    }
    AssetFile file;
    try {
        file = form();
    } catch (const std::exception& failure) {
        throw ImportError(
            fmt::format("sheet \"{}\": the asset cannot be written: {}", sheetId, failure.what()));
    }
    const std::filesystem::path target = folder / (sheetId + file.extension);
    const std::filesystem::path temporary = folder / (sheetId + file.extension + kStagingSuffix);
    std::error_code error;
    // The error is not looked at here: without the folder the stream cannot open, and the check
    // after close reports it.
    std::filesystem::create_directories(folder, error);
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream << file.text;
    // Closing flushes the buffered text, so the check that follows also catches a write that fails
    // only at the end, as on a full disk.
    stream.close();
    if (!stream) {
        std::filesystem::remove(temporary, error);
        throw ImportError(fmt::format("sheet \"{}\": cannot write {}", sheetId, temporary.string()));
    }
    staged[target] = temporary;
}

std::vector<std::filesystem::path> DataslateUtility::Commit() {
    namespace fs = std::filesystem;
    // Something other than a table where a table goes stops the commit before any move.
    for (const auto& [target, temporary] : staged) {
        std::error_code error;
        // Looks at a symbolic link itself, not at what it points to, so a link in the target's
        // place stops the commit too. A missing target passes.
        const fs::file_status status = fs::symlink_status(target, error);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            // Discarding empties `staged`, which holds `target`: name it first.
            const std::string name = target.string();
            Discard();
            throw ImportError(fmt::format("cannot move {} into place: it is not a file", name));
        }
    }
    // Each old table is kept beside the new one until every table is in, so that a failed
    // move can put back the ones before it; the table's own name never goes missing.
    struct Moved {
        fs::path target, kept;
        bool hadOld;
    };
    std::vector<Moved> moved;
    auto keptPath = [](const fs::path& target) { return fs::path(target.string() + kKeptSuffix); };
    // Undoes the moves from last to first. A table that had no predecessor is deleted, and one
    // that cannot be restored is counted while the rest are still tried.
    auto putBack = [&] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::error_code error;
            if (it->hadOld)
                fs::rename(it->kept, it->target, error);
            else
                fs::remove(it->target, error);
            if (error) ++unrestored;
        }
    };
    for (const auto& [target, temporary] : staged) {
        std::error_code error, ignored;
        const fs::path kept = keptPath(target);
        const bool hadOld = fs::exists(target, ignored);
        if (hadOld) {
            // A kept file left from before must go first, as a hard link cannot be made over an
            // existing name. The link leaves the target in place; a copy is the fallback where
            // linking fails.
            fs::remove(kept, ignored);
            fs::create_hard_link(target, kept, error);
            if (error) {
                error.clear();
                fs::copy_file(target, kept, fs::copy_options::overwrite_existing, error);
            }
        }
        // Runs only once the old table is kept. The rename gives the target's name to the new
        // file, while the kept name still leads to the old contents.
        if (!error) fs::rename(temporary, target, error);
        if (error) {
            const std::string why = error.message();
            if (hadOld) fs::remove(kept, ignored);     // `target` is still the old table
            const std::string name = target.string();  // `target` lives in `staged`
            putBack();
            // Staging files that were already moved are gone by now; removing a missing file is
            // not an error.
            Discard();
            throw ImportError(fmt::format("cannot move {} into place: {}", name, why));
        }
        // Recorded only after its rename worked, so putBack touches just the tables that were
        // replaced.
        moved.push_back({target, kept, hadOld});
    }
    std::vector<fs::path> written;
    // Every table is in place here, so a kept file that cannot be deleted does not fail the
    // commit.
    for (const Moved& table : moved) {
        std::error_code error;
        if (table.hadOld) fs::remove(table.kept, error);
        written.push_back(table.target);
    }
    staged.clear();
    return written;
}

void DataslateUtility::Discard() {
    for (const auto& [target, temporary] : staged) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
    }
    staged.clear();
}
