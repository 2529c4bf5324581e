/*
 * Drives a running game from text commands: a line is split into words, turned into touches, keys,
 * clock changes or checks, and answered with one line of JSON. Game time moves on mainly through
 * one stepping method, which runs fixed-length frames and lets the ledger and the inn watch look
 * after each one. The state snapshot merges registered fields with values read straight from the
 * world, and the checks compare paths in it with a literal or with the snapshot kept by the last
 * mark. Gestures are built from finger events, so walking and leaning go through the on-screen
 * stick.
 */
#include "app/Playtest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <unistd.h>

#include "app/GameStateFields.h"
#include "app/StateProbe.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "core/ui/PopupUI.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VariableJoystick.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Splits on runs of whitespace, and quotes have no meaning, so a name with a space in it arrives
// as two words. Commands that take free text (`type`, `expect`) go back to the raw line for that
// reason.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole text has to be a number: "12" passes, "12x" fails because only two characters are
// used. Empty and out-of-range text makes stod throw, which is caught here. `value` may already be
// overwritten when the result is false.
bool ToNumber(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Has the same shape as a good reply, so Run can read `ok` from either kind at its end.
Json Failure(const std::string& error) {
    return Json{{"ok", false}, {"error", error}};
}

// Follows a dotted path ("levels.Room_2") into the state.
const Json* Lookup(const Json& root, const std::string& path) {
    // The result points into `root`, so the caller has to keep that object alive while using it.
    // An empty path yields the root itself.
    const Json* node = &root;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array()) {
            double index = 0;
            // Array elements are addressed by position from 0, so "player.1" is the player's y.
            // The bounds are checked before the cast, since a negative or too large double must
            // not become an index.
            if (!ToNumber(part, index) || index < 0 || index >= static_cast<double>(node->size()))
                return nullptr;
            node = &(*node)[static_cast<size_t>(index)];
        } else {
            return nullptr;
        }
    }
    return node;
}

// `why` is filled in only when the comparison fails and is worded to stand between the actual
// value and the operator in the error of `expect`.
bool Compare(const Json& actual, const std::string& op, const Json& expected, std::string& why) {
    if (op == "contains") {
        // In an array an element must equal the expected value as a whole, while in a string any
        // part of it may match. Thus ["Shop"] does not contain "Sho", but the string "Shop" does.
        // Other kinds of value contain nothing.
        if (actual.is_array()) {
            for (const Json& item : actual)
                if (item == expected) return true;
        } else if (actual.is_string() && expected.is_string()) {
            if (actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos) return true;
        }
        why = "does not contain";
        return false;
    }
    if (op == "excludes") {
        std::string ignored;
        // Defined as the exact opposite of `contains`, so a null or a number, which contains
        // nothing, passes `excludes`.
        if (!Compare(actual, "contains", expected, ignored)) return true;
        why = "contains";
        return false;
    }
    // The comma expression sets the reason and then yields false, so a failed comparison is
    // explained without a separate branch. Types count here: the number 3 and the string "3"
    // differ.
    if (op == "==") return actual == expected || (why = "differs", false);
    if (op == "!=") return actual != expected || (why = "is equal", false);
    // From here on only ordering operators remain, and they need numbers on both sides. With other
    // values a misspelt operator is therefore reported as "is not a number".
    if (!actual.is_number() || !expected.is_number()) {
        why = "is not a number";
        return false;
    }
    const double a = actual.get<double>(), b = expected.get<double>();
    const bool holds = op == "<"    ? a < b
                       : op == "<=" ? a <= b
                       : op == ">"  ? a > b
                       : op == ">=" ? a >= b
                                    : false;
    if (!holds) why = (op == "<" || op == "<=" || op == ">" || op == ">=") ? "fails" : "unknown operator";
    return holds;
}

// Resident memory of this process in megabytes, from the kernel's page counts.
double ResidentMegabytes() {
    // The first two numbers of statm are the total and the resident size in pages, so the first is
    // read only to get past it. With pages of 4096 bytes, 25600 resident pages give 100 MB. Where
    // the file can't be read the result is 0, which is why `mark` puts a floor under it before it
    // is used as a divisor.
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Builds a fresh snapshot on each call. Registered fields go in first, so a built-in key such as
// `popups` or `errors` replaces a registered field of the same name. `player` and `camera` are
// left out when there is no such object, and an `expect` on them then fails as not in the state.
Json State(engine::World& world) {
    Json state = Json::object();
    for (const StateField& field : StateFields()) {
        try {
            // A field hands over JSON text, and both a throw inside it and text that does not
            // parse end in the catch below. That field becomes null and the others are still
            // collected.
            state[field.name] = Json::parse(field.json());
        } catch (const std::exception& error) {
            state[field.name] = nullptr;
            engine::log::Error("State field {} failed: {}", field.name, error.what());
        }
    }
    Json buttons = Json::array(), texts = Json::array();
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        // Buttons that are visible but can't be pressed are left out, so a script can use
        // `buttons` to tell what may be tapped now.
        for (const auto& button : events->VisibleButtons())
            if (button.interactable) buttons.push_back(button.name);
        for (const auto& text : events->VisibleTexts()) texts.push_back(text.text);
    }
    if (engine::GameObject* player = world.FindWithTag("Manager")) {
        const engine::Vec3 at = player->transform().position();
        state["player"] = Json::array({at.x, at.y, at.z});
    }
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vec3 at = camera->transform().position();
        const engine::Vec3 turn = camera->transform().eulerAngles();
        state["camera"] = Json{{"at", Json::array({at.x, at.y, at.z})},
                               {"turn", Json::array({turn.x, turn.y, turn.z})},
                               {"size", camera->orthographicSize},
                               {"fov", camera->fieldOfView}};
    }
    Json popups = Json::array();
    if (auto* ui = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance())
        for (const auto& popup : ui->PopupPoolList())
            if (popup && popup->gameObject().activeInHierarchy())
                popups.push_back(popup->gameObject().name());
    state["popups"] = popups;
    state["buttons"] = buttons;
    state["texts"] = texts;
    state["timeScale"] = engine::Time::timeScale();
    state["objects"] = world.LiveGameObjectCount();
    state["rssMB"] = ResidentMegabytes();
    state["errors"] = engine::log::ErrorCount();
    return state;
}

}  // namespace

// The fields registered here capture `this` and are called whenever a snapshot is taken, so they
// may be read only while this object lives.
Playtest::Playtest(GameHost& host) : host_(host) {
    RegisterGameStateFields();
    RegisterStateField("ledger", [this] { return LedgerJson(); });
    RegisterStateField("inn", [this] { return innWatch_.Json(); });
    // Cash resting on the stacks and the cells the stacks have for it; the walkers and the
    // objects they are made of.
    RegisterStateField("crowd", [this] {
        int bills = 0, cells = 0, walkers = 0, walkerObjects = 0;
        InnWatch::CountBills(host_.world(), bills, cells);
        InnWatch::CountWalkers(host_.world(), walkers, walkerObjects);
        return Json{
            {"bills", bills}, {"cells", cells}, {"walkers", walkers}, {"walkerObjects", walkerObjects}}
            .dump();
    });
    // Live objects and resident memory now as parts of what they were at the last `mark`:
    // all objects, and the rest besides the bills resting on the stacks (which pile up until
    // the stacks are full) and the walkers (who come and go).
    RegisterStateField("sinceMark", [this] {
        // Null until a `mark` has stored its counts. After that the values are ratios: 2000
        // objects at the mark and 2100 now give 1.05. The floor of 1 under `markOther_` keeps the
        // division valid when nothing else was alive at the mark.
        if (markObjects_ <= 0) return std::string("null");
        return Json{{"objects", static_cast<double>(host_.world().LiveGameObjectCount()) / markObjects_},
                    {"otherObjects", OtherObjects() / std::max(1.0, markOther_)},
                    {"rssMB", ResidentMegabytes() / markRss_}}
            .dump();
    });
}

// Takes each bill as one object and each walker as all the objects it is made of. With 1500 live
// objects, 200 bills and 10 walkers made of 90 objects, 1210 remain. The cell and walker counts
// are filled in only because the counting calls return them together.
double Playtest::OtherObjects() {
    int bills = 0, cells = 0, walkers = 0, walkerObjects = 0;
    InnWatch::CountBills(host_.world(), bills, cells);
    InnWatch::CountWalkers(host_.world(), walkers, walkerObjects);
    return static_cast<double>(host_.world().LiveGameObjectCount()) - bills - walkerObjects;
}

// Checks that money adds up: what was collected, less what was paid, should equal the change of
// the wallet, and `gap` is the difference. Returns "null" without starting the ledger while the
// saved money is not there yet.
std::string Playtest::LedgerJson() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
    if (!saves || !saves->MoneyLocalData()) return "null";
    const long long money = saves->MoneyLocalData()->GetData();
    const long long paid = Ledger::Paid();
    // The first call that finds a wallet fixes the baseline. Cash collected up to then is already
    // in the wallet, so it is taken off the start. With 100 in the wallet and 20 collected the
    // start is 80; after collecting 50 more and paying 20 the wallet holds 130, and the gap is 70
    // - 20 - 50 = 0.
    if (!ledgerStarted_) {
        ledgerStarted_ = true;
        startMoney_ = money - ledger_.collected();
        startPaid_ = paid;
    }
    const long long change = money - startMoney_;
    const long long spent = paid - startPaid_;
    return Json{{"collected", ledger_.collected()},
                {"paid", spent},
                {"walletChange", change},
                {"gap", ledger_.collected() - spent - change},
                {"worth", money + paid},
                {"inFlight", ledger_.inFlight()}}
        .dump();
}

Playtest::~Playtest() = default;

// Taking a picture moves the game on by one frame, so a script with shots runs slightly longer
// than the same script without them.
bool Playtest::Shot(const std::string& path, std::string& error) {
    // The device is created at the first shot and then kept in the host, so a script that takes no
    // shot doesn't need one from here. If creation fails, `error` is passed along for the reason
    // and the game itself can go on.
    if (!host_.renderer()) {
        auto device =
            engine::GraphicsDevice::CreateHeadless(host_.options().width, host_.options().height, &error);
        if (!device) return false;
        host_.AttachRenderer(std::move(device));
    }
    // The shot is the next frame, drawn; between shots nothing is drawn.
    engine::Renderer& renderer = *host_.renderer();
    renderer.SetEnabled(true);
    Frames(kFrameSeconds);
    const bool written = renderer.Screenshot(path);
    // Switched off before the result is looked at, so a shot that could not be written doesn't
    // leave drawing on for the frames that follow.
    renderer.SetEnabled(false);
    if (!written) error = "the frame could not be written to " + path;
    return written;
}

// Runs whole frames, rounded to the nearest and at least one: 2.4 frames' worth of time runs 2,
// 2.6 runs 3, and `wait 0` still runs 1. A fatal error ends the loop early, so fewer frames may
// have run than were asked for.
void Playtest::Frames(double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5));
    for (int i = 0; i < frames && host_.FatalError().empty(); ++i) {
        host_.Frame(kFrameSeconds);
        // Both watchers look after every single frame rather than once per command, so something
        // that comes and goes within a long `wait` is still there for them to see.
        ledger_.Watch(host_.world());
        innWatch_.Watch(host_.world(), engine::Time::unscaledTime());
        // The ledger starts from the wallet as first loaded.
        if (!ledgerStarted_) LedgerJson();
    }
}

// Commands measure y downward from the top, as in a screenshot, while the input measures it upward
// from the bottom. At a height of 960, y = 100 becomes 860. Points from TapPoint go to the input
// as they are and must not be flipped again.
engine::Vec2 Playtest::ToScreen(float x, float y) const {
    return {x, static_cast<float>(host_.options().height) - y};
}

// Finds the command by its first word and, for some commands, by the number of words too, so
// `walk` without a name falls through to "unknown command". The branches put their outcome into
// `reply`, and `ok` is read back from it at the end. Blank lines and comments return an empty
// string, which RunScript takes as nothing to print.
std::string Playtest::Run(const std::string& line, bool& ok) {
    const std::vector<std::string> words = Words(line);
    Json reply{{"ok", true}};
    // False for a missing word as well as for one that isn't a number, so a single test covers
    // both in the branches below.
    auto number = [&](size_t index, double& value) {
        return index < words.size() && ToNumber(words[index], value);
    };
    ok = true;
    if (words.empty() || words[0][0] == '#') {
        ok = true;
        return {};
    }
    const std::string& command = words[0];
    double a = 0, b = 0, c = 0;
    if (command == "wait") {
        if (!number(1, a) || a < 0)
            reply = Failure("wait wants seconds");
        else
            Frames(a);
    } else if (command == "clock") {
        // Moves only the wall clock and runs no frame, so the game can react to the new time only
        // once a later command runs frames. A clock that belongs to the device can't be moved.
        if (!number(1, a))
            reply = Failure("clock wants seconds");
        else if (!host_.simulatedClock())
            reply = Failure("the wall clock is the device's");
        else
            host_.simulatedClock()->Advance(a);
    } else if (command == "tap" && words.size() == 3 && number(1, a) && number(2, b)) {
        // Each touch takes a new finger number, so the input can't take it for a continuation of
        // an earlier one. Press and release are both sent before a frame runs, and the three
        // frames afterwards give the game time to respond before the reply.
        const int finger = nextFinger_++;
        host_.input().FingerDown(finger, ToScreen(static_cast<float>(a), static_cast<float>(b)));
        host_.input().FingerUp(finger, ToScreen(static_cast<float>(a), static_cast<float>(b)));
        Frames(kFrameSeconds * 3);
    } else if (command == "tap" && words.size() == 2) {
        engine::EventSystem* events = engine::EventSystem::current();
        // The name is a single word, and a button that is absent or hidden gives no point. This
        // fails at once instead of waiting for the button to appear.
        const std::optional<engine::Vec2> at = events ? events->TapPoint(words[1]) : std::nullopt;
        if (!at) {
            reply = Failure("no visible button named " + words[1]);
        } else {
            const int finger = nextFinger_++;
            host_.input().FingerDown(finger, *at);
            host_.input().FingerUp(finger, *at);
            Frames(kFrameSeconds * 3);
        }
    } else if (command == "drag" && (words.size() == 4 || words.size() == 5) && number(words.size() - 2, a) &&
               number(words.size() - 1, b)) {
        // "drag NAME X Y" starts on a button, "drag X0 Y0 X Y" anywhere (a list to scroll).
        engine::EventSystem* events = engine::EventSystem::current();
        double x0 = 0, y0 = 0;
        // The goal is the last two words in both forms, so only the start differs. It stays empty
        // when the name has no tap point, when there is no event system, or when the first two of
        // four values are not numbers.
        std::optional<engine::Vec2> from;
        if (words.size() == 5 && number(1, x0) && number(2, y0))
            from = ToScreen(static_cast<float>(x0), static_cast<float>(y0));
        else if (words.size() == 4 && events)
            from = events->TapPoint(words[1]);
        if (!from) {
            reply = Failure("no visible object named " + words[1]);
        } else {
            DragScreen(*from, ToScreen(static_cast<float>(a), static_cast<float>(b)));
        }
    } else if (command == "pinch") {
        // Two fingers either side of X, Y: R0 apart from the centre at first, R1 at the end,
        // turned together by TURN degrees (counter-clockwise on the screen) on the way.
        double r0 = 0, r1 = 0, turn = 0;
        // TURN may be left out and is then 0. Both radii must be above zero, since at zero the two
        // fingers would lie on the same point.
        if (!number(1, a) || !number(2, b) || !number(3, r0) || !number(4, r1) ||
            (words.size() > 5 && !number(5, turn)) || words.size() > 6 || r0 <= 0 || r1 <= 0) {
            reply = Failure("pinch wants X Y R0 R1 [TURN]");
        } else {
            const engine::Vec2 centre = ToScreen(static_cast<float>(a), static_cast<float>(b));
            // On screen y grows upward in the input's frame, so a positive angle turns counter-clockwise.
            auto finger = [&](int side, float share) {
                // Radius and angle change evenly with `share`, and the second finger is half a
                // turn away from the first. For R0 50, R1 150 and TURN 90, halfway along both
                // fingers are 100 pixels from the centre and turned by 45 degrees.
                const float radius = static_cast<float>(r0 + (r1 - r0) * share);
                const float angle =
                    glm::radians(static_cast<float>(turn) * share) + (side == 0 ? 0.0f : glm::pi<float>());
                return centre + engine::Vec2(std::cos(angle), std::sin(angle)) * radius;
            };
            // Both fingers go down before the first frame, so the game sees two touches from the
            // start and not a one-finger drag that a second finger joins later.
            const int first = nextFinger_++, second = nextFinger_++;
            host_.input().FingerDown(first, finger(0, 0));
            host_.input().FingerDown(second, finger(1, 0));
            Frames(kFrameSeconds);
            constexpr int kSteps = 20;
            for (int i = 1; i <= kSteps; ++i) {
                // Counting from 1 to kSteps makes the last share exactly 1, so the fingers are
                // lifted where they last moved to and the release adds no jump.
                const float share = static_cast<float>(i) / kSteps;
                host_.input().FingerMove(first, finger(0, share));
                host_.input().FingerMove(second, finger(1, share));
                Frames(kFrameSeconds);
            }
            host_.input().FingerUp(first, finger(0, 1));
            host_.input().FingerUp(second, finger(1, 1));
            Frames(kFrameSeconds * 3);
        }
    } else if (command == "stick") {
        // X and Y give the direction of the lean, not a point on the screen, and may be negative.
        // Only the time has to be zero or more.
        if (!number(1, a) || !number(2, b) || !number(3, c) || c < 0) {
            reply = Failure("stick wants X Y SECONDS");
        } else if (!HoldStick({static_cast<float>(a), static_cast<float>(b)}, c)) {
            reply = Failure("no stick on screen");
        }
    } else if (command == "walk" && words.size() == 2) {
        std::string error;
        if (!Walk(words[1], error)) reply = Failure(error);
    } else if (command == "key" && words.size() == 2) {
        // A key press: enter, backspace or escape (what a text field listens to).
        static const std::map<std::string, engine::Key> kKeys = {{"enter", engine::Key::Enter},
                                                                 {"backspace", engine::Key::Backspace},
                                                                 {"escape", engine::Key::Escape}};
        const auto key = kKeys.find(words[1]);
        if (key == kKeys.end()) {
            reply = Failure("key wants enter, backspace or escape");
        } else {
            // Down and up each get a frame of their own, so the game has a frame in which the key
            // is held and one in which it is released.
            host_.input().KeyChanged(key->second, true);
            Frames(kFrameSeconds);
            host_.input().KeyChanged(key->second, false);
            Frames(kFrameSeconds);
        }
    } else if (command == "type") {
        // Skips the four letters and one separator and sends the rest of the line unchanged, so
        // repeated spaces inside the text survive. A bare `type` sends an empty string.
        const size_t start = line.find("type") + 5;
        host_.input().TextTyped(start < line.size() ? line.substr(start) : std::string());
        Frames(kFrameSeconds);
    } else if (command == "shot") {
        std::string error;
        if (words.size() != 2)
            reply = Failure("shot wants FILE.png");
        else if (!Shot(words[1], error))
            reply = Failure(error);
        else
            reply["file"] = words[1];
    } else if (command == "mark") {
        // The counts are stored before the snapshot is taken, because the snapshot contains
        // `sinceMark`, which divides by them. In the other order the marked state would hold
        // ratios to the previous mark.
        markObjects_ = static_cast<double>(host_.world().LiveGameObjectCount());
        markRss_ = std::max(ResidentMegabytes(), 1e-9);
        markOther_ = OtherObjects();
        // Kept as text, so it is a frozen copy that later frames can't change.
        marked_ = State(host_.world()).dump();
        reply["objects"] = markObjects_;
        reply["rssMB"] = markRss_;
    } else if (command == "state") {
        reply["state"] = State(host_.world());
    } else if (command == "disk" && words.size() == 2 && (words[1] == "full" || words[1] == "free")) {
        // "disk full": every save fails as on a full disk, until "disk free".
        if (engine::KeyValueStore* store = engine::PlayerPrefs::store())
            store->SimulateFullDisk(words[1] == "full");
        else
            reply = Failure("no store");
    } else if (command == "moves") {
        std::string error;
        bool answered = false;
        // `answered` is reported on failure too, so the reply shows that the bot had to step in
        // even if the player still didn't move.
        if (!CanMove(error, answered)) reply = Failure(error);
        if (answered) reply["answered"] = true;  // something held the player first
    } else if (command == "expect") {
        if (words.size() < 4) {
            reply = Failure("expect wants PATH OP VALUE");
        } else {
            // Held in a local because `actual` points into it until the end of this branch.
            const Json state = State(host_.world());
            const Json* actual = Lookup(state, words[1]);
            // Takes everything after the operator from the raw line, looking for the operator only
            // behind the path. In `expect texts contains Tap to start` the value is "Tap to
            // start", with its spaces kept.
            std::string rest =
                line.substr(line.find(words[2], line.find(words[1]) + words[1].size()) + words[2].size());
            rest.erase(0, rest.find_first_not_of(' '));
            // Parsed without exceptions: text that isn't JSON comes back as discarded and is used
            // as a plain string. 12 is therefore a number, and a string of those digits has to be
            // written as "12" in quotes.
            Json expected = Json::parse(rest, nullptr, false);
            if (expected.is_discarded()) expected = rest;
            // "mark" stands for the value the path had at the last `mark`.
            if (rest == "mark") {
                // Before the first mark the stored text is empty and an empty object stands in for
                // it. A path that is not found there gives null as the expected value. The bare
                // word is what triggers this, so "mark" in quotes still means the string.
                const Json marked = Json::parse(marked_.empty() ? "{}" : marked_);
                const Json* then = Lookup(marked, words[1]);
                expected = then ? *then : Json();
            }
            std::string why;
            // A missing path fails whatever the operator, so `!=` and `excludes` can't pass
            // because of a misspelt name.
            if (!actual) {
                reply = Failure(words[1] + " is not in the state");
            } else if (!Compare(*actual, words[2], expected, why)) {
                reply = Failure(words[1] + " = " + actual->dump() + " " + why + " " + words[2] + " " +
                                expected.dump());
            }
        }
    } else if (command == "restart") {
        std::string error;
        // The time away is optional and needs a clock that can be moved, whereas a plain `restart`
        // works with the device's clock too. Without the argument 0 seconds are passed on.
        if (words.size() > 1 && (!number(1, a) || a < 0))
            reply = Failure("restart wants no argument or the seconds away");
        else if (words.size() > 1 && !host_.simulatedClock())
            reply = Failure("the wall clock is the device's");
        else if (!host_.Restart(error, words.size() > 1 ? a : 0))
            reply = Failure("the game did not start again: " + error);
    } else if (command == "autoplay") {
        // autoplay S [until POPUP | until bought | until step N]: "bought" stops once nothing
        // is left to buy, "step N" once the tutorial's current step is N or later.
        const bool until = (words.size() == 4 || words.size() == 5) && words[2] == "until";
        // The `step` form is the one with five words: `autoplay 60 until step 5`. In the four-word
        // form the last word is either `bought` or taken as the name of a popup, so a wrong
        // condition there is not refused.
        const bool untilStep = until && words.size() == 5 && words[3] == "step" && number(4, b) && b >= 0;
        if (!number(1, a) || a < 0 || (words.size() > 2 && !until) || (words.size() == 5 && !untilStep)) {
            reply =
                Failure("autoplay wants seconds, then optionally: until POPUP, until bought or until step N");
        } else {
            Autoplay bot(host_.world(), *this);
            const bool untilBought = until && words[3] == "bought";
            // Stays empty for a plain run and for a popup, whose name is handed to the bot
            // separately below.
            std::function<bool()> stopWhen;
            if (untilBought)
                stopWhen = [] {
                    // Compares the text of the field, so it must be exactly {} to count as
                    // finished. If no field of that name is registered, the condition stays false.
                    for (const StateField& field : StateFields())
                        if (field.name == "unbought") return field.json() == "{}";
                    return false;
                };
            if (untilStep)
                stopWhen = [step = static_cast<int>(b)] {
                    // Looked up again at each call instead of being captured once. While the
                    // tutorial's saved data isn't there, the condition counts as not met.
                    auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
                    return saves && saves->TutorialLocalData() &&
                           saves->TutorialLocalData()->GetTutorialIndex() >= step;
                };
            reply["did"] = bot.Run(a, until && !untilBought && !untilStep ? words[3] : "", stopWhen);
        }
    } else if (command == "monkey") {
        if (!number(1, a) || a < 0) {
            reply = Failure("monkey wants seconds");
        } else {
            // Seeded from the options, so the same seed draws the same sequence of gestures. The
            // generator is made anew for each `monkey` command, so a second one in the same run
            // starts that sequence again.
            engine::Random random(host_.options().seed * 31 + 7);
            const double end = engine::Time::unscaledTime() + a;
            const float w = static_cast<float>(host_.options().width),
                        h = static_cast<float>(host_.options().height);
            while (engine::Time::unscaledTime() < end) {
                const int finger = nextFinger_++;
                const engine::Vec2 from{random.Range(0.0f, w), random.Range(0.0f, h)};
                host_.input().FingerDown(finger, from);
                const int holdFrames = random.Range(1, 40);
                const engine::Vec2 to{random.Range(0.0f, w), random.Range(0.0f, h)};
                for (int i = 1; i <= holdFrames; ++i) {
                    // Moves evenly along a straight line and reaches `to` on the last held frame,
                    // which is where the finger is then lifted.
                    host_.input().FingerMove(finger,
                                             from + (to - from) * (static_cast<float>(i) / holdFrames));
                    Frames(kFrameSeconds);
                }
                host_.input().FingerUp(finger, to);
                Frames(kFrameSeconds * random.Range(1, 20));
            }
        }
    } else {
        (void)c;
        reply = Failure("unknown command: " + command);
    }
    ok = reply["ok"].get<bool>();
    return reply.dump();
}

// Plays a thumb on the stick: press in the middle, lean, hold, let go. Returns false without
// touching the screen when there is no stick or its area is empty.
bool Playtest::HoldStick(engine::Vec2 direction, double seconds) {
    engine::VariableJoystick* stick = host_.world().FindObjectOfType<engine::VariableJoystick>();
    if (!stick) return false;
    const engine::Rect area = engine::RectTransform::Of(stick->gameObject()).WorldRect();
    if (area.empty()) return false;
    // Press inside the stick's area, then lean the finger the ring's radius that way.
    const engine::Vec2 press = area.center();
    float radius = 100;
    // Half the ring's width times the handle's range is taken as a full lean: a ring 200 pixels
    // wide with a range of 1 gives 100 pixels. The floor of 0.1 keeps the finger moving off the
    // centre even if the range is zero. Without a ring the 100 pixels above apply.
    if (stick->background)
        radius = stick->background->WorldRect().width * 0.5f * std::max(stick->handleRange, 0.1f);
    const float length = glm::length(direction);
    // Only directions longer than 1 are shortened: (3, 4) becomes (0.6, 0.8), while (0.5, 0)
    // remains half a lean. This also avoids dividing by zero for (0, 0).
    const engine::Vec2 lean = length > 1 ? direction / length : direction;
    const int finger = nextFinger_++;
    host_.input().FingerDown(finger, press);
    // Gives the press a frame of its own at the centre, so the lean that follows arrives as a
    // movement away from it.
    Frames(kFrameSeconds);
    host_.input().FingerMove(finger, press + lean * radius);
    Frames(seconds);
    host_.input().FingerUp(finger, press + lean * radius);
    Frames(kFrameSeconds * 2);
    return true;
}

// Whether the stick moves the player: leaned each way in turn, or, when a dialog, a tutorial
// mask or a battle that opened a moment ago holds the player, once more after answering it
// by touch as a player would.
bool Playtest::CanMove(std::string& error, bool& answered) {
    constexpr double kClearSeconds = 60;
    if (LeanMoves(error)) return true;
    // Set before the bot starts, so it also holds when the screen could not be cleared. The first
    // error is kept and extended in that case; otherwise the second attempt decides.
    answered = true;
    Autoplay bot(host_.world(), *this);
    if (!bot.ClearScreen(kClearSeconds)) {
        error +=
            ", and the screen was not clear after " + std::to_string(static_cast<int>(kClearSeconds)) + " s";
        return false;
    }
    return LeanMoves(error);
}

// Tries four directions because a wall or a counter may block some of them, and stops at the first
// that moves the player half a metre. A try counts from where the player stood when it began, so
// several small shifts don't add up to a pass.
bool Playtest::LeanMoves(std::string& error) {
    constexpr float kMovedMetres = 0.5f;
    constexpr double kLeanSeconds = 1.5;
    float farthest = 0;
    for (const engine::Vec2 way :
         {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
        engine::GameObject* player = host_.world().FindWithTag("Manager");
        if (!player) {
            error = "no player";
            return false;
        }
        // The player may be destroyed during the frames that HoldStick runs, so it is held through
        // a Ref and tested before its position is read. If it is gone, the next direction looks it
        // up again by tag.
        engine::Ref<engine::GameObject> walker = player;
        const engine::Vec3 from = player->transform().position();
        if (!HoldStick(way, kLeanSeconds)) {
            error = "no stick on screen";
            return false;
        }
        if (!walker) continue;
        const engine::Vec3 to = walker->transform().position();
        // Only x and z count, so falling or being lifted is not taken for walking.
        farthest = std::max(farthest, glm::length(engine::Vec2(to.x - from.x, to.z - from.z)));
        if (farthest >= kMovedMetres) return true;
    }
    error = "the stick moves the player at most " + std::to_string(farthest) + " m";
    return false;
}

// Checks the player, the target and the stick itself, because WalkTo reports each kind of failure
// as a plain false. The target's position is read once, so a target that moves is sought where it
// stood at the start.
bool Playtest::Walk(const std::string& name, std::string& error) {
    engine::World& world = host_.world();
    engine::GameObject* player = world.FindWithTag("Manager");
    engine::GameObject* target = world.Find(name);
    if (!player || !target) {
        error = !player ? "no player to walk" : "nothing named " + name;
        return false;
    }
    if (!world.FindObjectOfType<engine::VariableJoystick>()) {
        error = "no stick on screen";
        return false;
    }
    constexpr double kGiveUpSeconds = 60;
    const bool arrived = WalkTo(target->transform().position(), kGiveUpSeconds, {});
    if (!arrived) error = "could not reach " + name;
    return arrived;
}

// Takes a point already in the input's frame, with y upward, unlike the coordinates in the
// commands.
void Playtest::TapScreen(engine::Vec2 screen) {
    const int finger = nextFinger_++;
    host_.input().FingerDown(finger, screen);
    host_.input().FingerUp(finger, screen);
    Frames(kFrameSeconds * 3);
}

// Spreads the way over 20 frames, so the game sees a drag and not a jump: from x = 100 to x = 500
// the finger moves 20 pixels per frame. Both points are in the input's frame.
void Playtest::DragScreen(engine::Vec2 from, engine::Vec2 to) {
    const int finger = nextFinger_++;
    host_.input().FingerDown(finger, from);
    constexpr int kSteps = 20;
    for (int i = 1; i <= kSteps; ++i) {
        host_.input().FingerMove(finger, from + (to - from) * (static_cast<float>(i) / kSteps));
        Frames(kFrameSeconds);
    }
    host_.input().FingerUp(finger, to);
    Frames(kFrameSeconds * 3);
}

// Keeps one finger on the stick for the whole walk and turns the lean each frame toward the next
// corner of the path. `done` may be empty. The result says only whether the goal was reached, so
// it is false when `done` ended the walk on the way.
bool Playtest::WalkTo(engine::Vec3 goal, double seconds, const std::function<bool()>& done) {
    engine::World& world = host_.world();
    engine::GameObject* player = world.FindWithTag("Manager");
    engine::VariableJoystick* stick = world.FindObjectOfType<engine::VariableJoystick>();
    if (!player || !stick) return false;
    engine::Ref<engine::GameObject> walker = player;
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(player->transform().position(), goal, path) || path.corners.empty())
        path.corners = {player->transform().position(), goal};  // no mesh: head straight there
    const engine::Rect area = engine::RectTransform::Of(stick->gameObject()).WorldRect();
    const engine::Vec2 press = area.center();
    const float radius =
        stick->background ? stick->background->WorldRect().width * 0.5f * std::max(stick->handleRange, 0.1f)
                          : 100;
    constexpr float kArrivedMetres = 0.7f;
    constexpr float kBesideSolidMetres = 2.5f;  // a solid target is reached once we stand against it
    const int finger = nextFinger_++;
    host_.input().FingerDown(finger, press);
    Frames(kFrameSeconds);
    // Corner 0 is taken as the starting point, so the walk heads for the next one. For a path of a
    // single corner the index is clamped back to 0 where it is used.
    size_t corner = 1;
    bool arrived = false;
    float closest = 1e9f;
    double lastProgress = 0;
    // Counts the time of the frames asked for, in the walk and in the wait at the goal alike, so
    // the two together share the limit of `seconds`. The frames for pressing and releasing are not
    // counted.
    double spent = 0;
    for (; spent < seconds && walker; spent += kFrameSeconds) {
        engine::Vec3 at = walker->transform().position();
        // A corner counts as passed within 0.4 m, and several close ones can be passed in one
        // frame. The last corner is not skipped, so there is something to head for until arrival.
        while (corner + 1 < path.corners.size() &&
               glm::length(engine::Vec2(path.corners[corner].x - at.x, path.corners[corner].z - at.z)) < 0.4f)
            ++corner;
        const engine::Vec3 next = path.corners[std::min(corner, path.corners.size() - 1)];
        engine::Vec3 toward = next - at;
        toward.y = 0;
        const float distance = glm::length(engine::Vec2(goal.x - at.x, goal.z - at.z));
        // Progress needs a gain of more than 5 cm on the best distance so far, so trembling
        // against an obstacle doesn't count. The distance is the straight line to the goal, not
        // the length of path left.
        if (distance < closest - 0.05f) {
            closest = distance;
            lastProgress = spent;
        }
        // Within 0.7 m is arrival at once. Within 2.5 m it takes more than a second without
        // progress: a player stopped 1.8 m from the middle of a counter has arrived, while one
        // stuck at 3 m has not and goes on trying until the time is up.
        if (distance < kArrivedMetres || (distance < kBesideSolidMetres && spent - lastProgress > 1)) {
            arrived = true;
            break;
        }
        if (done && done()) break;
        // The stick is read in the camera's frame, flattened onto the ground.
        engine::Vec3 forward{0, 0, 1};
        if (engine::Camera* camera = engine::Camera::main()) forward = camera->transform().forward();
        forward.y = 0;
        // A camera that looks straight down has almost nothing left after flattening, and
        // normalizing that would give a meaningless direction, so the world's z axis is used
        // instead.
        forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : engine::Vec3(0, 0, 1);
        const engine::Vec3 right = glm::cross(engine::Vec3(0, 1, 0), forward);
        const float length = glm::length(toward);
        // Splits the way to the corner into the camera's right and forward parts, which become the
        // stick's x and y. With the camera facing +x, a corner further along +x gives (0, 1), a
        // push straight up. Dividing by the length makes it a full lean at any distance, and on
        // the corner itself the stick is centred.
        const engine::Vec2 lean =
            length > 1e-4f ? engine::Vec2(glm::dot(toward, right), glm::dot(toward, forward)) / length
                           : engine::Vec2(0);
        host_.input().FingerMove(finger, press + lean * radius);
        Frames(kFrameSeconds);
    }
    // Lifts the finger back at the centre of the stick, and the two frames let the release take
    // effect before anything else is done.
    host_.input().FingerUp(finger, press);
    Frames(kFrameSeconds * 2);
    // Standing there, wait for what the bot came for.
    if (arrived && done)
        for (; spent < seconds && !done(); spent += kFrameSeconds) Frames(kFrameSeconds);
    return arrived;
}

// Runs the lines in order and goes on after a failed one, so one run shows all failed checks. The
// result is 0 when no command failed, 1 when at least one did and 2 when the game hit a fatal
// error, which ends the script at that line.
int Playtest::RunScript(std::istream& in, std::ostream& out) {
    int status = 0;
    for (std::string line; std::getline(in, line);) {
        bool ok = true;
        const std::string reply = Run(line, ok);
        if (reply.empty()) continue;
        // Flushed after each reply, so a program that sends commands through a pipe can read the
        // answer before it sends the next one.
        out << reply << '\n' << std::flush;
        if (!ok) status = 1;
        // Tested after the reply is written, so the answer to the command that met the fatal error
        // still appears in the output.
        if (!host_.FatalError().empty()) {
            std::cerr << "sunvale-playtest: " << host_.FatalError() << '\n';
            return 2;
        }
    }
    return status;
}

}  // namespace app
