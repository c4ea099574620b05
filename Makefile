# Developer shortcuts; ./play and ./test are what the README promises.
.PHONY: build test asan tsan release run fuzz bench format lint clean stage-pictures kill web serve-web
build:
	cmake --preset dev >/dev/null && cmake --build --preset dev
test:
	./test
asan:
	cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan
release:
	cmake --preset release >/dev/null && cmake --build --preset release
run: build
	./build/escape
fuzz:
	cmake --preset fuzz >/dev/null && cmake --build --preset fuzz && ./scripts/fuzz-long.sh
# The micro-benchmarks, then every figure of docs/performance.md beside its goal.
bench:
	cmake --preset release >/dev/null && cmake --build --preset release
	./build-release/escape_bench --benchmark_filter=-Real
	bench/report.sh build-release
format:
	find engine game app tools tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i
# The long kill test of the real game (minutes; ctest runs a short one).
kill:
	cmake --preset dev >/dev/null && cmake --build --preset dev --target game_kill_full
tsan:
	cmake --preset tsan >/dev/null && cmake --build --preset tsan && ctest --preset tsan
# clang-tidy over every file of the dev build with the checks of .clang-tidy (minutes: not in CI).
lint:
	@command -v run-clang-tidy >/dev/null || { echo "make lint needs clang-tidy (apt-get install clang-tidy)"; exit 1; }
	cmake --preset dev >/dev/null && cmake --build --preset dev
	run-clang-tidy -quiet -p build -extra-arg=-Wno-unknown-warning-option '/(engine|game|app|tools|tests|bench)/'
# The browser build: build-web/ holds the page, its script, the module and the packed content.
web:
	./scripts/web/build-deps.sh
	cmake --preset web >/dev/null && cmake --build --preset web
serve-web: web
	node build-web/serve.mjs --port 8080
clean:
	rm -rf build build-release build-asan build-fuzz build-tsan build-web
stage-pictures:
	cmake --preset dev >/dev/null && cmake --build --preset dev --target view_sheet room_graph
	./build/view_sheet --script tests/e2e/tarnwell_full.script --out docs/stages/tarnwell_views.png >/dev/null
	./build/room_graph content/scenes/Tarnwell.json > docs/stages/tarnwell_rooms.dot
	./build/view_sheet --script tests/e2e/ombrey_full.script --out docs/stages/ombrey_views.png >/dev/null
	./build/room_graph content/scenes/Ombrey.json > docs/stages/ombrey_rooms.dot
	if command -v dot >/dev/null; then \
	  dot -Tsvg docs/stages/tarnwell_rooms.dot -o docs/stages/tarnwell_rooms.svg; \
	  dot -Tsvg docs/stages/ombrey_rooms.dot -o docs/stages/ombrey_rooms.svg; \
	else echo "Graphviz (dot) is not installed: the room graphs' SVG files were not redrawn"; fi
