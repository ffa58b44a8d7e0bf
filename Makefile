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

play: build-release
	@build/release/bin/mirova $(ARGS)

clean:
	rm -rf build
