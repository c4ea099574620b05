# Developer shortcuts; ./play and ./test are what the README promises.
.PHONY: build test asan tsan release run fuzz bench format lint clean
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
bench:
	cmake --preset release >/dev/null && cmake --build --preset release && ./build-release/escape_bench
format:
	find engine game app tools tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i
tsan:
	cmake --preset tsan >/dev/null && cmake --build --preset tsan && ctest --preset tsan
# clang-tidy over every file of the dev build with the checks of .clang-tidy (minutes: not in CI).
lint:
	@command -v run-clang-tidy >/dev/null || { echo "make lint needs clang-tidy (apt-get install clang-tidy)"; exit 1; }
	cmake --preset dev >/dev/null && cmake --build --preset dev
	run-clang-tidy -quiet -p build -extra-arg=-Wno-unknown-warning-option '/(engine|game|app|tools|tests|bench)/'
clean:
	rm -rf build build-release build-asan build-fuzz build-tsan
