/*
 * Appends lines to a file and renames it aside when the next line would pass the cap. A running
 * byte count spares asking the disk except on the first append and after a failed write.
 */
#include "engine/device/JsonLinesFile.h"

#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(fs::path file, size_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

fs::path JsonLinesFile::RotatedPath() const {
    fs::path rotated = file_;
    rotated.replace_filename(file_.stem().string() + ".1" + file_.extension().string());
    return rotated;
}

bool JsonLinesFile::Append(std::string_view line) {
    std::error_code ec;
    if (!sized_) {
        const auto size = fs::file_size(file_, ec);
        size_ = ec ? 0 : static_cast<size_t>(size);
        sized_ = true;
    }
    const size_t bytes = line.size() + 1;
    // A line longer than the cap still goes into an empty file. With a cap of 100 and 90 bytes
    // held, a 10-byte line counts as 11 and rotates.
    if (size_ > 0 && size_ + bytes > maxBytes_) {
        fs::rename(file_, RotatedPath(), ec);
        size_ = 0;
    }
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    out.close();
    // Tested after close, because buffered bytes may fail only when flushed.
    if (!out) {
        if (!failing_) log::Error("Could not write to {}", file_.string());
        failing_ = true;
        sized_ = false;  // measure again once it works
        return false;
    }
    failing_ = false;
    size_ += bytes;
    return true;
}

}  // namespace engine
