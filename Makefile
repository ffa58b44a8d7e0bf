# The two commands of the README. Both do their own set-up.
.PHONY: play test setup build-dev build-release clean

setup:
	@scripts/setup

build-dev: setup
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

build-release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release

test: build-dev
	@ctest --preset dev

# With a display the game opens its window; without one (DISPLAY and WAYLAND_DISPLAY unset) the
# bot plays three levels headless and prints its lines.
play: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: no display; the autoplay bot plays three levels headless:"; \
	  build/release/bin/mirova --headless --autoplay 3 $(ARGS); \
	else \
	  build/release/bin/mirova $(ARGS); \
	fi

clean:
	rm -rf build
