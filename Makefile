# Two commands set up everything on a fresh Debian machine:
#   make run    install dependencies, build, run the example calculation
#   make test   install dependencies, build with sanitizers, run every test
JOBS ?= $(shell nproc)
RELEASE := build/release
# WERROR=ON turns the compiler's warnings into errors (CI sets it; the
# sanitizer build of `make test` has it always).
WERROR ?= OFF
TESTBUILD := build/test
FUZZBUILD := build/fuzz

.PHONY: run test deps release testbuild bench fuzzbuild fuzz fuzz-coverage tsanbuild tsan goldensbuild goldens user-session user-session-asan clean

deps:
	@bash scripts/install-deps

release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKD7_BUILD_TESTS=OFF -DKD7_WERROR=$(WERROR)
	cmake --build $(RELEASE) -j $(JOBS)

run: release
	$(RELEASE)/bin/kd7calc

testbuild: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_SANITIZE=ON -DKD7_WERROR=ON
	cmake --build $(TESTBUILD) -j $(JOBS)

# intercept_tls_get_addr=0: GCC 12's sanitizer runtime takes a dynamic TLS
# block that happens to start 16 bytes into a page for an old glibc's header
# and hands the leak checker a bogus range, which crashes it at exit after
# the test itself has passed. Without the interception the blocks are found
# as ordinary heap blocks; the leak check still runs.
test: testbuild
	cd $(TESTBUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The tests that calculate projects on several threads, under ThreadSanitizer.
tsanbuild: deps
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_TSAN=ON -DKD7_BUILD_GUI=OFF -DKD7_WERROR=$(WERROR)
	cmake --build build/tsan -j $(JOBS) --target test_threads stress_parallel_runs

# The stress program's runs may each take 30 s under the sanitizer before it
# calls one a hang (and prints every thread's stack).
tsan: tsanbuild
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build/tsan/bin/test_threads \
	  --gtest_filter='*Thread*:ParallelRuns.*:WorkerSessionPool.*'
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build/tsan/bin/stress_parallel_runs 3 30

# The regression goldens (every figure of the default sets to the last bit)
# in the build users get: Release, -O3, as `make release`; the core, kd7calc
# and the one test program that holds them.
# They are built in the release folder, beside the desktop program and the
# user-session driver: one build of the core serves both. Warnings only, as
# in users' builds: g++ 12 at -O3 with the precompiled header sees string
# copies of impossible sizes in the standard library (stringop-overflow).
GOLDENS := DefaultSetRegression.*:SolarSetUpSharing.*:RowSequenceFixture.*
goldensbuild: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKD7_BUILD_TESTS=ON -DKD7_GOLDENS_ONLY=ON \
	  -DKD7_USER_SESSION=ON -DKD7_WERROR=OFF
	cmake --build $(RELEASE) -j $(JOBS) --target test_goldens kd7calc kd7 kd7drive manual

goldens: goldensbuild
	$(RELEASE)/bin/test_goldens --gtest_filter='$(GOLDENS)'

# The desktop program as its users run it: the Release build on an X server
# with a window manager, worked through the window system over two starts in
# one home (the roads), and every menu leaf and window control (the crawl).
# scripts/user-session says how; its table of what each did goes to the log.
user-session: goldensbuild
	python3 scripts/user-session $(RELEASE)

# The crawl once more in the sanitizer build of `make test`.
user-session-asan: goldensbuild testbuild
	python3 scripts/user-session $(RELEASE) --crawl --asan --program $(TESTBUILD)/bin/kd7

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKD7_BUILD_TESTS=OFF -DKD7_BUILD_BENCH=ON -DKD7_BUILD_GUI=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bin/bench_*; do $$b; done

# Builds the libFuzzer targets with clang, writes their seed corpora and
# dictionaries with the program's own writers, and runs each target for
# FUZZ_SECONDS, one target a core (a release check: FUZZ_SECONDS=600 make fuzz).
fuzzbuild: deps
	CXX=clang++ cmake -S . -B $(FUZZBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_BUILD_TESTS=OFF -DKD7_BUILD_GUI=OFF -DKD7_BUILD_FUZZ=ON -DKD7_WERROR=$(WERROR)
	cmake --build $(FUZZBUILD) -j $(JOBS)

fuzz: fuzzbuild
	scripts/run-fuzz $(FUZZBUILD)

# Line coverage of the core by each target's seeds and found corpus (run
# make fuzz first): build/fuzzcov/coverage.txt, one line per source file.
fuzz-coverage: deps
	CXX=clang++ cmake -S . -B build/fuzzcov -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKD7_BUILD_TESTS=OFF -DKD7_BUILD_GUI=OFF -DKD7_BUILD_FUZZ=ON -DKD7_FUZZ_COVERAGE=ON
	cmake --build build/fuzzcov -j $(JOBS)
	scripts/fuzz-coverage build/fuzzcov $(FUZZBUILD)

clean:
	rm -rf build
