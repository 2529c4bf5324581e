#pragma once
// One jigsaw piece on the board or in the tray: its cell, its index into the collection's
// arrays, and its picture, cut from the card by its cell's frame mask. It hears the drag
// of a finger while `canMove` is set and passes begin, move and end to the board.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace MiniGameJigsaw::Scripts {

class MiniGameJigsawPlayGameItem : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
  public:
    using PieceEvent = std::function<void(MiniGameJigsawPlayGameItem&)>;
    // Board units a card pixel spans: slots lie SpaceX apart, a cell is SpaceX / 2 pixels.
    static constexpr float kUnitsPerPixel = 2;

    int _vx = 0;
    int _vy = 0;
    int _idxInArray = 0;
    std::vector<PixelPoint> mStack;
    bool _isBoard = false;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Canvas> canvas;
    bool canMove = false;
    PieceEvent MoveItem;
    PieceEvent EndMoveItem;
    PieceEvent BeginMoveItem;
    const CardPixels* allPixel = nullptr;  // the board's, shared by all pieces
    int baseWidth = 0;

    void Awake() override;
    int GetVx() const { return _vx; }
    int GetVy() const { return _vy; }
    int GetIdxInArray() const { return _idxInArray; }
    void SetIdxInArray(int index) { _idxInArray = index; }
    void SetBoard(bool onBoard) { _isBoard = onBoard; }
    bool IsBoard() const { return _isBoard; }
    void UpdateMove(bool move) {
        if (!_isBoard) canMove = move;
    }
    // Keeps the cell and the card and starts cutting the picture.
    void LoadData(int vx, int vy, const std::string& filename, const CardPixels* pixels, int width);
    // The picture of the mask at `filename` cut from the card; null when the mask is missing.
    engine::SpritePtr LoadBaseTexture(const std::string& filename);
    engine::Color32 GetPixel(int x, int y) const;
    bool HasPicture() const;

    void OnPointerDown(engine::PointerEventData& data) override {}
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

  private:
    engine::Routine LoadImage(std::string filename);
    bool dragging_ = false;
};

// A slot marker: where the piece of its cell belongs. Shows its cell's frame mask.
class MiniGameJigsawPlayGameItemMask : public engine::Component {
  public:
    int vx = 0;
    int vy = 0;
    engine::Ref<engine::Image> img;

    void LoadData(int i, int j, const std::string& filename);
    static engine::SpritePtr LoadBaseTexture(const std::string& filename);

  private:
    engine::Routine LoadImage(std::string filename);
};

}  // namespace MiniGameJigsaw::Scripts
