# The two commands that matter: `make play` and `make test`. See README.md.
# One compile job per core, but no more than the free memory holds (about 1 GB per job with
# the sanitizers), so a busy or small machine slows down instead of losing compilers.
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 1048576)}' /proc/meminfo 2>/dev/null); \
  [ -n "$$m" ] && [ "$$m" -lt "$$c" ] && c=$$m; [ "$$c" -lt 2 ] && c=2; echo $$c)
BUILD ?= build
ASAN_BUILD ?= $(BUILD)/asan
FUZZ_BUILD ?= $(BUILD)/fuzz
FUZZ_SECONDS ?= 20
# CI treats warnings as errors.
WERROR := $(if $(CI),ON,OFF)
CMAKE_COMMON = -G Ninja -DZELLORA_WERROR=$(WERROR)
PLAY_ARGS ?=

.PHONY: install package test-package web serve-web test-web
.PHONY: play test setup build build-asan build-fuzz unit asan fuzz bench format clean docs-pictures check-layers

setup:
	@scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the game and what it needs (its resources, the catalogues and the tool that makes them);
# the tests, benchmarks and other programs are built by make test.
play: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zellora
	$(BUILD)/bin/zellora $(PLAY_ARGS)

unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DZELLORA_SANITIZE=ON \
	  -DCMAKE_CXX_FLAGS=-O1

build-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZELLORA_FUZZ=ON -DZELLORA_WITH_SDL=OFF

build-fuzz: setup $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz: build-fuzz
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The benchmark programs; the whole-program bench tools (bench_process and the like) take their own
# arguments and are left out.
bench: build
	@for b in $(BUILD)/bin/bench_*; do \
	  $$b --benchmark_list_tests >/dev/null 2>&1 || continue; \
	  echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done
	@echo "Whole-program figures (start-up, idle, memory, the reader beside its peer): see README, Performance."

# No folder includes a folder above it, and only the SDL backend includes SDL.
check-layers:
	@scripts/check-layers.sh

# make install PREFIX=/usr/local (DESTDIR is honoured too).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package in $(BUILD)/package/.
package: build
	cd $(BUILD) && cpack -G DEB

# The package unpacked into a temporary folder and played from there.
test-package: package
	scripts/check-package.sh $(BUILD)

# The game in the browser: build-web/bin/index.html (emscripten, and the SDL2 family built for wasm
# once into ~/.cache/zellora-web by scripts/setup-web.sh).
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
web: build
	ZELLORA_WERROR=$(WERROR) JOBS=$(JOBS) scripts/build-web.sh $(BUILD) $(WEB_BUILD)

# Serves the browser build on 127.0.0.1 for a person to open.
serve-web: web
	/usr/bin/python3 scripts/serve-web.py $(WEB_BUILD)/bin --port $(WEB_PORT)

# The browser build played in headless chromium: a level solved, a screenshot, a reload.
test-web: web
	scripts/test-web.sh $(WEB_BUILD) $(BUILD)

# Everything CI checks: the folder order, unit tests, the sanitizer run, a short fuzz run, the
# package and the browser game; the last line says what passed and where the fuzzers' output went.
# The tests read the game's English texts: the language of the machine that runs them must not
# choose another one.
unit asan test-package test-web test: export LC_ALL := C.UTF-8

test: check-layers unit asan fuzz test-package test-web
	@scripts/test-summary.sh $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)

# The README's pictures: the screenshots script on a fixed date and random seed, a few of its shots kept in docs/.
SHOTS = $(abspath $(BUILD))/shots
DOC_PICTURES = main package-normal level play-normal daily editor-edit editor-play marks clear-best level-bests \
  keys-main keys-level keys-popup play-wide endless endless-normal endless-fake endless-rotate
docs-pictures: build
	rm -rf $(SHOTS) && mkdir -p $(SHOTS) docs/pictures
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --data-dir data --clock "2028-03-15 10:00:00" --script $(CURDIR)/app/scripts/screenshots.zscript
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --data-dir editor-data --editor --workdir work --script $(CURDIR)/app/scripts/editor-screenshots.zscript
	$(abspath $(BUILD))/bin/zellora-levels build-catalogue --normal app/scripts/marks --daily content/daily \
	  --out $(SHOTS)/marks-catalogue
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --data-dir marks-data --levels marks-catalogue --clock "2028-03-15 10:00:00" \
	  --script $(CURDIR)/app/scripts/records-and-marks.zscript
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --data-dir keys-data --clock "2028-03-15 10:00:00" --script $(CURDIR)/app/scripts/keys-screenshots.zscript
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --window-size 1280x720 --data-dir wide-data --clock "2028-03-15 10:00:00" \
	  --script $(CURDIR)/app/scripts/wide-screenshots.zscript
	cd $(SHOTS) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $(abspath $(BUILD))/bin/zellora --headless --seed 1 \
	  --data-dir endless-data --clock "2028-03-15 10:00:00" --script $(CURDIR)/app/scripts/endless-screenshots.zscript
	for p in $(DOC_PICTURES); do cp $(SHOTS)/$$p.png docs/pictures/$$p.png || exit 1; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
