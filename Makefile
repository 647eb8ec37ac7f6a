# The two commands of the README: `make run` starts the tutor on the sample course,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run test install package clean sanitize fuzz bench

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-tutor $(BUILD)/course

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (CMakePresets.json).
# Allocation stacks are taken with the slow unwinder, so that the suppressions find the system
# libraries' frames. Mesa draws with softpipe and no LLVM there: code that llvmpipe compiles
# registers its unwind tables, and the slow unwinder, called from malloc inside libgcc's unwinder
# that holds their lock, then waits on that lock forever (the program's main thread hangs).
sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each, built with clang in its own directory.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The normal build packs the course lessons that seed the lesson targets.
fuzz: build
	@TOLMERA_SETUP_FUZZ=1 scripts/setup
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@FUZZ_JOBS=$(JOBS) TOLMERA_COURSE=$(BUILD)/course fuzz/run-all $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The lesson engine, window and progress benchmarks; start-up and memory beside the toolkit's
# floor and KWordQuiz; the latency of each step of a lesson, key to screen, beside the floor's;
# a long sitting of lesson rounds and the memory it keeps.
BENCH_BUILD ?= build-bench
BENCH_RUNS ?= 20
bench:
	@TOLMERA_SETUP_BENCH=1 scripts/setup
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMERA_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@$(BENCH_BUILD)/bench/lesson_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@$(BENCH_BUILD)/bench/window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@$(BENCH_BUILD)/bench/progress_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	@bench/compare $(BENCH_BUILD) $(BENCH_RUNS)
	@bench/latency $(BENCH_BUILD) $(BENCH_RUNS)
	@bench/sitting $(BENCH_BUILD) 100
