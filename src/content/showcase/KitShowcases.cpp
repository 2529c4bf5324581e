/*
 * Registers the five kit test scenes by calling each one's own register function, so a new kit
 * scene takes an include and a call here.
 */
#include "content/showcase/KitShowcases.h"

#include "content/showcase/CarouselShowcase.h"
#include "content/showcase/GameFlowShowcase.h"
#include "content/showcase/MilestoneShowcase.h"
#include "content/showcase/RigShowcase.h"
#include "content/showcase/UiKitShowcase.h"

namespace content {

void RegisterKitShowcaseScenes() {
    RegisterRigShowcaseScene();
    RegisterGameFlowShowcaseScene();
    RegisterUiKitShowcaseScene();
    RegisterCarouselShowcaseScene();
    RegisterMilestoneShowcaseScene();
}

}  // namespace content
