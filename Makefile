# Tallyhall: `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD ?= build
JOBS ?= $(shell nproc)

# Debian packages the build, the program and the tests need.
PACKAGES = cmake g++ make pkg-config \
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins \
  libgl-dev fonts-liberation espeak-ng \
  libgtest-dev libbenchmark-dev libxcb-damage0-dev \
  xvfb xauth xdotool openbox scrot pulseaudio pulseaudio-utils sox ccache clang-format \
  libcups2-dev cups cups-client cups-filters poppler-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Rebuilds and other checkouts of the tree share compiled objects.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all deps configure build run test test-asan bench format format-check clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start Tallyhall on a virtual screen with: xvfb-run -a -s '-screen 0 1920x1080x24' $(BUILD)/app/tallyhall"; \
	  exit 1; \
	fi
	$(BUILD)/app/tallyhall

# Tests that listen to a real sound server or drive the real program on a
# private X server with a person's timing run one at a time after the rest,
# so a busy machine does not starve them.
ALONE = ^(VoiceCallTest|Sound|OnX[A-Za-z]*|PrintingOnX)\.

test: build
	cd $(BUILD) && export QT_QPA_PLATFORM=offscreen; \
	  ctest --output-on-failure -j $(JOBS) -E '$(ALONE)'; together=$$?; \
	  ctest --output-on-failure -R '$(ALONE)'; alone=$$?; \
	  exit $$((together | alone))

# The same tests built with AddressSanitizer and UBSan (its own build folder).
# The leak checker does not read threads' local storage (use_tls=0): its
# tracer crashed now and then on a library's stale entry there as a process
# ended ("Tracer caught signal 11"). A test that fails is run once more, so a
# test with a person's timing that the slow build starves gets a second go;
# a leak or a memory error fails both runs.
test-asan: deps
	cmake --preset asan
	cmake --build build-asan -j $(JOBS)
	cd build-asan && export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$(ASAN_OPTIONS) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:use_tls=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1; \
	  ctest --output-on-failure -j $(JOBS) --repeat until-pass:2 -E '$(ALONE)'; together=$$?; \
	  ctest --output-on-failure --repeat until-pass:2 -R '$(ALONE)'; alone=$$?; \
	  exit $$((together | alone))

ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0

# Sources laid out as .clang-format says; CI checks, `make format` fixes.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format: clean"

format: deps
	clang-format -i $(SOURCES)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/tallyhall_bench
	$(BUILD)/bench/tallyhall_screen_bench
	$(BUILD)/bench/tallyhall_sign_bench

clean:
	rm -rf $(BUILD)
