#!/usr/bin/env bash
# Whether a screenshot shows word completion's candidates: at least 200
# pixels of their dark blue (three short words have 400 and more; a
# desktop without them, xterm's icon included, about 30). Prints the count;
# exits 1 below it.
#   candidates_shown.sh SHOT
set -euo pipefail
blue=$(convert "$1" -alpha off -fx "(r<0.3 && g<0.3 && b>0.5) ? 1 : 0" \
  -format "%[fx:round(mean*w*h)]" info:)
echo "$blue"
[ "$blue" -ge 200 ]
