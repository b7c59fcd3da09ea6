# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# stihoplet: `make run` builds, installs and starts the program, `make test`
# builds and runs every test, `make bench` runs the benchmarks. Each installs
# the Debian packages it needs first when some are missing. `make install`
# lays the program out under PREFIX (bin/, share/), `make uninstall` takes
# out what install put there, `make deb` builds a Debian package.

BUILD   ?= build
# A second build with AddressSanitizer and UndefinedBehaviorSanitizer, which
# make test runs too: any report fails the run.
ASAN    ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
# Where make install lays the program out: PREFIX/bin/stihoplet and
# PREFIX/share/...; with ~/.local the program is on PATH and its launcher in
# the desktop's menu. DESTDIR, when set, stages the install below it.
PREFIX  ?= $(HOME)/.local
# What builds and runs the program.
BUILD_DEBS := cmake g++ make pkg-config qt6-base-dev libqt6svg6 libgl-dev \
              qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
# What the tests add: GoogleTest, a display and a window manager for the
# windows, the sources of the default dictionary, the launcher's validators,
# the layout and licence checks, and the Debian package's tools.
TEST_DEBS  := libgtest-dev libgmock-dev xvfb xauth x11-utils festvox-ru hunspell hunspell-ru mythes-ru \
              fortunes-ru mueller7accent-dict \
              python3 openbox xdotool desktop-file-utils appstream clang-format reuse \
              lintian dpkg-dev file
# What the benchmarks add.
BENCH_DEBS := libbenchmark-dev xvfb xauth x11-utils openbox xdotool python3
DEBS       := $(BUILD_DEBS)
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build install uninstall run test test-deps sanitized bench deb fuzz clean

all: build

deps:
	@missing=""; \
	for p in $(DEBS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing Debian packages:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# A build configured where GoogleTest or the benchmark library is missing
# builds the program alone; make test and make bench configure them in.
configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, build/stihoplet_VERSION_ARCH.deb, by CPack.
deb: build
	cd $(BUILD) && cpack -G DEB

uninstall:
	cmake -DPREFIX="$(PREFIX)" -P packaging/uninstall.cmake

run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "stihoplet needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set."; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory install
	"$(PREFIX)/bin/stihoplet"

test-deps:
	@$(MAKE) --no-print-directory deps DEBS="$(BUILD_DEBS) $(TEST_DEBS)"

test: test-deps sanitized
	@$(MAKE) --no-print-directory configure DEBS="$(BUILD_DEBS) $(TEST_DEBS)"
	cmake $(BUILD) -DSTIHOPLET_BUILD_TESTS=ON > /dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitized: test-deps
	@[ -f $(ASAN)/CMakeCache.txt ] || cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
	  -DSTIHOPLET_BUILD_BENCH=OFF -DSTIHOPLET_BUILD_TESTS=ON -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench:
	@$(MAKE) --no-print-directory build DEBS="$(BUILD_DEBS) $(BENCH_DEBS)"
	cmake $(BUILD) -DSTIHOPLET_BUILD_BENCH=ON > /dev/null
	cmake --build $(BUILD) -j $(JOBS)
	./$(BUILD)/bench/stihoplet_bench $(if $(BENCH_JSON),--benchmark_out=$(BENCH_JSON) --benchmark_out_format=json) && ./$(BUILD)/bench/stihoplet_memory && ./$(BUILD)/bench/stihoplet_poem_bench && ./$(BUILD)/bench/stihoplet_verse_quality
	xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/poem_under_wm.py \
	  $(BUILD)/bench/stihoplet_poem_window $(BUILD)
	xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/poem_memory.py \
	  $(BUILD)/bench/stihoplet_poem_window $(BUILD)

# The fuzz targets (fuzz/, clang with libFuzzer), each run for FUZZ_SECONDS
# from its seeds in fuzz/corpus; a crash, leak, timeout or sanitizer report
# fails the run and leaves the input in $(FUZZ_BUILD)/artifacts.
FUZZ_BUILD   ?= /tmp/build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := dictionary scheme_file number_reading add_word line_composer

FUZZ_DEBS    := clang libclang-rt-14-dev

fuzz:
	@$(MAKE) --no-print-directory deps DEBS="$(BUILD_DEBS) $(FUZZ_DEBS)"
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_BUILD) \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTIHOPLET_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@failed=""; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts/$$t; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	    > $(FUZZ_BUILD)/fuzz_$$t.log 2>&1 \
	    || { failed="$$failed $$t"; tail -n 40 $(FUZZ_BUILD)/fuzz_$$t.log; }; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzzing failed:$$failed"; exit 1; fi; \
	echo "fuzzing found nothing"

clean:
	rm -rf $(BUILD) $(ASAN)
