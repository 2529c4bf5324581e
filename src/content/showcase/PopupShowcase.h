#pragma once
// A test scene for the popup framework and the rewarded ads: buttons open dialogs that
// queue and close by touch, show a toast, and watch the stand-in ad for a reward.
// Start it with `--scene Popups`.
namespace content {

inline constexpr const char* kPopupShowcaseScene = "Popups";
void RegisterPopupShowcaseScene();

}  // namespace content
