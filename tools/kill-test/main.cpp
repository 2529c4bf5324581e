// sunvale-kill-test: kills the game at random moments of play and checks each restart.
//
// It starts sunvale-playtest on one data folder with the bot playing, kills it with SIGKILL
// at a random moment, starts it again, and so on. Every start must load, and against the
// last state the killed game printed: the player's level, every pad's level and the
// tutorial step never go down, and the cash in the wallet plus what has gone into the pads
// (levels bought and partial payments) is never less, save for bills that were still on
// their way to the wallet. The exit status is 0 when every start passed.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

struct Options {
    std::string playtest, dataDir, log;
    int kills = 200;
    unsigned seed = 1;
    double loadSeconds = 60;  // a start that prints no state in this long has failed to load
    double maxPlaySeconds = 4;
};

struct Child {
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string pending;  // output not yet cut into lines
};

bool Spawn(const Options& options, Child& child, std::string& error) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        const int quiet = open(options.log.empty() ? "/dev/null" : (options.log + ".stderr").c_str(),
                               O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (quiet >= 0) dup2(quiet, 2);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        execl(options.playtest.c_str(), options.playtest.c_str(), "--data-dir", options.dataDir.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    child = {pid, toChild[1], fromChild[0], {}};
    fcntl(child.out, F_SETFL, O_NONBLOCK);
    return true;
}

void Send(Child& child, const std::string& text) {
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(child.in, text.data() + sent, text.size() - sent);
        if (n <= 0) return;  // the game is gone; its output tells the rest
        sent += static_cast<size_t>(n);
    }
}

// Reads what the game printed, waiting up to `seconds`; false once its output has ended.
bool ReadLines(Child& child, double seconds, std::vector<std::string>& lines) {
    pollfd fd{child.out, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(seconds * 1000)) <= 0) return true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(child.out, buffer, sizeof buffer);
        if (n == 0) return false;
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        child.pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = child.pending.find('\n')) != std::string::npos;) {
            lines.push_back(child.pending.substr(0, end));
            child.pending.erase(0, end + 1);
        }
    }
}

// The state in a reply line of the "state" command, if it is one.
std::optional<Json> StateOf(const std::string& line) {
    Json reply = Json::parse(line, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("state")) return std::nullopt;
    return reply["state"];
}

// The state in a reply line once the game has loaded its save (before, the loading screen
// shows and the save's fields are null).
std::optional<Json> Loaded(const std::string& line) {
    std::optional<Json> state = StateOf(line);
    if (!state || !state->contains("levels") || !(*state)["levels"].is_object() ||
        !(*state)["ledger"].is_object())
        return std::nullopt;
    return state;
}

long long Number(const Json& state, const char* path) {
    const Json* node = &state;
    for (const char* part = path; *part;) {
        const char* dot = std::strchr(part, '.');
        const std::string name = dot ? std::string(part, dot) : std::string(part);
        if (!node->is_object() || !node->contains(name)) return 0;
        node = &(*node)[name];
        part = dot ? dot + 1 : part + name.size();
    }
    return node->is_number() ? node->get<long long>() : 0;
}

// What must hold between the last state a killed game printed and the next start.
std::vector<std::string> Compare(const Json& before, const Json& after) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& text) { faults.push_back(text); };
    if (Number(after, "level") < Number(before, "level"))
        fault("player level went down from " + std::to_string(Number(before, "level")) + " to " +
              std::to_string(Number(after, "level")));
    if (Number(after, "tutorial") < Number(before, "tutorial"))
        fault("tutorial step went down from " + std::to_string(Number(before, "tutorial")) + " to " +
              std::to_string(Number(after, "tutorial")));
    if (before.contains("levels") && before["levels"].is_object())
        for (const auto& [id, level] : before["levels"].items()) {
            const Json& now = after.contains("levels") ? after["levels"] : Json::object();
            const long long was = level.is_number() ? level.get<long long>() : 0;
            const long long is = now.contains(id) && now[id].is_number() ? now[id].get<long long>() : -1;
            if (is < was)
                fault(id + " went down from level " + std::to_string(was) + " to " + std::to_string(is));
        }
    const long long worthBefore = Number(before, "ledger.worth"), worthAfter = Number(after, "ledger.worth");
    const long long inFlight = Number(before, "ledger.inFlight");
    if (worthAfter < worthBefore - inFlight)
        fault("wallet and pads hold " + std::to_string(worthAfter) + ", before the kill " +
              std::to_string(worthBefore) + " with " + std::to_string(inFlight) + " on its way");
    return faults;
}

// False on an unknown option, a missing one or a number that does not read as one.
bool ParseArguments(int argc, char** argv, Options& options) try {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--playtest")
            options.playtest = value;
        else if (name == "--data-dir")
            options.dataDir = value;
        else if (name == "--log")
            options.log = value;
        else if (name == "--kills")
            options.kills = std::stoi(value);
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value));
        else if (name == "--load-seconds")
            options.loadSeconds = std::stod(value);
        else if (name == "--play-seconds")
            options.maxPlaySeconds = std::stod(value);
        else
            return false;
    }
    return argc % 2 == 1 && !options.playtest.empty() && !options.dataDir.empty() && options.kills >= 0;
} catch (const std::logic_error&) {  // std::stoi and the like: invalid_argument, out_of_range
    return false;
}

int Run(int argc, char** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: sunvale-kill-test --playtest PATH --data-dir DIR [--kills N] [--seed N] [--log FILE]"
            " [--load-seconds S] [--play-seconds S]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);  // a game that is gone shows in its output, not by killing us
    std::ofstream log;
    if (!options.log.empty()) log.open(options.log);
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> share(0, 1);
    std::optional<Json> last;  // the last state seen before a kill
    int failures = 0, loads = 0, killedLoading = 0;
    // Each start but the last is killed; the last quits by itself after one state.
    for (int run = 0; run <= options.kills; ++run) {
        Child child;
        std::string error;
        if (!Spawn(options, child, error)) {
            std::fprintf(stderr, "cannot start %s: %s\n", options.playtest.c_str(), error.c_str());
            return 2;
        }
        const bool final = run == options.kills;
        // One kill in eight lands while the game is still starting.
        const bool killWhileLoading = !final && run > 0 && share(random) < 0.125;
        const double playSeconds = share(random) * options.maxPlaySeconds;
        // States every tenth of a second while the loading screen shows, then the bot plays.
        std::string script;
        for (int i = 0; i < 100; ++i) script += "wait 0.1\nstate\n";
        if (!final)
            for (int i = 0; i < 2000; ++i) script += "autoplay 2\nstate\n";
        Send(child, script);
        if (final) close(child.in);
        std::vector<std::string> lines;
        const auto started = Clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
        bool open = true;
        std::optional<Json> first;
        double loadedAt = 0;
        if (killWhileLoading) {
            const double at = share(random) * 0.8;
            while (open && elapsed() < at) open = ReadLines(child, at - elapsed(), lines);
            ++killedLoading;
        } else {
            bool refused = false;
            for (size_t seen = 0; open && !first && !refused && elapsed() < options.loadSeconds;) {
                open = ReadLines(child, 0.05, lines);
                for (; seen < lines.size() && !first && !refused; ++seen) {
                    first = Loaded(lines[seen]);
                    refused = lines[seen].find("\"ok\":false") != std::string::npos;
                }
            }
            loadedAt = elapsed();
            while (open && !final && elapsed() < loadedAt + playSeconds)
                open = ReadLines(child, loadedAt + playSeconds - elapsed(), lines);
            // The last start quits by itself at the end of its script.
            while (open && final && elapsed() < loadedAt + options.loadSeconds)
                open = ReadLines(child, 0.2, lines);
        }
        if (!final || open) kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        while (ReadLines(child, 0.2, lines)) {
        }
        close(child.in);
        close(child.out);
        for (const std::string& line : lines)
            if (log) log << line << '\n';
        for (size_t i = 0; i < lines.size() && !first; ++i) first = Loaded(lines[i]);
        if (killWhileLoading && !first) {
            if (log) log << "# start " << run << " killed while loading\n";
            continue;
        }
        if (!first) {
            ++failures;
            std::printf("start %d did not load (exit %d, %zu lines)\n", run,
                        WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), lines.size());
            continue;
        }
        ++loads;
        if (last)
            for (const std::string& fault : Compare(*last, *first)) {
                ++failures;
                std::printf("start %d: %s\n", run, fault.c_str());
            }
        // The newest state this run printed is what the next start is held to.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (std::optional<Json> state = Loaded(*line)) {
                last = state;
                break;
            }
        if (log)
            log << "# start " << run << " loaded in " << loadedAt << " s, killed after " << playSeconds
                << " s of play\n";
    }
    const Json& end = last ? *last : Json::object();
    std::printf(
        "%d kills (%d while loading), %d starts loaded, %d faults; at the end: level %lld, tutorial %lld, "
        "worth %lld, %zu objects with levels\n",
        options.kills, killedLoading, loads, failures, Number(end, "level"), Number(end, "tutorial"),
        Number(end, "ledger.worth"), end.contains("levels") ? end["levels"].size() : size_t{0});
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "sunvale-kill-test: %s\n", failure.what());
        return 1;
    }
}
