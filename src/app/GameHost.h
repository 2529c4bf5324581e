#pragma once
// The running game as the programs see it: the world with every engine service, the
// content registered, the store opened on the data folder and the first scene loading.
// The window and the playtest tool drive it one frame at a time.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/scene/World.h"

namespace engine {
class GraphicsDevice;
class Input;
class Renderer;
class KeyValueStore;
class ManualWallClock;
}  // namespace engine

namespace app {

class GameHost {
  public:
    // `simulatedClock`: the wall clock starts at `options.now` (or the real time) and
    // moves only with simulated time, as in the playtest tool.
    GameHost(const Options& options, bool simulatedClock);
    ~GameHost();

    // Opens the store on the data folder, adds the services and loads the first scene;
    // false with a one-line reason when the game cannot start.
    bool Start(const std::string& firstScene, std::string& error);
    // Quits the game as a player would (the world goes, the store closes cleanly) and
    // starts it again on the same data folder with the first scene, the wall clock going on
    // from where it was. A renderer that was attached is attached again.
    // `awaySeconds` pass on the simulated wall clock while the game is closed.
    bool Restart(std::string& error, double awaySeconds = 0);
    void Frame(double realSeconds);
    // Draws every frame from now on with this device, which must outlive the host...
    engine::Renderer& AttachRenderer(engine::GraphicsDevice& device);
    // ...or which the host keeps, and closes after the world.
    engine::Renderer& AttachRenderer(std::unique_ptr<engine::GraphicsDevice> device);
    engine::Renderer* renderer() { return renderer_; }

    // Set when the game cannot go on (a shipped table broke its rules): the reason.
    const std::string& FatalError() const { return fatal_; }

    engine::World& world() { return *world_; }
    engine::Input& input() { return *input_; }
    // The simulated wall clock, or null for the device clock.
    engine::ManualWallClock* simulatedClock() { return clock_; }
    const Options& options() const { return options_; }

  private:
    void MakeWorld(bool simulatedClock, double clockStart);
    // Writes the keys of the --save file into the store, once a process.
    bool ApplySaveFile(std::string& error);

    Options options_;
    std::string firstScene_;
    engine::GraphicsDevice* device_ = nullptr;  // of the attached renderer
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::World> world_;
    engine::Input* input_ = nullptr;
    engine::ManualWallClock* clock_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
    std::string fatal_;
    bool saveApplied_ = false;
    std::unique_ptr<engine::GraphicsDevice> ownDevice_;  // declared after the world: closed after it
};

}  // namespace app
