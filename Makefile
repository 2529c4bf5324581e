# `make run` plays the game, `make test` builds and runs every test. On a new Debian 12
# machine each first installs the packages listed in packages.txt.
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-release test-asan build build-asan deps format format-check clean bench playthrough inn-runs-itself tidy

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
# every command, with the state after each ten minutes of play, goes to build/playthrough/.
PLAYTHROUGH := build/playthrough
playthrough: build
	rm -rf $(PLAYTHROUGH) && mkdir -p $(PLAYTHROUGH)
	cd $(PLAYTHROUGH) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  ../../tests/playthrough/playthrough.txt > log.jsonl; status=$$?; \
	  grep '"ok":false' log.jsonl; echo "playthrough log: $(PLAYTHROUGH)/log.jsonl"; exit $$status

# The whole inn bought, the innkeeper standing still for half an hour of game time: every
# room turns over, the toilet blocks are used and refilled, cars and ice cream pay, and no
# walker stands still for long. Some minutes of real time, so it is not among the tests.
INNRUN := build/inn-runs-itself
inn-runs-itself: build
	rm -rf $(INNRUN) && mkdir -p $(INNRUN)
	cd $(INNRUN) && ../release/bin/sunvale-playtest --data-dir data --now 2026-12-29T09:00:00 \
	  --save ../../tests/scenarios/saves/full-inn.json ../../tests/playthrough/inn-runs-itself.txt > log.jsonl; \
	  status=$$?; grep '"ok":false' log.jsonl; echo "log: $(INNRUN)/log.jsonl"; exit $$status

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
