#!/usr/bin/env bash
# Fails when a source folder includes a folder above it, or when SDL is included outside the SDL
# backend. Every offending include is named as FILE:LINE: the include, and why it is refused.
#
# The folders from the bottom up; a folder may include itself and the folders listed before it.
# A file belongs to the longest folder of the list that holds it. Keep this list and the one in
# CONVENTIONS.md the same.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  core/board
  engine
  engine/media
  engine/render
  engine/ui
  engine/imgui
  engine/platform/null
  engine/driver
  engine/platform/sdl
  engine/platform/web
  persistence/nrbf
  persistence
  art
  ui
  services
  core
  screens
  editor/solver
  editor
  editor/page
  endless
  endless/page
  steps
  tools
  app
)
sdl_folder=engine/platform/sdl

# Source files of the tree, tracked or new; build folders are not sources.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.c' '*.cc' '*.cpp'
  else
    find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
      \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -print |
      sed 's#^\./##'
  fi
}

list_sources | awk -v layers="${layers[*]}" -v sdl="$sdl_folder" '
  BEGIN { n = split(layers, layer, " "); failures = 0 }
  # The position of the folder that holds `path`, or 0 when none does.
  function layer_of(path,   i, best, len) {
    if (path in cache) return cache[path]
    best = 0; len = 0
    for (i = 1; i <= n; i++)
      if ((path == layer[i] || index(path, layer[i] "/") == 1) && length(layer[i]) > len) {
        best = i; len = length(layer[i])
      }
    cache[path] = best
    return best
  }
  function dir_of(path) { if (path !~ /\//) return ""; sub(/\/[^\/]*$/, "", path); return path }
  {
    file = $0; dir = dir_of(file); own = layer_of(dir); lineno = 0
    # Tests and benchmarks of the SDL backend (its mirror folders) may include SDL too.
    in_sdl = 0
    split("|tests/|bench/|fuzz/", mirror, "|")
    for (m in mirror) if (dir == mirror[m] sdl || index(dir, mirror[m] sdl "/") == 1) in_sdl = 1
    while ((getline text < file) > 0) {
      lineno++
      if (text !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
      target = text
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", target)
      sub(/[>"].*$/, "", target)
      if (target ~ /^SDL/) {
        if (!in_sdl) { print file ":" lineno ": " text ": only " sdl "/ includes SDL"; failures++ }
        continue
      }
      # Tests, benchmarks and fuzzers may include any folder; only the SDL rule holds for them.
      if (own == 0 || target !~ /\//) continue
      theirs = layer_of(dir_of(target))
      if (theirs > own) {
        print file ":" lineno ": " text ": " layer[own] "/ may not include " layer[theirs] "/, which lies above it"
        failures++
      }
    }
    close(file)
  }
  END {
    if (failures > 0) {
      print "check-layers: " failures " include(s) break the folder order (see CONVENTIONS.md)"
      exit 1
    }
    print "check-layers: every include keeps the folder order"
  }
'
