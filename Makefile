# The two commands of the README, and a few more for developers.
#   make run    builds the library and runs the example BASIC host on primes.bas
#   make test   installs what is missing, builds from scratch, runs every test
#   make bench  builds and runs the benchmarks
#   make sanitize  the tests under AddressSanitizer and UndefinedBehaviorSanitizer, gcc and clang
#   make tsan   the stress and fork tests under ThreadSanitizer
#   make fuzz   every fuzz harness for FUZZ_SECONDS seconds (libFuzzer, clang)
#   make release-check  the tests of GCC and Clang Release builds
# The project's own builds make every warning an error (RIVEVARE_WERROR).

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
WERROR = -DRIVEVARE_WERROR=ON

BASE_PACKAGES = cmake g++ make
TEST_PACKAGES = $(BASE_PACKAGES) libgtest-dev libbenchmark-dev libedit-dev pkg-config dpkg-dev file libxml2-utils lintian
BENCH_PEERS = libmuparser-dev libfparser-dev pkg-config yabasic bwbasic
CLANG_PACKAGES = clang-14 libclang-rt-14-dev
CLANG = -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= $(JOBS)

.PHONY: run test bench sanitize tsan fuzz release-check clean deps

run:
	@tools/ensure-deps.sh $(BASE_PACKAGES)
	@cmake -S . -B $(BUILD) -DRIVEVARE_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target basic >/dev/null
	@$(BUILD)/examples/basic examples/basic/primes.bas

test:
	@tools/ensure-deps.sh $(TEST_PACKAGES)
	rm -rf $(BUILD)
	cmake -S . -B $(BUILD) -DRIVEVARE_BUILD_TESTS=ON -DRIVEVARE_BUILD_BENCH=ON $(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench:
	@tools/ensure-deps.sh $(TEST_PACKAGES) --optional $(BENCH_PEERS)
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DRIVEVARE_BUILD_TESTS=OFF -DRIVEVARE_BUILD_TOOLS=OFF -DRIVEVARE_BUILD_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b" || exit 1; done

# Each compiler's sanitizers find faults the other's miss (GCC's reports a
# reference bound to a misaligned packed field, Clang's does not).
sanitize:
	@tools/ensure-deps.sh $(TEST_PACKAGES) $(CLANG_PACKAGES)
	cmake -S . -B build-asan-gcc -DRIVEVARE_SANITIZE=address,undefined -DRIVEVARE_BUILD_TESTS=ON $(WERROR)
	cmake --build build-asan-gcc -j $(JOBS)
	ctest --test-dir build-asan-gcc -j $(JOBS) --output-on-failure
	cmake -S . -B build-asan-clang $(CLANG) -DRIVEVARE_SANITIZE=address,undefined -DRIVEVARE_BUILD_TESTS=ON $(WERROR)
	cmake --build build-asan-clang -j $(JOBS)
	ctest --test-dir build-asan-clang -j $(JOBS) --output-on-failure

tsan:
	@tools/ensure-deps.sh $(TEST_PACKAGES)
	cmake -S . -B build-tsan -DRIVEVARE_SANITIZE=thread -DRIVEVARE_BUILD_TESTS=ON $(WERROR)
	cmake --build build-tsan -j $(JOBS) --target stress_test fork_test
	ctest --test-dir build-tsan -j $(JOBS) -R '^(StressTest|ForkTest)\.' --output-on-failure

fuzz:
	@tools/ensure-deps.sh $(BASE_PACKAGES) $(CLANG_PACKAGES)
	cmake -S . -B build-fuzz $(CLANG) -DRIVEVARE_FUZZ=ON -DRIVEVARE_SANITIZE=address,undefined -DRIVEVARE_BUILD_TESTS=OFF $(WERROR)
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

release-check:
	@tools/ensure-deps.sh $(TEST_PACKAGES) $(CLANG_PACKAGES)
	cmake -S . -B build-gcc-release -DCMAKE_BUILD_TYPE=Release -DRIVEVARE_BUILD_BENCH=ON $(WERROR)
	cmake --build build-gcc-release -j $(JOBS)
	ctest --test-dir build-gcc-release -j $(JOBS) --output-on-failure
	cmake -S . -B build-clang-release $(CLANG) -DCMAKE_BUILD_TYPE=Release -DRIVEVARE_BUILD_BENCH=ON $(WERROR)
	cmake --build build-clang-release -j $(JOBS)
	ctest --test-dir build-clang-release -j $(JOBS) --output-on-failure

clean:
	rm -rf $(BUILD) build-bench build-asan-gcc build-asan-clang build-tsan build-fuzz build-gcc-release build-clang-release
