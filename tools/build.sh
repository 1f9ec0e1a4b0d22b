#!/usr/bin/env bash
# Configures and builds the suite in build/ (configuring again picks up new
# source folders and files).
set -euo pipefail
cd "$(dirname "$0")/.."
# Optimised without debug information: the information costs a quarter of the
# build time on a small machine (configure by hand with RelWithDebInfo to
# debug).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build --parallel "$(nproc)"
