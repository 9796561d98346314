#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Whether a screenshot shows word completion's candidates: at least 200
# pixels of their dark blue (three short words have 400 and more; a
# desktop without them, xterm's icon included, about 30). Prints the count;
# exits 1 below it. Counted in Python: ImageMagick's -fx takes seconds a
# shot, long enough under load to miss every word.
#   candidates_shown.sh SHOT
set -euo pipefail
blue=$(convert "$1" -alpha off -depth 8 rgb:- | /usr/bin/python3 -c '
import sys
d = sys.stdin.buffer.read()
r, g, b = d[0::3], d[1::3], d[2::3]
print(sum(1 for x, y, z in zip(r, g, b) if x <= 76 and y <= 76 and z >= 128))')
echo "$blue"
[ "$blue" -ge 200 ]
