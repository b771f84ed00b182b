#!/usr/bin/env bash
# Compiles Bullet, Box2D, Recast/Detour and SQLite with emscripten into static libraries.
# Called by libs.sh, which caches the result.
#   build_libs.sh SRC OUT [JOBS]   SRC: fetch_sources.sh's DIR/src; OUT: build and install root
# Installs into OUT/prefix/{include,lib}. About 90 s on 2 cores.
set -euo pipefail
SRC=$(cd "$1" && pwd); OUT=$(mkdir -p "$2" && cd "$2" && pwd); JOBS=${3:-$(nproc)}
PREFIX=$OUT/prefix
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # the optimizer's Node modules, offline
mkdir -p "$PREFIX/include" "$PREFIX/lib"
cm() { emcmake cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" "${@:3}" >"$2.log" 2>&1 \
       && cmake --build "$2" -j"$JOBS" >>"$2.log" 2>&1 && cmake --install "$2" >>"$2.log" 2>&1 \
       || { echo "build_libs: $(basename "$2") failed, see $2.log" >&2; exit 1; }; }
cm "$SRC"/bullet3-* "$OUT/bullet" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
   -DBUILD_UNIT_TESTS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF \
   -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF
cm "$SRC"/box2d-* "$OUT/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
cm "$SRC"/recastnavigation-* "$OUT/recast" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
   -DRECASTNAVIGATION_EXAMPLES=OFF
# SQLite: the amalgamation is generated with the host compiler (needs tclsh), then compiled with emcc.
mkdir -p "$OUT/sqlite" && cd "$OUT/sqlite"
{ "$SRC"/sqlite3-*/configure --disable-tcl && make -j"$JOBS" sqlite3.c \
  && emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DQS=0 -DSQLITE_OMIT_DEPRECATED \
       -c sqlite3.c -o sqlite3.o && emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o; } >"$OUT/sqlite.log" 2>&1 \
  || { echo "build_libs: sqlite failed, see $OUT/sqlite.log" >&2; exit 1; }
cp sqlite3.h "$PREFIX/include/"
# Header-only libraries come from the machine's Debian packages, copied so that em++ never
# sees the host's /usr/include. nlohmann's CMake files find the headers relative to themselves.
cp -r /usr/include/nlohmann "$PREFIX/include/"
mkdir -p "$PREFIX/share/cmake" && cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
mkdir -p "$PREFIX/include/stb"
cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_truetype.h \
   "$PREFIX/include/stb/"
ls "$PREFIX/lib"
