#!/bin/sh
# Installs the module from BUILD_DIR into a temporary prefix, builds this example against it
# alone, opens the module in it under a display, and checks what came back.
#   check_example.sh BUILD_DIR SCREENSHOT_FILE
set -eu
build=$1
shot=$2
here=$(cd "$(dirname "$0")" && pwd)
# In the build folder rather than /tmp, which may be small, another file system or read-only.
work=$(mktemp -d "$build/example-host.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake=${CMAKE:-cmake} # the test passes the one that configured the build

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

# Of the sources only the public header is installed, and the library exports only its class.
headers=$(cd "$prefix/include" && find . -type f | sort)
if [ "$headers" != "./movement_health/module.h" ]; then
    echo "installed headers: $headers" >&2
    exit 1
fi
leaked=$(nm -DC --defined-only "$prefix"/lib*/libmovement_health.so | grep ' mh::' |
    grep -v -e ' mh::Module::' -e ' for mh::Module$' || true)
if [ -n "$leaked" ]; then
    echo "exported beyond the public class:" >&2
    echo "$leaked" | head -20 >&2
    exit 1
fi

"$cmake" -S "$here" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" || { cat "$work/configure.log"; exit 1; }
"$cmake" --build "$work/build" -j 2 >"$work/build.log" || { cat "$work/build.log"; exit 1; }

run() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}
rm -f "$shot"
run "$work/build/host-example" --open directory --screenshot "$shot" >"$work/out.txt"
expected='receiveResult {"assessmentsStarted":0,"assessmentsSubmitted":0,"exercisesViewed":0,"workoutsStarted":0,"workoutsCompleted":0}'
if [ "$(cat "$work/out.txt")" != "$expected" ]; then
    echo "the host got: $(cat "$work/out.txt")" >&2
    exit 1
fi
test -s "$shot"
echo "installed, built against the package, opened and left: $shot"
