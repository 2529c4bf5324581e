#pragma once
// A contact sheet of the props: renders every prop, every interior look in a furnished
// room, and each effect at a few moments, headless, to PNG files in a folder. Everything
// is seen the way the game shows it, from above at about 55 degrees, in the afternoon sun,
// on a lawn so that no picture shows the void.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct GalleryResult {
    std::vector<std::string> written;  // paths of the PNG files
    std::string error;                 // why nothing could be drawn, when nothing was
    int64_t innTriangles = 0;          // drawn in the picture of the inn, shadow pass included
    int64_t innModelTriangles = 0;     // of every model shown in it, in view or not
};

// Writes the pictures into `folder` (made when missing) at `width` x `height` pixels.
GalleryResult WritePropsGallery(const std::string& folder, int width = 540, int height = 720);

}  // namespace content
