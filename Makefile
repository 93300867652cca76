# Plain entry points; see README.md.
.PHONY: deps build test test-default test-asan fuzz-run bench demo clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test-default: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz-run: deps
	@bash scripts/fuzz.sh

test: test-default test-asan fuzz-run

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/velk_bench --benchmark_min_time=0.2

clean:
	rm -rf build
