# Two commands set up everything on a fresh Debian machine:
#   make run    install dependencies, build, run the example calculation
#   make test   install dependencies, build with sanitizers, run every test
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTBUILD := build/test
FUZZBUILD := build/fuzz

.PHONY: run test deps release testbuild bench fuzz clean

deps:
	@bash scripts/install-deps

release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKD7_BUILD_TESTS=OFF
	cmake --build $(RELEASE) -j $(JOBS)

run: release
	$(RELEASE)/bin/kd7calc

testbuild: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_SANITIZE=ON
	cmake --build $(TESTBUILD) -j $(JOBS)

test: testbuild
	cd $(TESTBUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKD7_BUILD_TESTS=OFF -DKD7_BUILD_BENCH=ON -DKD7_BUILD_GUI=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bin/bench_*; do $$b; done

# Builds the libFuzzer targets with clang and runs each one briefly.
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_BUILD_TESTS=OFF -DKD7_BUILD_GUI=OFF -DKD7_BUILD_FUZZ=ON
	cmake --build $(FUZZBUILD) -j $(JOBS)
	for f in $(FUZZBUILD)/bin/fuzz_*; do c=$(FUZZBUILD)/corpus/$$(basename $$f); \
	  if [ -d $$c ]; then set -- $$c; else set --; fi; \
	  $$f "$$@" -max_total_time=$${FUZZ_SECONDS:-20} -rss_limit_mb=2048 || exit 1; done

clean:
	rm -rf build
