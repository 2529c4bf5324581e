#include "core/data/DataReader.h"

namespace DataLoader::Runtime {
namespace {
TableSource& Source() {
    static TableSource source;
    return source;
}
}  // namespace

void SetTableSource(TableSource source) { Source() = std::move(source); }

std::string ReadTable(const std::string& path) {
    std::optional<std::string> text = Source() ? Source()(path) : std::nullopt;
    if (!text) throw TableError(path, -1, 0, "the table is missing");
    return *text;
}

void LoadAsset(const std::string& path, RowContainerData& data) {
    data = RowContainerData::Parse(path, ReadTable("Data/" + path + ".csv"));
}

}  // namespace DataLoader::Runtime
