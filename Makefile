# make play | make test | make bench | make deps
# Everything goes through CMake; these targets only add the set-up steps.

JOBS ?= $(shell nproc)
# Paths from the Makefile's own folder, so `make -f .../Makefile` works from anywhere.
ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
DEBUG_DIR := $(ROOT)/build/debug
RELEASE_DIR := $(ROOT)/build/release
WERROR := $(if $(CI),ON,OFF)

.PHONY: play test bench deps build build-release clean format

deps:
	@bash $(ROOT)/scripts/install-deps.sh

$(DEBUG_DIR)/build.ninja: | deps
	cmake -S $(ROOT) -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMARO_WERROR=$(WERROR)

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S $(ROOT) -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-release: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target glimmaro

test: build
	cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

play: build-release
	$(RELEASE_DIR)/glimmaro $(ARGS)

bench: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b || exit 1; done

format:
	cd $(ROOT) && find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(ROOT)/build
