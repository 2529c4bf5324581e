#pragma once
// Contact sheets of everything the content makes: every model and clip of the cast, every
// prop, room look and effect, written as PNG files into a folder.
#include <string>
#include <vector>

namespace content {

// The files written; empty (with a logged reason) when nothing could be drawn.
std::vector<std::string> WriteGallery(const std::string& folder);

}  // namespace content
