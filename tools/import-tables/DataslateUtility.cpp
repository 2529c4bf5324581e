#include "DataslateUtility.h"

#include <fmt/format.h>

#include <fstream>
#include <functional>

#include "ImportError.h"

namespace {
constexpr const char* kStagingSuffix = ".importing";
}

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
    std::filesystem::create_directories(folder, error);
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream << file.text;
    stream.close();
    if (!stream) {
        std::filesystem::remove(temporary, error);
        throw ImportError(fmt::format("sheet \"{}\": cannot write {}", sheetId, temporary.string()));
    }
    staged[target] = temporary;
}

std::vector<std::filesystem::path> DataslateUtility::Commit() {
    std::vector<std::filesystem::path> written;
    for (auto it = staged.begin(); it != staged.end(); it = staged.erase(it)) {
        std::error_code error;
        std::filesystem::rename(it->second, it->first, error);
        if (error)
            throw ImportError(
                fmt::format("cannot move {} into place: {}", it->first.string(), error.message()));
        written.push_back(it->first);
        ++replaced;
    }
    return written;
}

void DataslateUtility::Discard() {
    for (const auto& [target, temporary] : staged) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
    }
    staged.clear();
}
