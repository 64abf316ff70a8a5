#!/usr/bin/env bash
# Two rules of the source tree: only editor/changes.cpp says the view is stale or the image
# modified (`DrawnTop = 0`, `Modified = true`; the declarations aside), and no two files of
# a layer include each other's headers.
# Usage: house_rules_test.sh SRC_DIR
set -euo pipefail
src=$1
failures=0
while IFS= read -r hit; do
  echo "FAIL: said by hand: $hit"
  failures=$((failures + 1))
done < <(grep -rn 'DrawnTop = 0\|Modified = true' "$src" --include='*.cpp' --include='*.h' |
  grep -v "^$src/editor/changes.cpp:" | grep -v "^$src/editor/editor_state.h:.*  \(int\|bool\) " || true)
# The headers each file's unit (its .h and .cpp) includes from its own layer.
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  for file in "$dir"*.cpp "$dir"*.h; do
    [ -e "$file" ] || continue
    unit=$(basename "${file%.*}")
    for used in $(sed -n "s#^\#include \"$layer/\([a-z0-9_]*\)\.h\"#\1#p" "$file"); do
      [ "$used" = "$unit" ] && continue
      if grep -qs "^#include \"$layer/$unit\.h\"" "$dir$used.cpp" "$dir$used.h"; then
        echo "FAIL: $layer/$unit and $layer/$used include each other"
        failures=$((failures + 1))
      fi
    done
  done
done
echo "$failures broken rules"
[ "$failures" = 0 ]
