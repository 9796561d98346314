#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a trace in real time as a joystick's events into the FIFO of
# fake_evdev.cpp, from when the file GO appears, and keeps the FIFO open
# until killed: a FIFO whose last writer goes is an unplugged joystick.
#   play_trace.py FIFO TRACE GO
import os, struct, sys, time
fifo, trace, go = sys.argv[1:4]
fd = os.open(fifo, os.O_RDWR)
def axis(v, rest, sign):  # volts onto the device's -32768..32767, as the driver reads it back
    return max(-32768, min(32767, round(sign * (v - rest) / 1.76 * 32768)))
def move(x, y):
    ev = lambda t, c, v: struct.pack("llHHi", 0, 0, t, c, v)
    os.write(fd, ev(3, 0, axis(x, 2.96, 1)) + ev(3, 1, axis(y, 2.79, -1)) + ev(0, 0, 0))
rows = [tuple(map(float, l.split()[:3])) for l in open(trace) if l.strip() and not l.startswith("#")]
while not os.path.exists(go):
    time.sleep(0.02)
# From the first move: the program took its rest already.
start, t0 = time.monotonic(), rows[1][0]
for ms, x, y in rows[1:]:
    time.sleep(max(0.0, start + (ms - t0) / 1000 - time.monotonic()))
    move(x, y)
while True:
    time.sleep(60)
