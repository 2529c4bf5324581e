#pragma once
// A test scene for the reusable UI kit. "GuideMe" walks the guide through the five tabs
// (the hand shows each point; any press moves on; the key E starts the same route).
// The recruit list is the kit's shop: "Hire..." buttons hand a recruit to the shop's
// callback and hold every button back for a moment; the locked recruits show their level.
// "SendMail" adds a letter and the mail button's dot shows within a second (it checks
// every second, also while hidden); "Mail" is a plain kit button that reads the letters.
// "Badges" shows and hides a row of badges that pop in when shown.
// Start it with `--scene UiKit`.
namespace content {

inline constexpr const char* kUiKitShowcaseScene = "UiKit";
void RegisterUiKitShowcaseScene();

}  // namespace content
