# `make run` plays the game, `make test` builds and runs every test. On a new Debian 12
# machine each first installs the packages listed in packages.txt.
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-release test-asan build build-asan deps format format-check clean bench playthrough \
  playthrough-seeds inn-runs-itself eight-hours tutorial-restarts monkey-seeds kill-test tidy

run: build
	./build/release/bin/sunvale

test: test-release test-asan format-check

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

test-release: build
	ctest --preset release

test-asan: build-asan
	ctest --preset asan

# The bot plays a new game until everything is bought, then checks a restart keeps it all.
# Long (game hours, run far faster than real time), so it is not among the tests. The log of
# every command, with the state after each ten minutes of play, goes to build/playthrough/
# (build/playthrough-SEED/ with `SEED=n`, which seeds the game's random source).
# `make playthrough-seeds` plays five seeds one after the other and fails if any run fails.
SEED ?=
PLAYTHROUGH := build/playthrough$(if $(SEED),-$(SEED))
playthrough: build
	rm -rf $(PLAYTHROUGH) && mkdir -p $(PLAYTHROUGH)
	cd $(PLAYTHROUGH) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  $(if $(SEED),--seed $(SEED)) ../../tests/playthrough/playthrough.txt > log.jsonl; status=$$?; \
	  grep '"ok":false' log.jsonl; echo "playthrough log: $(PLAYTHROUGH)/log.jsonl"; exit $$status

PLAYTHROUGH_SEEDS ?= 1 2 3 4 5
playthrough-seeds: build
	@failed=""; for seed in $(PLAYTHROUGH_SEEDS); do \
	  $(MAKE) --no-print-directory playthrough SEED=$$seed || failed="$$failed $$seed"; done; \
	if [ -n "$$failed" ]; then echo "playthrough failed for seeds:$$failed"; exit 1; fi; \
	echo "playthrough passed for seeds: $(PLAYTHROUGH_SEEDS)"

# The whole inn bought, the innkeeper standing still for half an hour of game time: every
# room turns over, the toilet blocks are used and refilled, cars and ice cream pay, and no
# walker stands still for long. Some minutes of real time, so it is not among the tests.
INNRUN := build/inn-runs-itself
inn-runs-itself: build
	rm -rf $(INNRUN) && mkdir -p $(INNRUN)
	cd $(INNRUN) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  --save ../../tests/scenarios/saves/full-inn.json ../../tests/playthrough/inn-runs-itself.txt > log.jsonl; \
	  status=$$?; grep '"ok":false' log.jsonl; echo "log: $(INNRUN)/log.jsonl"; exit $$status

# Eight hours of game time in the whole inn, nothing drawn: live objects and resident memory
# stay flat after the first hour (within 5%) and under 150 MB. The state after each hour is
# in the log. An hour or more of real time, so it is not among the tests.
EIGHTHOURS := build/eight-hours
eight-hours: build
	rm -rf $(EIGHTHOURS) && mkdir -p $(EIGHTHOURS)
	cd $(EIGHTHOURS) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  --save ../../tests/scenarios/saves/full-inn.json ../../tests/playthrough/eight-hours.txt > log.jsonl; \
	  status=$$?; grep '"ok":false' log.jsonl; grep -o '"objects":[0-9]*,"rssMB":[0-9.]*' log.jsonl; \
	  echo "log: $(EIGHTHOURS)/log.jsonl"; exit $$status

# From a new save the bot plays to the start of each tutorial step, the game is quit and
# started again there, and the bot must still reach the next one, through all eighteen.
# Game hours, so it is not among the tests (which run the first steps).
TUTORIAL_RESTARTS := build/tutorial-restarts
tutorial-restarts: build
	rm -rf $(TUTORIAL_RESTARTS) && mkdir -p $(TUTORIAL_RESTARTS)
	cd $(TUTORIAL_RESTARTS) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  ../../tests/playthrough/tutorial-restarts.txt > log.jsonl; status=$$?; \
	  grep '"ok":false' log.jsonl; echo "log: $(TUTORIAL_RESTARTS)/log.jsonl"; exit $$status

# Ten minutes of random touches on each of twenty seeds under the sanitizers, then the bot
# plays on and the game must be left playable (tests/playthrough/monkey-seeds.txt). One
# seed at a time; the tests run one seed for a minute.
MONKEY_SEEDS := build/monkey-seeds
SEEDS ?= $(shell seq 1 20)
monkey-seeds: build-asan
	rm -rf $(MONKEY_SEEDS) && mkdir -p $(MONKEY_SEEDS)
	@failed=""; for seed in $(SEEDS); do \
	  ASAN_OPTIONS=detect_leaks=0 ./build/asan/bin/sunvale-playtest --data-dir $(MONKEY_SEEDS)/data-$$seed \
	    --seed $$seed --now 2026-12-29T09:00:00 tests/playthrough/monkey-seeds.txt \
	    > $(MONKEY_SEEDS)/log-$$seed.jsonl 2> $(MONKEY_SEEDS)/stderr-$$seed.txt \
	    && echo "seed $$seed: playable" \
	    || { failed="$$failed $$seed"; echo "seed $$seed:"; grep '"ok":false' $(MONKEY_SEEDS)/log-$$seed.jsonl; }; \
	done; echo "logs: $(MONKEY_SEEDS)/"; [ -z "$$failed" ] || { echo "failed seeds:$$failed"; exit 1; }

# Two hundred kills (SIGKILL) at random moments of the bot's play, each followed by a new
# start on the same save that must load and keep every level and every coin paid in.
KILL_TEST := build/kill-test
KILLS ?= 200
kill-test: build
	rm -rf $(KILL_TEST) && mkdir -p $(KILL_TEST)
	./build/release/bin/sunvale-kill-test --playtest build/release/bin/sunvale-playtest \
	  --data-dir $(KILL_TEST)/data --kills $(KILLS) --log $(KILL_TEST)/log.jsonl

bench: build
	./build/release/bin/sunvale-bench

deps:
	@missing=$$(for p in $$(grep -v '^#' packages.txt); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# clang-tidy over src/ and tools/ with the checks in .clang-tidy; fails on any finding and
# keeps the whole output in build/tidy/report.txt. `make tidy FIX=1` applies the fixes it
# suggests. Each file is parsed whole, so a cold run takes well over five minutes even on
# all cores: it is a target of its own, not part of `make test`.
tidy: deps
	cmake --preset release >/dev/null
	python3 tools/tidy/run-tidy.py -j $(JOBS) $(if $(FIX),--fix)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check:
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
