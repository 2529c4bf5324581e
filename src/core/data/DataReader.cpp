#include "core/data/DataReader.h"

#include "engine/assets/Assets.h"

namespace DataLoader::Runtime {
namespace {
TableSource& Source() {
    static TableSource source;
    return source;
}
}  // namespace

void SetTableSource(TableSource source) {
    Source() = std::move(source);
}

std::string ReadTable(const std::string& path) {
    // The shipped assets, unless a test handed in its own tables.
    std::optional<std::string> text = Source() ? Source()(path) : engine::Assets::ReadText(path);
    if (!text) throw TableError(path, -1, 0, "the table is missing");
    return *text;
}

void LoadAsset(const std::string& path, RowContainerData& data) {
    data = RowContainerData::Parse(path, ReadTable("Data/" + path + ".csv"));
}

}  // namespace DataLoader::Runtime
