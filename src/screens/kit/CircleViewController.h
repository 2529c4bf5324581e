#pragma once
// Several carousel rings stacked one above the other, the current one turned by two
// world buttons; its name shows in the title and its outline.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "screens/kit/CircleExpositor.h"
#include "screens/kit/WorldButton.h"

namespace Base::UI {

class CircleViewController : public engine::Component {
  public:
    std::vector<engine::Ref<CircleExpositor>> expositors;
    engine::Ref<engine::Text> expositorsTitle;
    engine::Ref<engine::Text> expositorsTitleOutline;
    engine::Ref<WorldButton> previous;
    engine::Ref<WorldButton> next;
    float expositorDistance = 0;  // world height between rings

    void Start() override;
    void PreviousItem() { Turn(-1); }
    void NextItem() { Turn(1); }
    // Moves to another ring, wrapping round.
    void ChangeExpositor(int offset);
    int GetCurrExpositor() const { return currExpositor; }
    // Arrows or A and D turn the ring, up and down or W and S change rings.
    void GetInput();

  private:
    int currExpositor = 0;
    void Turn(int offset);
    void ShowTitle();
};

// Lays the children of its object out in a row, `paddingX` apart.
class RepositionExpositor : public engine::Component {
  public:
    float paddingX = 10;
    void RepositionExpositorF();
};

}  // namespace Base::UI
