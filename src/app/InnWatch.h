#pragma once
// The playtest's view of an inn running by itself: the cash each place has put on its
// stacks (rooms, toilet blocks, the car park, the ice-cream stand), the refills of each
// toilet block, and the longest time any walker with somewhere to go has stood still
// outside a queue (a walker a line holds is queueing; one a spot serves has stopped). It only looks; it never
// changes the game.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {
class World;
}

namespace app {

class InnWatch {
  public:
    static constexpr double kStuckSeconds = 20;
    static constexpr float kStillMetres = 0.3f;    // less movement than this is standing still
    static constexpr float kArrivedMetres = 0.5f;  // this near its goal a walker has arrived

    InnWatch();
    ~InnWatch();
    InnWatch(const InnWatch&) = delete;
    InnWatch& operator=(const InnWatch&) = delete;

    // The bills resting on every cash stack, and the cells the stacks have for them: cash
    // the innkeeper has not collected yet, bounded by the cells (a full stack merges).
    static void CountBills(engine::World& world, int& bills, int& cells);
    // The walkers (guests, cars, staff, zombies) alive, and the objects they are made of;
    // guests and cars come and go, so their number rises and falls.
    static void CountWalkers(engine::World& world, int& walkers, int& objects);

    // Looks at the stacks and walkers after a frame; `now` in real seconds.
    void Watch(engine::World& world, double now);
    // {"earned": {id: cash}, "refills": {id: n}, "walkers": {"longestStill": s, "who": name, "at": [x, z],
    //  "goal": [x, z], "left": metres, "stuck": n}} as JSON text. A walker in a line is
    //  queueing wherever it stands; any other walker going somewhere counts.
    std::string Json() const;

  private:
    struct Walker {
        engine::Vec3 since{0};
        double stillFrom = 0;
        bool counting = false;
    };
    std::map<std::string, long long> earned_;
    std::map<std::string, int> refills_;
    std::unordered_map<const void*, long long> stackWorth_;  // each stack's resting cash last frame
    std::unordered_map<const void*, bool> fillShown_;        // each refill spot, shown last look
    std::unordered_map<const void*, Walker> walkers_;
    double longestStill_ = 0;
    std::string longestWho_;
    engine::Vec3 longestAt_{0};    // where it stood
    engine::Vec3 longestGoal_{0};  // and where it was going
    float longestLeft_ = 0;        // path metres it had left
    int stuck_ = 0;                // walkers that stood still beyond kStuckSeconds, each counted once a stop
    double lastLook_ = -1;
};

}  // namespace app
