# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `make test`: install what is missing, build, and run every test, then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# the Windows program's tests under Wine (its installer and zip among
# them), each fuzz target for FUZZ_SECONDS (20), the Debian package: built,
# checked with lintian, installed, run and removed again; and last the other
# Debian release (13 on 12, 12 on 13) in a minimal chroot: install-deps.sh,
# the build, every test and the package test there.
# `make fuzz SECONDS=N`: the fuzz targets side by side for N seconds each
# (600). `make soak`: a week of
# simulated use headless and a day through the window (the test command
# runs a day and an hour).
# `make install`: build, and install to /usr/local (AUTOSTART=1: also start
# it at every login); `make package`: build the Debian package in build/.
# `make run`: install what building and running need (not the tests'
# tools), build the programs only, and run: the window when there is a
# display (on the demo trace when no joystick is plugged in), else the demo
# without a window.
JOBS ?= $(shell nproc)

.PHONY: test run deps deps-run build build-run build-sanitize bench clean install package fuzz soak windows

AUTOSTART ?= 0
# Each fuzz target's time in the test command; `make fuzz SECONDS=3600` for long.
FUZZ_SECONDS ?= 20
SECONDS ?= 600
AS_ROOT := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

test: deps build build-sanitize windows
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)
	ctest --test-dir build-windows --output-on-failure -j $(JOBS)
	./scripts/fuzz.sh $(FUZZ_SECONDS)
	./scripts/package-test.sh
	$(AS_ROOT) ./scripts/other-release.sh

install: deps-run
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_TESTS=OFF -DTAVREL_BENCHMARKS=OFF \
	  -DTAVREL_INSTALL_AUTOSTART=$(if $(filter 1,$(AUTOSTART)),ON,OFF)
	cmake --build build -j $(JOBS)
	$(AS_ROOT) cmake --install build --strip

fuzz: deps
	./scripts/fuzz.sh $(SECONDS)

# A week of use headless and a day through the window, on simulated time.
soak: deps build
	./build/tests/soak 168
	./scripts/with-xvfb.sh --openbox ./build/bench/window_memory 1440

package: deps build
	cd build && cpack -G DEB

run: deps-run build-run
	./scripts/run.sh

deps:
	./scripts/install-deps.sh

deps-run:
	./scripts/install-deps.sh --run

build:
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_INSTALL_AUTOSTART=OFF \
	  -DTAVREL_TESTS=ON -DTAVREL_BENCHMARKS=ON
	cmake --build build -j $(JOBS)

# The programs alone, in the same folder; make build adds the tests.
build-run:
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_INSTALL_AUTOSTART=OFF \
	  -DTAVREL_TESTS=OFF -DTAVREL_BENCHMARKS=OFF
	cmake --build build -j $(JOBS)

# The Windows program, cross-built with mingw-w64: build-windows/app/tavrel.exe,
# and its installer and portable zip, build-windows/tavrel-VERSION-win64.exe and .zip.
windows: deps
	cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
	cmake --build build-windows -j $(JOBS)
	cd build-windows && { cpack -G "NSIS;ZIP" >cpack.log || { cat cpack.log; exit 1; }; } && \
	  sed -n 's/^CPack: - package: //p' cpack.log

build-sanitize:
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVREL_SANITIZE=ON -DTAVREL_BENCHMARKS=OFF
	cmake --build build-sanitize -j $(JOBS)

bench: deps build
	./build/bench/stroke_bench
	./build/bench/completion_bench
	./build/bench/poller_bench
	./build/bench/headless_bench
	./scripts/with-xvfb.sh ./build/bench/key_latency 500
	./bench/window_bench.sh 60
	./build/bench/wake_latency 20
	QT_NO_GLIB=1 ./bench/window_bench.sh 60
	./scripts/with-xvfb.sh ./build/bench/window_memory 60
	./build/bench/typing_speed

clean:
	rm -rf build build-sanitize build-fuzz build-windows
