#pragma once
// Contact sheets of the cast, for looking at: every model in its groups, a group seen
// from the game's camera (from above at 55 degrees, 20 m away), and for every clip a
// strip of frames across it. Makes its own world and headless device, so call it while
// no other world runs.
#include <string>
#include <vector>

namespace content {

// Writes the sheets as PNG files into `folder` (made if missing) and returns their paths;
// empty, with a logged error, when no device can be made.
std::vector<std::string> WriteCastGallery(const std::string& folder);

}  // namespace content
