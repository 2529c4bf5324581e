#pragma once
// A look at the whole theme: pages that show every widget and icon, drawn headless by the
// engine's renderer at 540 x 960 (9:16), 540 x 1200 (9:20) and 768 x 1024 (3:4) and written
// as "<page>-<width>x<height>.png" into a folder, for a person to look at. What a machine
// can see is checked as well: nothing past the edges, no text cut off, no widgets on top of
// each other.
#include <string>
#include <vector>

namespace content {

struct ThemeGalleryReport {
    std::vector<std::string> files;  // written, in order
    // "<file>: <element> <what is wrong>" for each drawn element past the screen's edges,
    // text cut off by its rectangle, and widgets laid on top of one another.
    std::vector<std::string> problems;
    std::string error;  // why nothing or not everything was written
};

// Needs a process with no world running. Without a headless device it writes nothing.
ThemeGalleryReport WriteThemeGallery(const std::string& folder);

}  // namespace content
