#pragma once
// A look at the whole theme: pages that show every widget and icon, drawn headless by the
// engine's renderer at 540 x 960 (9:16), 540 x 1200 (9:20) and 768 x 1024 (3:4) and written
// as "<page>-<width>x<height>.png" into a folder, for a person to look at.
#include <string>
#include <vector>

namespace content {

// The files written, in order; empty when no headless device can be made or a file cannot
// be written (`error` then says why). Needs a process with no world running.
std::vector<std::string> WriteThemeGallery(const std::string& folder, std::string* error = nullptr);

}  // namespace content
