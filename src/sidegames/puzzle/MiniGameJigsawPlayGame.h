#pragma once
// The jigsaw board of a collection: the card, nine slot markers, the pieces the player
// owns (on the board where placed, in the tray where not) and one tray placeholder per
// locked piece. It is built one cell per frame. A piece dropped within 100 units of its
// own slot on both axes snaps in; the board then reports both arrays through
// `updateDataAction`, and when all nine lie in place it shows the finished card and calls
// `completedAction`, also when the board was already complete as it loaded.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "sidegames/puzzle/MiniGameJigsawConfig.h"
#include "sidegames/puzzle/MiniGameJigsawPlayGameItem.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MiniGameJigsawVFX;

namespace MiniGameJigsaw::Scripts {

class MiniGameJigsawPlayGame : public engine::Component {
  public:
    using UpdateDataAction = std::function<void(const std::vector<int>&, const std::vector<int>&)>;
    static constexpr float kSnapDistance = 100;  // board units, on each axis
    static constexpr float kTrayScale = 0.7f;
    static constexpr float kPunchSeconds = 2;
    static constexpr float kCustomerEffectDelay = 4;  // real time

    engine::Ref<engine::GameObject> layerAddMask;
    engine::Ref<engine::GameObject> layerAddItem;
    engine::Ref<engine::GameObject> layerAddNoBoard;
    engine::Ref<engine::Image> bgView;
    const engine::Blueprint* itemBlueprint = nullptr;
    const engine::Blueprint* itemBlueprintMask = nullptr;
    const engine::Blueprint* itemBlueprintHide = nullptr;
    engine::Ref<MiniGameJigsawVFX> jigsawVFX;
    engine::Ref<engine::Text> captureText;
    engine::Ref<engine::GameObject> tutorialDragPiece;
    static constexpr std::array<std::array<int, 2>, 4> localCheck{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    int xImage = MiniGameJigsawConfig::Columns;
    int yImage = MiniGameJigsawConfig::Rows;
    engine::SpritePtr mBaseSpriteOpaque;
    CardPixels mBasePixels;
    int idx = 1;
    int idxMask = 1;
    std::vector<int> _boardsPlayer;
    std::vector<int> _listItemPlayer;
    std::array<std::array<engine::Ref<MiniGameJigsawPlayGameItem>, 3>, 3> listItem{};
    std::array<std::array<engine::Ref<MiniGameJigsawPlayGameItemMask>, 3>, 3> listItemMask{};
    std::vector<engine::Ref<engine::GameObject>> listNoBoard;
    UpdateDataAction updateDataAction;
    std::function<void()> completedAction;
    std::string collectionId;

    void BeginLoadGame(const std::string& id, const std::vector<int>& boardsPlayer,
                       const std::vector<int>& listItemPlayer, UpdateDataAction updateData,
                       std::function<void()> completed);
    // An in-place uniform shuffle.
    static void ShuffleList(std::vector<engine::Ref<engine::GameObject>>& list);

    engine::SpritePtr LoadBaseTextureBg(const std::string& id);
    // Where the slot of cell (i, j) lies in the board's layers.
    static engine::Vec3 SlotPosition(int i, int j);
    static float TrayPosition(size_t entry);
    static float TrayWidth(size_t entries);
    // True when the piece lies within the snap distance of its own slot.
    bool SnapTest(const MiniGameJigsawPlayGameItem& piece) const;
    bool IsComplete() const;
    bool IsBuilt() const { return built_; }

  private:
    engine::Routine LoadCard();
    engine::Routine LoadSlots();
    engine::Routine LoadPieces();
    void CreateItem(int i, int j, bool placed, int k);
    void OnBeginMove(MiniGameJigsawPlayGameItem& piece);
    void OnMove(MiniGameJigsawPlayGameItem& piece);
    void OnEndMove(MiniGameJigsawPlayGameItem& piece);
    void PlacePiece(MiniGameJigsawPlayGameItem& piece);
    void LayOutTray();
    void ShowPuzzleCompletedEffect();
    static void DestroyChildren(engine::GameObject* parent);
    void TutorialHint();
    bool built_ = false;
};

}  // namespace MiniGameJigsaw::Scripts
