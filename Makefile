# Entry points: `make run` plays against the local dev server, `make test` installs, builds and tests.
PRESET ?= debug
JOBS ?= $(shell nproc)
BUILD = build/$(PRESET)

.PHONY: deps build run test test-fast asan fuzz bench format tidy clean

deps:
	scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run

# scripts/test installs what is missing itself, so that phase is timed with the others.
test:
	JOBS=$(JOBS) scripts/test

# Unit, integration and script tests of one preset, without the sanitizer and fuzz passes.
test-fast: build
	ctest --preset $(PRESET)

bench: deps
	cmake --preset release >/dev/null
	cmake --build build/release -j $(JOBS)
	for b in build/release/bin/*_bench; do $$b; done

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

tidy: build
	git ls-files 'src/*.cpp' | xargs clang-tidy -p $(BUILD) --quiet

clean:
	rm -rf build
