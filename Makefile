# Candy Horde — the two everyday commands are `make play` and `make test`.
JOBS ?= $(shell nproc)
# UNITY=ON compiles each target in batches of files: a build from scratch takes well under half
# the time, but a one-file edit recompiles its whole batch. CI turns it on for the sanitizer build.
UNITY ?= OFF
GAME := build/release/app/candy-horde
# make install PREFIX=~/.local (DESTDIR=... for a staging root)
PREFIX ?= /usr/local

.PHONY: play test test-asan bench deps build build-asan install package clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release -DCMAKE_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-asan: deps
	@cmake --preset asan -DCMAKE_UNITY_BUILD=$(UNITY) >/dev/null
	@cmake --build --preset asan -j $(JOBS)

play: build
	@scripts/play $(GAME) $(ARGS)

test: build
	@ctest --preset release -j $(JOBS)

test-asan: build-asan
	@ctest --preset asan -j $(JOBS)

bench: build
	@if [ -x build/release/bench/candy-bench ]; then build/release/bench/candy-bench; \
	 else echo "No benchmarks built yet."; fi

install: build
	@cmake --install build/release --prefix $(PREFIX)

# The Debian package, candy-horde_<version>_amd64.deb in build/release.
package: build
	@cmake --build build/release --target package

clean:
	rm -rf build
