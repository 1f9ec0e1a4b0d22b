#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvelsuite (under xvfb-run when
# there is no display).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --run
tools/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/Orvelsuite "$@"
fi
exec build/bin/Orvelsuite "$@"
