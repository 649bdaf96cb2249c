# The two commands of the README, and a few more for developers.
#   make run    builds the library and runs the example BASIC host on primes.bas
#   make test   installs what is missing, builds from scratch, runs every test
#   make bench  builds and runs the benchmarks
#   make sanitize  the tests under AddressSanitizer and UndefinedBehaviorSanitizer

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

BASE_PACKAGES = cmake g++ make
TEST_PACKAGES = $(BASE_PACKAGES) libgtest-dev libbenchmark-dev libedit-dev pkg-config dpkg-dev file
BENCH_PEERS = libmuparser-dev libfparser-dev pkg-config

.PHONY: run test bench sanitize clean deps

run:
	@tools/ensure-deps.sh $(BASE_PACKAGES)
	@cmake -S . -B $(BUILD) -DRIVEVARE_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target basic >/dev/null
	@$(BUILD)/examples/basic examples/basic/primes.bas

test:
	@tools/ensure-deps.sh $(TEST_PACKAGES)
	rm -rf $(BUILD)
	cmake -S . -B $(BUILD) -DRIVEVARE_BUILD_TESTS=ON -DRIVEVARE_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench:
	@tools/ensure-deps.sh $(TEST_PACKAGES) --optional $(BENCH_PEERS)
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRIVEVARE_BUILD_TESTS=OFF -DRIVEVARE_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b" || exit 1; done

sanitize:
	@tools/ensure-deps.sh $(TEST_PACKAGES)
	cmake -S . -B build-asan -DRIVEVARE_SANITIZE=address,undefined -DRIVEVARE_BUILD_TESTS=ON
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan -j $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) build-bench build-asan
