/*
 * Gives a piece its picture and turns pointer drags into movement, and gives a slot its uncut
 * frame image. LoadData stores the cell and card pointer before it starts LoadImage, because the
 * cut in LoadBaseTexture reads them. Drag events pass through the dragging_ latch and canMove
 * before they move the piece or reach the board's callbacks.
 */
#include "sidegames/puzzle/MiniGameJigsawPlayGameItem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace MiniGameJigsaw::Scripts {

void MiniGameJigsawPlayGameItem::Awake() {
    if (!img) img = gameObject().GetComponent<engine::Image>();
}

void MiniGameJigsawPlayGameItem::LoadData(int vx, int vy, const std::string& filename,
                                          const CardPixels* pixels, int width) {
    _vx = vx;
    _vy = vy;
    // Borrowed, not owned: the board's pixel store has to outlive the piece.
    allPixel = pixels;
    baseWidth = width;
    canMove = false;
    StartRoutine(LoadImage(filename));
}

// Takes the name by value, since a coroutine keeps only a reference to a reference parameter and
// the caller's temporary string may be gone when the body runs.
engine::Routine MiniGameJigsawPlayGameItem::LoadImage(std::string filename) {
    if (img) {
        img->sprite = LoadBaseTexture(filename);
        if (img->sprite) {
            // rect holds x, y, width, height, so z and w are the size: a mask 100 pixels wide
            // makes the piece 200 units wide.
            const engine::Vec4 rect = img->sprite->rect;
            engine::RectTransform::Of(gameObject())
                .SetSizeDelta({rect.z * kUnitsPerPixel, rect.w * kUnitsPerPixel});
        }
    }
    co_await engine::NextFrame();
}

engine::SpritePtr MiniGameJigsawPlayGameItem::LoadBaseTexture(const std::string& filename) {
    engine::TexturePtr mask = MiniGameJigsawSpriteUtils::LoadTexture(filename);
    if (!mask || mask->renderTarget || !allPixel) return nullptr;
    // The cut goes into a new texture of the mask's size, leaving the loaded mask unchanged.
    auto picture = std::make_shared<engine::Texture>(mask->width(), mask->height(), filename + "#piece");
    picture->SetPixels(CutPiece(*mask, *allPixel, MiniGameJigsawSpriteUtils::CardOffset(_vx, _vy), mStack));
    picture->Apply();
    return MiniGameJigsawSpriteUtils::WholeSprite(picture);
}

engine::Color32 MiniGameJigsawPlayGameItem::GetPixel(int x, int y) const {
    return allPixel ? allPixel->GetPixel(x, y) : engine::Color32{0, 0, 0, 0};
}

bool MiniGameJigsawPlayGameItem::HasPicture() const {
    return img && img->sprite;
}

void MiniGameJigsawPlayGameItem::OnBeginDrag(engine::PointerEventData& /*data*/) {
    // Latched for the whole drag: one that begins while the piece is locked stays ignored even if
    // canMove turns true before the finger lifts.
    dragging_ = canMove;
    if (!dragging_) return;
    if (BeginMoveItem) BeginMoveItem(*this);
}

void MiniGameJigsawPlayGameItem::OnDrag(engine::PointerEventData& data) {
    if (!dragging_ || !canMove) return;
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    if (!canvas) canvas = gameObject().GetComponentInParent<engine::Canvas>();
    // The delta is divided by the canvas scale to keep the piece under the finger: 30 at scale 1.5
    // moves it 20 units. A missing canvas or a scale of 0 or less counts as 1.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    rect.SetAnchoredPosition(rect.anchoredPosition() + data.delta / scale);
    transform().SetAsLastSibling();
    if (MoveItem) MoveItem(*this);
}

void MiniGameJigsawPlayGameItem::OnEndDrag(engine::PointerEventData& /*data*/) {
    if (!dragging_) return;
    dragging_ = false;
    // A piece locked in mid-drag ends its drag without being reported, so it cannot be placed.
    if (canMove && EndMoveItem) EndMoveItem(*this);
}

void MiniGameJigsawPlayGameItemMask::LoadData(int i, int j, const std::string& filename) {
    vx = i;
    vy = j;
    StartRoutine(LoadImage(filename));
}

engine::Routine MiniGameJigsawPlayGameItemMask::LoadImage(std::string filename) {
    if (!img) img = gameObject().GetComponent<engine::Image>();
    if (img) img->sprite = LoadBaseTexture(filename);
    co_await engine::NextFrame();
}

engine::SpritePtr MiniGameJigsawPlayGameItemMask::LoadBaseTexture(const std::string& filename) {
    return MiniGameJigsawSpriteUtils::WholeSprite(MiniGameJigsawSpriteUtils::LoadTexture(filename));
}

}  // namespace MiniGameJigsaw::Scripts
