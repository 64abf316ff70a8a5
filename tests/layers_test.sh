#!/usr/bin/env bash
# The build refuses an include that runs up the layers: from each layer, a header of every
# layer after it in the build order does not compile with that layer's include folders,
# while the layer's own headers do.
# Usage: layers_test.sh LAYERS_FILE COMPILER SRC_DIR PROBE_DIR
#   (LAYERS_FILE: "layer dir;dir" lines; the probe files are written in PROBE_DIR)
set -euo pipefail
layers_file=$1 compiler=$2 src=$3 probe_dir=$4
mapfile -t lines <"$layers_file"
failures=0
first_header() { find "$src/$1" -name '*.h' | sort | head -n1 | sed "s#^$src/##"; }
for ((i = 0; i < ${#lines[@]}; i++)); do
  read -r layer dirs <<<"${lines[i]}"
  flags=()
  IFS=';' read -ra list <<<"$dirs"
  for d in "${list[@]}"; do flags+=(-I "$d"); done
  probe="$probe_dir/layer_probe_${layer}_$$.cpp"
  check() {  # expected(0 compiles / 1 fails) header
    printf '#include "%s"\n' "$2" >"$probe"
    if "$compiler" -std=c++20 -fsyntax-only "${flags[@]}" "$probe" 2>/dev/null; then got=0; else got=1; fi
    if [ "$got" != "$1" ]; then
      echo "FAIL: $layer including $2: expected $([ "$1" = 0 ] && echo success || echo failure)"
      failures=$((failures + 1))
    fi
  }
  check 0 "$(first_header "$layer")"
  for ((j = i + 1; j < ${#lines[@]}; j++)); do
    read -r upper _ <<<"${lines[j]}"
    check 1 "$(first_header "$upper")"
  done
  rm -f "$probe"
done
echo "$failures upward includes compiled"
[ "$failures" = 0 ]
