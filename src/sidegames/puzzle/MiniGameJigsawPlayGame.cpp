/*
 * Builds the puzzle from two integer arrays, one marking placed pieces and one marking pieces
 * still held, and applies the drags that the pieces report back. BeginLoadGame stores the arrays
 * and starts routines for card, slots and pieces; CreateItem ties a new piece's drag callbacks to
 * the board. A drag enters at OnBeginMove, which takes the piece out of the tray, and ends in
 * OnEndMove, where a passed SnapTest leads to PlacePiece. Both arrays share the index 3 * column +
 * row, and the hidden slot objects supply the target positions. Completion is reached either from
 * the last drop or at the end of LoadPieces.
 */
#include "sidegames/puzzle/MiniGameJigsawPlayGame.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

#include "core/bus/SingletonSceneScript.h"
#include "core/services/SoundController.h"
#include "core/services/SoundIDEnum.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/tutorial/TutorialController.h"
#include "sidegames/puzzle/MiniGameJigsawVFX.h"

namespace MiniGameJigsaw::Scripts {
namespace {

using Config = MiniGameJigsawConfig;

void Play(SoundIDEnum sound) {
    if (SoundController* sounds = SingletonSceneScript<SoundController>::TryInstance())
        sounds->PlaySound(sound, 1);
}

// std::all_of is true for an empty range, so the empty test keeps a board whose arrays are not
// loaded yet from counting as complete.
bool AllSet(const std::vector<int>& values) {
    return !values.empty() && std::all_of(values.begin(), values.end(), [](int v) { return v > 0; });
}

}  // namespace

engine::Vec3 MiniGameJigsawPlayGame::SlotPosition(int i, int j) {
    return {static_cast<float>(Config::BeginX + i * Config::SpaceX),
            static_cast<float>(Config::BeginY + j * Config::SpaceY), 0};
}

float MiniGameJigsawPlayGame::TrayPosition(size_t entry) {
    return Config::BeginXNoBoard + static_cast<float>(entry) * Config::SpaceXNoBoard;
}

// The last entry sits at step entries - 1, so the width runs one and a half steps past it: with 4
// entries the last lies at BeginXNoBoard + 3 steps and the width is BeginXNoBoard + 4.5 steps.
float MiniGameJigsawPlayGame::TrayWidth(size_t entries) {
    return Config::BeginXNoBoard + Config::SpaceXNoBoard * (static_cast<float>(entries) + 0.5f);
}

// Walks from the end and swaps position n - 1 with a random one among the first n, so a settled
// position is not touched again. The draw must stay below n. A list of 4 takes three rounds (n =
// 4, 3, 2); lists of 0 or 1 entries are left as they are.
void MiniGameJigsawPlayGame::ShuffleList(std::vector<engine::Ref<engine::GameObject>>& list) {
    engine::Random& random = engine::World::Current()->random();
    for (size_t n = list.size(); n >= 2; --n) {
        const auto r = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
        std::swap(list[r], list[n - 1]);
    }
}

void MiniGameJigsawPlayGame::DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children())
        engine::World::Current()->Destroy(&child->gameObject());
}

// A new id replaces arrays, callbacks, card and slots. Calling again with the current id rebuilds
// only the pieces: the board keeps its own record of placed pieces and its earlier callbacks, and
// the boardsPlayer, updateData and completed arguments are ignored.
void MiniGameJigsawPlayGame::BeginLoadGame(const std::string& id, const std::vector<int>& boardsPlayer,
                                           const std::vector<int>& listItemPlayer,
                                           UpdateDataAction updateData, std::function<void()> completed) {
    built_ = false;
    if (id == collectionId) {
        _listItemPlayer = listItemPlayer;
        DestroyChildren(layerAddItem.Get());
        DestroyChildren(layerAddNoBoard.Get());
    } else {
        collectionId = id;
        updateDataAction = std::move(updateData);
        completedAction = std::move(completed);
        _boardsPlayer = boardsPlayer;
        _listItemPlayer = listItemPlayer;
        if (bgView) bgView->sprite = LoadBaseTextureBg(id);
        DestroyChildren(layerAddMask.Get());
        DestroyChildren(layerAddItem.Get());
        DestroyChildren(layerAddNoBoard.Get());
        // Must come before the StartRoutine calls below: a load still running for the previous
        // collection would go on filling the shared idx, listItem and listNoBoard, and stopping
        // later would end the new routines too.
        StopAllRoutines();
        StartRoutine(LoadCard());
        StartRoutine(LoadSlots());
    }
    // LoadPieces indexes both arrays by cell without a range check, so they are brought to exactly
    // Pieces entries here; missing ones become 0, meaning neither placed nor owned, and extra ones
    // are dropped.
    _boardsPlayer.resize(Config::Pieces, 0);
    _listItemPlayer.resize(Config::Pieces, 0);
    StartRoutine(LoadPieces());
    TutorialHint();
}

// Only ever shows the hint; it is hidden again when the puzzle completes. Without a tutorial
// controller the tutorial counts as not passed, so the hint appears.
void MiniGameJigsawPlayGame::TutorialHint() {
    TutorialController* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
    const bool passed = tutorial && tutorial->CheckPassTutorial(TutorialIndexEnum::CompletedPuzzle);
    if (tutorialDragPiece && !passed) tutorialDragPiece->SetActive(true);
}

engine::SpritePtr MiniGameJigsawPlayGame::LoadBaseTextureBg(const std::string& id) {
    return MiniGameJigsawSpriteUtils::WholeSprite(
        MiniGameJigsawSpriteUtils::LoadTexture(MiniGameJigsawSpriteUtils::CardPath(id)));
}

engine::Routine MiniGameJigsawPlayGame::LoadCard() {
    engine::TexturePtr card =
        MiniGameJigsawSpriteUtils::LoadTexture(MiniGameJigsawSpriteUtils::CardPath(collectionId));
    mBaseSpriteOpaque = MiniGameJigsawSpriteUtils::WholeSprite(card);
    // Pieces keep a pointer to mBasePixels and cut their pictures from it, so it has to be filled
    // before they are cut. A missing card leaves it empty, and reads from it then give transparent
    // pixels.
    mBasePixels = card ? CardPixels::FromTexture(*card) : CardPixels{};
    if (bgView) bgView->sprite = mBaseSpriteOpaque;
    co_await engine::NextFrame();
}

// Creates the slots in one go, without waiting between cells. idxMask counts cells from 1, up each
// column in turn, in step with idx in LoadPieces, so a slot and its piece get the same frame.
engine::Routine MiniGameJigsawPlayGame::LoadSlots() {
    idxMask = 1;
    listItemMask = {};
    for (int i = 0; i < xImage; ++i) {
        for (int j = 0; j < yImage; ++j) {
            if (itemBlueprintMask && layerAddMask) {
                engine::GameObject* made =
                    engine::World::Current()->Instantiate(*itemBlueprintMask, &layerAddMask->transform());
                made->SetName("Slot_" + std::to_string(3 * i + j));
                auto* mask = made->GetComponent<MiniGameJigsawPlayGameItemMask>();
                listItemMask[static_cast<size_t>(i)][static_cast<size_t>(j)] = mask;
                if (mask)
                    mask->LoadData(i, j,
                                   MiniGameJigsawSpriteUtils::FramePath(
                                       MiniGameJigsawSpriteUtils::ConvertIdImage9(idxMask)));
                made->transform().SetLocalPosition(SlotPosition(i, j));
                // An inactive slot still has its transform, which is what SnapTest and PlacePiece
                // read.
                made->SetActive(false);
            }
            ++idxMask;
        }
    }
    co_await engine::NextFrame();
}

// Uses the member idx for the frame number, so it must run before LoadPieces advances idx for the
// cell; there k equals idx - 1. For cell (1, 2), k is 5 and idx is 6, which gives frame 2.
void MiniGameJigsawPlayGame::CreateItem(int i, int j, bool placed, int k) {
    engine::log::Info("CreateItem: {} j {}", i, j);
    engine::GameObject* parent = placed ? layerAddItem.Get() : layerAddNoBoard.Get();
    if (!itemBlueprint || !parent) return;
    engine::GameObject* made = engine::World::Current()->Instantiate(*itemBlueprint, &parent->transform());
    made->SetName("Piece_" + std::to_string(k));
    made->SetActive(true);
    auto* piece = made->GetComponent<MiniGameJigsawPlayGameItem>();
    if (!piece) return;
    // The callbacks hold a Ref and test it on each call, so a piece that outlives the board does
    // nothing when dragged.
    engine::Ref<MiniGameJigsawPlayGame> self(this);
    piece->BeginMoveItem = [self](MiniGameJigsawPlayGameItem& p) {
        if (self) self->OnBeginMove(p);
    };
    piece->MoveItem = [self](MiniGameJigsawPlayGameItem& p) {
        if (self) self->OnMove(p);
    };
    piece->EndMoveItem = [self](MiniGameJigsawPlayGameItem& p) {
        if (self) self->OnEndMove(p);
    };
    piece->SetIdxInArray(k);
    piece->SetBoard(placed);
    piece->LoadData(i, j,
                    MiniGameJigsawSpriteUtils::FramePath(MiniGameJigsawSpriteUtils::ConvertIdImage9(idx)),
                    &mBasePixels, mBasePixels.width);
    listItem[static_cast<size_t>(i)][static_cast<size_t>(j)] = piece;
    engine::RectTransform& rect = engine::RectTransform::Of(*made);
    if (placed) {
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        made->transform().SetLocalPosition(SlotPosition(i, j));
    } else {
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        // The size is read before the piece is appended, so the first tray piece gets entry 0.
        rect.SetAnchoredPosition({TrayPosition(listNoBoard.size()), 0});
        made->transform().SetLocalScale(engine::Vec3(kTrayScale));
        listNoBoard.emplace_back(made);
    }
}

// Waits one frame per cell, owned or not, so drags and other routines can run in between. The
// pieces stay locked meanwhile, because LoadData clears canMove and it is set again only after the
// last cell.
engine::Routine MiniGameJigsawPlayGame::LoadPieces() {
    idx = 1;
    int count = 0;
    listItem = {};
    listNoBoard.clear();
    for (int i = 0; i < xImage; ++i) {
        for (int j = 0; j < yImage; ++j) {
            const int k = idx - 1;
            const bool placed = _boardsPlayer[static_cast<size_t>(k)] > 0;
            // Being placed wins over being owned: a piece marked in both arrays appears once, on
            // the board.
            if (placed || _listItemPlayer[static_cast<size_t>(k)] > 0) {
                CreateItem(i, j, placed, k);
                ++count;
            }
            ++idx;
            co_await engine::NextFrame();
        }
    }
    // Fills the tray up to Pieces in total. With 2 pieces placed and 3 in the tray, count is 5 and
    // 4 placeholders follow, behind the owned pieces.
    for (int c = count; c < Config::Pieces; ++c) {
        if (!itemBlueprintHide || !layerAddNoBoard) break;
        engine::GameObject* hide =
            engine::World::Current()->Instantiate(*itemBlueprintHide, &layerAddNoBoard->transform());
        hide->SetName("Locked_" + std::to_string(c));
        hide->SetActive(true);
        listNoBoard.emplace_back(hide);
    }
    LayOutTray();
    for (auto& column : listItem)
        for (auto& piece : column)
            if (piece && !piece->IsBoard()) piece->canMove = true;
    for (auto& column : listItemMask)
        for (auto& mask : column)
            if (mask) mask->gameObject().SetActive(false);
    // Set before the completion check, so IsBuilt is already true inside completedAction.
    built_ = true;
    // A board complete as it loads (a game that quit before the guest was shown) goes on
    // to the guest, as a board completed by a drop does.
    if (AllSet(_boardsPlayer)) {
        if (tutorialDragPiece) tutorialDragPiece->SetActive(false);
        ShowPuzzleCompletedEffect();
        if (completedAction) completedAction();
    }
}

// Drops entries whose object is gone, then renumbers the rest from 0, which closes the gap a
// removed piece leaves. Dereferencing the entries in the loop relies on that first step.
void MiniGameJigsawPlayGame::LayOutTray() {
    std::erase_if(listNoBoard, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    for (size_t t = 0; t < listNoBoard.size(); ++t) {
        engine::RectTransform& rect = engine::RectTransform::Of(*listNoBoard[t]);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetAnchoredPosition({TrayPosition(t), 0});
    }
    if (layerAddNoBoard)
        engine::RectTransform::Of(*layerAddNoBoard)
            .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       TrayWidth(listNoBoard.size()));
}

// Moves the piece from the tray layer to the board layer at full scale. A piece dropped off its
// slot earlier is already there and no longer in listNoBoard, so picking it up again changes
// nothing in the tray.
void MiniGameJigsawPlayGame::OnBeginMove(MiniGameJigsawPlayGameItem& piece) {
    engine::GameObject& object = piece.gameObject();
    if (layerAddItem) {
        // Changing parent, scale and anchors can shift the piece, so its world position is saved
        // first and restored last; otherwise it could jump away from the finger.
        const engine::Vec3 at = object.transform().position();
        object.transform().SetParent(&layerAddItem->transform(), true);
        object.transform().SetLocalScale(engine::Vec3(1));
        engine::RectTransform::Of(object).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object.transform().SetPosition(at);
    }
    std::erase_if(listNoBoard, [&object](const engine::Ref<engine::GameObject>& entry) {
        return !entry || entry.Get() == &object;
    });
    LayOutTray();
    Play(SoundIDEnum::ID_7);
}

// The two local positions have different parents, layerAddItem and layerAddMask, so they compare
// correctly only while both layers share origin and scale. The limit is exclusive: an offset of
// (99, -99) snaps, (100, 0) does not. A cell without a slot never snaps.
bool MiniGameJigsawPlayGame::SnapTest(const MiniGameJigsawPlayGameItem& piece) const {
    const auto& mask = listItemMask[static_cast<size_t>(piece.GetVx())][static_cast<size_t>(piece.GetVy())];
    if (!mask) return false;
    const engine::Vec3 at = piece.transform().localPosition();
    const engine::Vec3 slot = mask->transform().localPosition();
    return std::abs(at.x - slot.x) < kSnapDistance && std::abs(at.y - slot.y) < kSnapDistance;
}

void MiniGameJigsawPlayGame::OnMove(MiniGameJigsawPlayGameItem& piece) {
    (void)SnapTest(piece);
}

// After a miss the piece stays where it was dropped, on the board layer and still movable; it does
// not return to the tray.
void MiniGameJigsawPlayGame::OnEndMove(MiniGameJigsawPlayGameItem& piece) {
    if (SnapTest(piece)) PlacePiece(piece);
}

bool MiniGameJigsawPlayGame::IsComplete() const {
    return AllSet(_boardsPlayer);
}

void MiniGameJigsawPlayGame::PlacePiece(MiniGameJigsawPlayGameItem& piece) {
    // A negative index turns into a huge size_t, so the one comparison below rejects both ends. It
    // covers _listItemPlayer too, as both arrays were resized to the same length.
    const auto k = static_cast<size_t>(piece.GetIdxInArray());
    if (k >= _boardsPlayer.size()) return;
    _boardsPlayer[k] = 1;
    _listItemPlayer[k] = 0;
    if (updateDataAction) updateDataAction(_boardsPlayer, _listItemPlayer);
    // Runs after updateDataAction, so the final state is reported before completion. The piece is
    // moved and locked only further down, so both callbacks must leave it and the board alive.
    if (IsComplete()) {
        if (tutorialDragPiece) tutorialDragPiece->SetActive(false);
        ShowPuzzleCompletedEffect();
        if (completedAction) completedAction();
    }
    piece.canMove = false;
    piece.SetBoard(true);
    const int vx = piece.GetVx();
    const int vy = piece.GetVy();
    engine::Vec3 slotAt = piece.transform().position();
    if (const auto& mask = listItemMask[static_cast<size_t>(vx)][static_cast<size_t>(vy)]) {
        slotAt = mask->transform().position();
    }
    piece.transform().SetPosition(slotAt);
    // Puts the placed piece behind its siblings, while OnDrag brings a held one to the front, so
    // loose pieces are not covered by fixed ones.
    piece.transform().SetAsFirstSibling();
    Play(SoundIDEnum::ID_8);
    // Activates the pieces of the direct neighbours. From corner (0, 0) only (0, 1) and (1, 0)
    // pass the range test; cells without a piece hold an empty Ref and are skipped.
    for (const auto& offset : localCheck) {
        const int x = vx + offset[0];
        const int y = vy + offset[1];
        if (x < 0 || y < 0 || x >= xImage || y >= yImage) continue;
        if (const auto& near = listItem[static_cast<size_t>(x)][static_cast<size_t>(y)])
            near->gameObject().SetActive(true);
    }
    if (jigsawVFX) jigsawVFX->ShowCorrectPiece(slotAt);
}

void MiniGameJigsawPlayGame::ShowPuzzleCompletedEffect() {
    if (bgView) bgView->gameObject().SetActive(true);
    if (captureText) captureText->gameObject().SetActive(true);
    const engine::Vec3 punch{0.25f, 0.25f, 0};
    if (captureText) {
        engine::Tweens::PunchScale(captureText->transform(), punch, kPunchSeconds, 2, 0).SetUpdate(true);
        engine::Tweens::PunchRotation(captureText->transform(), punch, kPunchSeconds, 2, 0).SetUpdate(true);
    }
    if (bgView) engine::Tweens::PunchScale(bgView->transform(), punch, kPunchSeconds, 2, 0).SetUpdate(true);
    if (jigsawVFX && bgView) jigsawVFX->ShowCompletedPiece(bgView->transform().position());
    engine::Ref<MiniGameJigsawPlayGame> self(this);
    // The 4 second delay outlasts the 2 second punches, so the card and caption are hidden only
    // after these end. The board may be gone by then, hence the Ref test.
    DelayedCall(kCustomerEffectDelay, [self] {
        if (!self) return;
        if (self->jigsawVFX && self->bgView)
            self->jigsawVFX->ShowCustomerEffect(self->bgView->transform().position());
        if (self->bgView) self->bgView->gameObject().SetActive(false);
        if (self->captureText) self->captureText->gameObject().SetActive(false);
    });
}

}  // namespace MiniGameJigsaw::Scripts
