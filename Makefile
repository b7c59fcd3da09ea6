# stihoplet: `make run` builds, installs and starts the program, `make test`
# builds and runs every test, `make bench` runs the benchmarks. Each installs
# the Debian packages it needs first when some are missing. `make install`
# puts the program and its files into PREFIX and its launcher into the
# desktop's menu; `make uninstall` takes out what install put there.

BUILD   ?= build
# A second build with AddressSanitizer and UndefinedBehaviorSanitizer, which
# make test runs too: any report fails the run.
ASAN    ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
# The program's folder: the program, its dictionary and schemes, and the
# files the user makes with it.
PREFIX  ?= $(HOME)/stihoplet
DEBS    := cmake g++ make pkg-config qt6-base-dev libqt6svg6 libgl-dev libgtest-dev libgmock-dev \
           libbenchmark-dev xvfb xauth x11-utils festvox-ru hunspell hunspell-ru python3 \
           openbox xdotool help2man desktop-file-utils appstream \
           qt6-l10n-tools qt6-tools-dev qt6-translations-l10n clang-format
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build install uninstall run test sanitized bench fuzz clean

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

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	cmake -DPREFIX="$(PREFIX)" -P packaging/uninstall.cmake

run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "stihoplet needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set."; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory install
	"$(PREFIX)/stihoplet"

test: build sanitized
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitized: deps
	@[ -f $(ASAN)/CMakeCache.txt ] || cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
	  -DSTIHOPLET_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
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
	@$(MAKE) --no-print-directory deps DEBS="$(DEBS) $(FUZZ_DEBS)"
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
