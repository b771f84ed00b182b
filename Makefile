# Two entry points: `make play` and `make test`. Both install missing packages first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test play bench format clean web web-serve web-test

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DRIMRUSH_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

play: build
	@./$(BUILD_DIR)/rimrush play $(ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# Many levels under the sanitizers, built in build-asan/ (SOAK_LEVELS, SOAK_SEED to vary).
.PHONY: soak
soak: deps
	@bash tools/soak.sh

# The browser build into build-web/ (libraries built once and kept in build-web/libs).
web:
	@bash scripts/deps.sh web
	@bash scripts/web/build.sh build-web $(JOBS)

# Serves build-web/ on 127.0.0.1:PORT (8080); PUBLIC=1 listens on every interface, for a phone.
web-serve:
	@python3 scripts/web/serve.py --dir build-web $(if $(PORT),--port $(PORT)) $(if $(PUBLIC),--public)

# The page in headless Chromium: loads, draws, plays by touch, keeps progress.
web-test: web
	@bash tests/web/run.sh build-web

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)

# clang-tidy over every source (make test checks only those changed since tools/tidy_base).
.PHONY: tidy
tidy: configure
	@python3 tools/tidy.py --build $(BUILD_DIR) --all --jobs $(JOBS)
