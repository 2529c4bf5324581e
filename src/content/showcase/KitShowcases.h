#pragma once
// The test scenes of the reusable kit: the camera rigs ("Rigs"), the game-flow, weighted
// pick and earlier offline reward ("GameFlow"), the UI kit ("UiKit"), the carousel
// ("Carousel") and the milestones with the passive-upgrade panel ("Milestones").
namespace content {

void RegisterKitShowcaseScenes();

}  // namespace content
