# `make run` plays the game, `make test` builds and runs every test. On a new Debian 12
# machine each first installs the packages listed in packages.txt.
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test test-release test-asan build build-asan deps format format-check clean bench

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

bench: build
	./build/release/bin/sunvale-bench

deps:
	@missing=$$(for p in $$(grep -v '^#' packages.txt); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

format-check:
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
