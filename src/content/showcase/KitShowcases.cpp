#include "content/showcase/KitShowcases.h"

#include "content/showcase/GameFlowShowcase.h"
#include "content/showcase/RigShowcase.h"

namespace content {

void RegisterKitShowcaseScenes() {
    RegisterRigShowcaseScene();
    RegisterGameFlowShowcaseScene();
}

}  // namespace content
