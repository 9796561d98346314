#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""icon_pixels.py MADE.ico KEPT.ico: the kept Windows icon shows what the
pictures make now. Another Qt smooths edges a little otherwise, so the bytes
may differ: each image must have the same size and colour depth, and its
pixels may differ only on the edges, a shade apart."""
import struct
import sys

# An edge pixel may land on the next colour of the 256-colour cube (steps of
# 51), or of the 16 colours (steps of 128).
SHADE = {4: 128, 8: 51, 24: 16}
# The share of an image's pixels that may differ at all, and those that may
# differ in whether they are transparent.
CHANGED, MASK_CHANGED = 0.05, 0.02


def images(path):
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        sys.exit(f"{path} is no icon file")
    out = []
    for i in range(count):
        _, _, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        dib = data[offset:offset + size]
        header, w, h2, _, depth = struct.unpack_from("<IiiHH", dib, 0)
        colours = struct.unpack_from("<I", dib, 32)[0]
        n, at = w, header
        palette = []
        for _ in range(colours):
            b, g, r, _ = dib[at:at + 4]
            palette.append((r, g, b))
            at += 4
        stride = (n * depth + 31) // 32 * 4
        mask_stride = (n + 31) // 32 * 4
        pixels = {}
        for row in range(n):
            y = n - 1 - row
            line = dib[at + row * stride:at + (row + 1) * stride]
            mask = dib[at + n * stride + row * mask_stride:at + n * stride + (row + 1) * mask_stride]
            for x in range(n):
                if mask[x // 8] & (0x80 >> (x % 8)):
                    pixels[x, y] = None
                elif depth == 24:
                    b, g, r = line[3 * x:3 * x + 3]
                    pixels[x, y] = (r, g, b)
                elif depth == 8:
                    pixels[x, y] = palette[line[x]]
                else:
                    pixels[x, y] = palette[(line[x // 2] >> (0 if x % 2 else 4)) & 15]
        out.append(((n, h2 // 2, depth), pixels))
    return out


def main():
    made, kept = images(sys.argv[1]), images(sys.argv[2])
    if [m[0] for m in made] != [k[0] for k in kept]:
        sys.exit(f"the images differ in size or depth: made {[m[0] for m in made]}, kept {[k[0] for k in kept]}")
    faults = []
    for (form, a), (_, b) in zip(made, kept):
        n, _, depth = form
        changed = masked = far = 0
        for xy, p in a.items():
            q = b[xy]
            if p == q:
                continue
            changed += 1
            if (p is None) != (q is None):
                masked += 1
            elif max(abs(u - v) for u, v in zip(p, q)) > SHADE[depth]:
                far += 1
        total = n * n
        print(f"{n}x{n} {depth}-bit: {changed} of {total} pixels differ, {masked} in transparency, {far} by more than a shade")
        if far or changed > CHANGED * total or masked > MASK_CHANGED * total:
            faults.append(f"{n}x{n} {depth}-bit")
    if faults:
        sys.exit(f"{sys.argv[2]} is not what the pictures make ({', '.join(faults)}): "
                 "cmake --build build --target windows-icons makes it again")


main()
