#pragma once
// The carousel's test scene ("Carousel"): two rings of figures, the guests and the pets,
// one above the other. The arrows in the world turn the ring in view, the buttons move the
// view to the other ring, and a tap on a figure makes it hop. Behind them, sparkles spiral
// into the middle of the bay.
namespace content {

inline constexpr const char* kCarouselShowcaseScene = "Carousel";
void RegisterCarouselShowcaseScene();

}  // namespace content
