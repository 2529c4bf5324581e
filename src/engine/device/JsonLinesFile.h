#pragma once
// An append-only file of JSON lines, capped in size: when a line would take the file past
// its cap, the file is renamed "<stem>.1<extension>" (replacing the older one) and a new
// file starts, so the pair never holds much more than twice the cap. Each line is written
// and closed at once, so a killed program loses none.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class JsonLinesFile {
  public:
    static constexpr size_t kDefaultMaxBytes = 4u << 20;

    explicit JsonLinesFile(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);

    // Appends one line (given without its newline). False when it could not be written;
    // that is logged once until writing works again.
    bool Append(std::string_view line);

    const std::filesystem::path& path() const { return file_; }
    std::filesystem::path RotatedPath() const;

  private:
    std::filesystem::path file_;
    size_t maxBytes_;
    size_t size_ = 0;
    bool sized_ = false;
    bool failing_ = false;
};

}  // namespace engine
