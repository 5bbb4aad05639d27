# make play | make test | make sanitize | make fuzz | make bench | make deps
# Everything goes through CMake; these targets only add the set-up steps.

JOBS ?= $(shell nproc)
# Paths from the Makefile's own folder, so `make -f .../Makefile` works from anywhere.
ROOT := $(patsubst %/,%,$(dir $(abspath $(lastword $(MAKEFILE_LIST)))))
DEBUG_DIR := $(ROOT)/build/debug
RELEASE_DIR := $(ROOT)/build/release
SANITIZE_DIR := $(ROOT)/build/sanitize
FUZZ_DIR := $(ROOT)/build/fuzz
WERROR := $(if $(CI),ON,OFF)
# Seconds each fuzz harness runs in `make fuzz`.
FUZZ_SECONDS ?= 60

# The sanitizer run keeps the GL driver loaded to the end of each test, so
# that the driver's own leaks carry its name and the suppressions file can
# tell them from the game's.
LIBDIR := /usr/lib/$(shell gcc -print-multiarch)
GL_DRIVER := $(wildcard $(LIBDIR)/dri/swrast_dri.so $(LIBDIR)/libEGL_mesa.so.0 $(LIBDIR)/libEGL.so.1)
empty :=
SANITIZE_ENV := LIBGL_ALWAYS_SOFTWARE=1 \
	LD_PRELOAD=$(subst $(empty) $(empty),:,$(GL_DRIVER)) \
	ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 \
	LSAN_OPTIONS=suppressions=$(ROOT)/tests/sanitize/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: play test sanitize fuzz fuzz-deps bench deps build build-release clean format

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

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
$(SANITIZE_DIR)/build.ninja: | deps
	cmake -S $(ROOT) -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMARO_SANITIZE=ON \
	      -DGLIMMARO_BENCH=OFF

sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600

# libFuzzer harnesses of tests/fuzz, built with clang; each runs
# FUZZ_SECONDS. What they find goes to build/fuzz/reproducers/<harness>/;
# copied to tests/fuzz/reproducers/<harness>/ it becomes an ordinary test.
fuzz-deps:
	@bash $(ROOT)/scripts/install-deps.sh fuzz

$(FUZZ_DIR)/build.ninja: | fuzz-deps
	cmake -S $(ROOT) -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DGLIMMARO_FUZZ=ON -DGLIMMARO_BENCH=OFF

fuzz: fuzz-deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@for f in $(FUZZ_DIR)/tests/fuzz/fuzz_*; do \
	  name=$${f##*/fuzz_}; \
	  mkdir -p $(FUZZ_DIR)/corpus/$$name $(FUZZ_DIR)/reproducers/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	      -artifact_prefix=$(FUZZ_DIR)/reproducers/$$name/ \
	      $(FUZZ_DIR)/corpus/$$name $(ROOT)/tests/fuzz/corpus/$$name || exit 1; \
	done

play: build-release
	$(RELEASE_DIR)/glimmaro $(ARGS)

bench: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/bench_*; do echo "== $$b"; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $$b || exit 1; done

format:
	cd $(ROOT) && find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(ROOT)/build
