/*
 * Builds five pages of widgets, each at three screen sizes, saves a picture of every combination
 * and then measures the laid-out widgets for mistakes. WriteThemeGallery drives it all: for each
 * picture it makes a fresh world around one shared headless device, hands the canvas to the page's
 * build function, runs a few frames and takes a screenshot. The same widget tree then goes through
 * CheckElements and CheckOverlaps, whose findings are collected in the report without stopping the
 * run. A picture that can't be written does stop it.
 */
#include "content/theme/ThemeGallery.h"

#include <array>
#include <filesystem>
#include <functional>

#include "content/cast/SpeciesBook.h"
#include "content/models/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/theme/Portraits.h"
#include "content/theme/ThemeIcons.h"
#include "content/theme/ThemeWidgets.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Vec2;
using theme::ButtonKind;

// Anchors as fractions of the parent with y up, so offsets from a top anchor go down with negative
// y and offsets from kBottom go up with positive y.
constexpr Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};

struct ScreenSize {
    int width, height;
};
// The first entry also sizes the device when it is created. Every page is drawn at every entry, so
// a new size adds five pictures.
constexpr std::array kSizes{ScreenSize{540, 960}, ScreenSize{540, 1200}, ScreenSize{768, 1024}};

void Nothing() {}

// What the player sees over the inn: counters, shortcuts, a hint, rewards and the tabs.
void HudPage(engine::Transform* root) {
    // Left edges and widths leave gaps of 25 units: 30 + 380 = 410 and the next counter starts at
    // 435, 435 + 290 = 725 and the last starts at 750. That one ends at 1040, 40 short of a canvas
    // 1080 wide.
    theme::CurrencyCounter("Cash", root, kTopLeft, {30, -30}, 380, "cash", "12,480", Nothing);
    theme::CurrencyCounter("Gems", root, kTopLeft, {435, -30}, 290, "gem", "85", Nothing);
    theme::CurrencyCounter("Tokens", root, kTopLeft, {750, -30}, 290, "token", "3", Nothing);
    theme::Button("Settings", root, kTopRight, {-30, -170}, {120, 126}, ButtonKind::Secondary, "{gear}",
                  Nothing);
    // The badge is given the button's transform instead of root. Laid on root over its button, it
    // would be a sibling of the button and CheckOverlaps would report the pair.
    theme::Badge(
        &theme::Button("Shop", root, kTopLeft, {30, -170}, {120, 126}, ButtonKind::Danger, "{shop}", Nothing)
             ->transform(),
        "!");
    theme::Badge(&theme::Button("Quests", root, kTopLeft, {180, -170}, {120, 126}, ButtonKind::Secondary,
                                "{quest}", Nothing)
                      ->transform(),
                 "3");
    theme::ProgressBar("Level", root, kTop, {0, -340}, {640, 72}, 0.65f, "Level 4");

    // Centred, it keeps clear of the bar above on the shortest (3:4) layout, 1440 units high.
    theme::SpeechBubble("Hint", root, kCentre, {-80, 180}, {640, 190}, "Tap the bell to serve a guest!");
    // The object name matters: CheckOverlaps leaves out widgets called "Hand", and this one
    // reaches over its neighbours.
    theme::PointingHand("Hand", root, kCentre, {300, 0}, 160, 25);
    theme::PriceTag("RoomPrice", root, kCentre, {-220, -170}, "cash", "1,250", 64);
    theme::PriceTag("GemPrice", root, kCentre, {230, -170}, "gem", "40", 64);

    theme::Toast("Saved", root, kBottom, {0, 220}, "check", "Room cleaned!");
    engine::GameObject* tabs = theme::TabBar("Tabs", root, kBottom, {0, 30}, 1020,
                                             {"Inn", "Staff", "Shop", "Quests"}, 0, [](int) {});
    // Relies on TabBar naming one of its children "Tab3"; a change to that naming has to be
    // followed here.
    theme::Badge(tabs->transform().Find("Tab3"), "2");
}

// A reward dialog: cards, prices and every kind of button.
void DialogPage(engine::Transform* root) {
    const theme::DialogParts dialog = theme::Dialog("LevelUp", root, {960, 1180}, "Level Up!", Nothing);
    engine::Transform* body = dialog.body;
    theme::Card("Chef", body, kTop, {-180, 0}, {ThemeIcons::Load("trophy"), "Chef Bo", 3, "Hire"}, Nothing);
    // A null picture, to show how a card looks without one.
    theme::Card("Maid", body, kTop, {180, 0}, {nullptr, "Locked", 1, "Unlock"}, Nothing);
    theme::PriceTag("Cash", body, kTop, {-200, -530}, "cash", "+500");
    theme::PriceTag("Tokens", body, kTop, {200, -530}, "token", "+2");
    // Two columns centred at -220 and 220 and 400 wide leave 40 units between them. The lower row
    // ends at 10 + 136 = 146, 24 below the upper one at 170.
    theme::Button("Gems", body, kBottom, {-220, 170}, {400, 136}, ButtonKind::Gem, "120", Nothing);
    theme::Button("Ad", body, kBottom, {220, 170}, {400, 136}, ButtonKind::Ad, "x2", Nothing);
    theme::Button("Claim", body, kBottom, {-220, 10}, {400, 136}, ButtonKind::Primary, "Claim", Nothing);
    theme::Button("Later", body, kBottom, {220, 10}, {400, 136}, ButtonKind::Secondary, "Later", Nothing);
}

// Cards with portraits drawn from the cast's models.
void PortraitPage(engine::Transform* root) {
    // Register covers the whole cast in one call, so a single known id tells whether it has run.
    // This page is built once per screen size, and the later builds can find the paths already
    // there.
    if (!engine::Resources::IsRegistered<engine::Sprite>(Portraits::Path(SpeciesBook::Vip().id)))
        Portraits::Register();
    // Portraits are taken of 3D models standing in this same world, which starts with no light of
    // its own.
    engine::GameObject* sun = engine::World::Current()->CreateGameObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    const theme::DialogParts dialog = theme::Dialog("Guests", root, {960, 1250}, "Guests", Nothing);
    std::vector<std::string> ids;
    // Takes the guests at index 4 and 5, so the book must hold at least six; front() below
    // likewise needs at least one pet.
    for (const GuestKind& kind : SpeciesBook::Guests().subspan(4, 2)) ids.push_back(kind.species.id);
    ids.push_back(SpeciesBook::Vip().id);
    ids.push_back(SpeciesBook::Pets().front().id);
    for (size_t i = 0; i < ids.size(); ++i) {
        // Two cards to a row, 510 units from row to row: i = 3 gives row 1 and the place (200,
        // -510).
        const size_t row = i / 2;
        const Vec2 at{i % 2 ? 200.0f : -200.0f, -static_cast<float>(row) * 510};
        theme::Card(ids[i], dialog.body, kTop, at,
                    {Portraits::Of(ids[i]), ids[i], static_cast<int>(i) + 1, "Meet"}, Nothing);
    }
}

// A shop: tabs over a list of rows.
void ListPage(engine::Transform* root) {
    const theme::DialogParts dialog = theme::Dialog("Shop", root, {960, 1040}, "Shop", Nothing);
    engine::Transform* body = dialog.body;
    theme::TabBar("Tabs", body, kTop, {0, 0}, 872, {"Gems", "Cash", "Boost"}, 1, [](int) {});
    const std::array<theme::RowInfo, 4> rows{
        theme::RowInfo{"cash", "Pile of cash", "12,000 cash", "Buy"},
        theme::RowInfo{"clock", "Fast guests", "30 minutes", "Free"},
        theme::RowInfo{"heart", "Happy guests", "Tips x2", "Buy"},
        theme::RowInfo{"star", "Star staff", "Work faster", "Buy"},
    };
    // The first row starts 170 below the tabs' top edge and each further one 170 lower, so row 3
    // sits at -680.
    for (size_t i = 0; i < rows.size(); ++i)
        theme::ListRow("Row" + std::to_string(i), body, kTop, {0, -170 - static_cast<float>(i) * 170}, 872,
                       rows[i], Nothing);
}

// Every icon with its name.
void IconPage(engine::Transform* root) {
    const theme::DialogParts dialog = theme::Dialog("Icons", root, {1000, 1320}, "Icons", {});
    constexpr int columns = 5;
    constexpr Vec2 cell{184, 186};
    const auto names = ThemeIcons::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t row = i / columns;
        // Columns are centred on the anchor: with five of them the middle column, 2, lands on x =
        // 0 and the outer ones on -368 and 368. For example i = 7 is column 2 of row 1, at (0,
        // -186).
        const Vec2 at{(static_cast<float>(i % columns) - (columns - 1) / 2.0f) * cell.x,
                      -static_cast<float>(row) * cell.y};
        // Icon and name share a cell 186 high: the icon takes 6 to 126 below its top and the name
        // 130 to 176, which leaves 10 before the next row.
        theme::Icon(std::string(names[i]), dialog.body, kTop, at + Vec2(0, -6), 120, names[i]);
        theme::Words(std::string(names[i]) + "Name", dialog.body, kTop, at + Vec2(0, -130), {cell.x, 46},
                     std::string(names[i]), 32);
    }
}

// Two rectangles overlap only when they do so on both axes by more than the slack, so shared edges
// and rounding don't count. With one ending at 100, a neighbour starting at 99.5 passes and one
// starting at 98 is reported.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlackPixels = 1;
    return a.x + a.width > b.x + kSlackPixels && b.x + b.width > a.x + kSlackPixels &&
           a.y + a.height > b.y + kSlackPixels && b.y + b.height > a.y + kSlackPixels;
}

// CheckElements compares this rectangle directly with the screen size, so it has to be in screen
// pixels and not in canvas units.
engine::Rect Box(engine::Transform& at) {
    return engine::RectTransform::Of(at.gameObject()).WorldRect();
}

// Drawn elements past the screen's edges and texts that do not fit their rectangles.
void CheckElements(engine::Transform& at, ScreenSize size, std::vector<std::string>& problems) {
    constexpr float kSlackPixels = 1;
    const auto* graphic = at.gameObject().GetComponent<engine::Graphic>();
    // Bare containers and switched-off graphics draw nothing and may lie anywhere; their children
    // are still visited below.
    if (graphic && graphic->isActiveAndEnabled()) {
        const engine::Rect rect = Box(at);
        if (rect.x < -kSlackPixels || rect.y < -kSlackPixels ||
            rect.x + rect.width > static_cast<float>(size.width) + kSlackPixels ||
            rect.y + rect.height > static_cast<float>(size.height) + kSlackPixels)
            problems.push_back(at.gameObject().name() + " reaches past the screen");
    }
    if (auto* text = at.gameObject().GetComponent<engine::Text>(); text && !text->CurrentLayout().fits)
        problems.push_back(at.gameObject().name() + " is cut off");
    for (engine::Transform* child : at.children()) CheckElements(*child, size, problems);
}

// Widgets side by side in `container` (the canvas, a dialog's body) must not touch; the
// pointing hand is meant to lie over what it points at.
void CheckOverlaps(engine::Transform& container, std::vector<std::string>& problems) {
    const auto& widgets = container.children();
    // Starting j after i compares each pair once and never a widget with itself.
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            const std::string& a = widgets[i]->gameObject().name();
            const std::string& b = widgets[j]->gameObject().name();
            if (a != "Hand" && b != "Hand" && Overlap(Box(*widgets[i]), Box(*widgets[j])))
                problems.push_back(a + " overlaps " + b);
        }
    // Only goes down into a child's "Body", where a dialog keeps its widgets. The parts inside
    // other widgets, such as a label on its button, are meant to lie on one another and are not
    // compared.
    for (engine::Transform* child : container.children())
        if (engine::Transform* body = child->Find("Body")) CheckOverlaps(*body, problems);
}

struct Page {
    // First part of the picture's file name, so two pages with one name would write over each
    // other.
    const char* name;
    std::function<void(engine::Transform*)> build;
};

const std::array kPages{Page{"hud", HudPage}, Page{"dialog", DialogPage}, Page{"list", ListPage},
                        Page{"icons", IconPage}, Page{"portraits", PortraitPage}};

}  // namespace

ThemeGalleryReport WriteThemeGallery(const std::string& folder) {
    ThemeGalleryReport report;
    // The page builders and the portrait studio reach the world through World::Current(), so it
    // has to be the one made below.
    if (engine::World::Current()) {
        report.error = "the gallery makes its own world, and one is running";
        return report;
    }
    auto device = engine::GraphicsDevice::CreateHeadless(kSizes[0].width, kSizes[0].height, &report.error);
    if (!device) return report;
    std::filesystem::create_directories(folder);
    for (const Page& page : kPages)
        for (const ScreenSize& size : kSizes) {
            // Comes before the world is made, so that the canvas and camera only ever see this
            // size.
            device->Resize(size.width, size.height);
            // Lives for one picture: the widgets, services and any studio end with it, and the
            // next page starts empty. It is gone before the device its renderer draws on.
            engine::World world;
            world.AddService<engine::CanvasSystem>();
            auto& renderer = world.AddService<engine::Renderer>(*device);
            engine::Scene& scene = *world.scenes().ActiveScene();
            engine::GameObject* camera = world.CreateGameObject("Main Camera", nullptr, &scene);
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>()->backgroundColor = Palette::Color(Paint::Lawn);
            engine::GameObject* canvas = screen::Canvas("Gallery", scene, 0);
            page.build(&canvas->transform());
            // The portrait studio draws one sitter a frame.
            for (int frame = 0; frame < 8; ++frame) world.Frame(1.0 / 60);
            const std::string file = std::string(page.name) + "-" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + ".png";
            const std::string path = (std::filesystem::path(folder) / file).string();
            // A failed write ends the whole run; the pictures written before it stay listed in the
            // report.
            if (!renderer.Screenshot(path)) {
                report.error = "could not write " + path;
                return report;
            }
            report.files.push_back(path);
            // The checks need the layout that the frames above produced, so they can't move ahead
            // of the loop.
            std::vector<std::string> problems;
            CheckElements(canvas->transform(), size, problems);
            CheckOverlaps(canvas->transform(), problems);
            for (const std::string& problem : problems) report.problems.push_back(file + ": " + problem);
        }
    return report;
}

}  // namespace content
