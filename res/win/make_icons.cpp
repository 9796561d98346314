// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the Windows program's icons from the same pictures as the Qt
// window's: `tavrel-make-icons SVG OUT.ico SIZE:BITS...`. Each image is
// rendered at its size, mapped to a 16 or 256 colour palette where it has
// one, and stored as a DIB with its transparency mask. The .ico files are
// kept in the tree, so that the Windows build needs no Qt; a test checks
// that they are what this makes.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QVector>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ImageFormat {
  int size;
  int bits;  // 4, 8 or 24
};

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// The 16 colours of the classic display palette, and for 256 a colour cube
// with a grey ramp.
QVector<QRgb> Palette(int bits) {
  QVector<QRgb> colours;
  if (bits == 4) {
    const QRgb vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                          0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                          0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
    for (const QRgb c : vga) colours.push_back(0xff000000u | c);
    return colours;
  }
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) colours.push_back(qRgb(r * 51, g * 51, b * 51));
    }
  }
  for (int i = 0; colours.size() < 256; ++i) colours.push_back(qRgb(i * 6 + 8, i * 6 + 8, i * 6 + 8));
  return colours;
}

int Stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

std::vector<std::uint8_t> Image(QSvgRenderer& svg, const ImageFormat& format) {
  QImage rgba(format.size, format.size, QImage::Format_ARGB32);
  rgba.fill(Qt::transparent);
  {
    QPainter painter(&rgba);
    svg.render(&painter);
  }
  const int n = format.size;
  const bool indexed = format.bits != 24;
  const QVector<QRgb> palette = indexed ? Palette(format.bits) : QVector<QRgb>();
  QImage opaque = rgba.convertToFormat(QImage::Format_RGB32);
  QImage mapped = indexed ? opaque.convertToFormat(QImage::Format_Indexed8, palette,
                                                   Qt::ThresholdDither | Qt::AvoidDither)
                          : opaque;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(n));
  Put32(out, static_cast<std::uint32_t>(2 * n));  // the colours and the mask
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(format.bits));
  Put32(out, 0);
  const int colourStride = Stride(n, format.bits), maskStride = Stride(n, 1);
  Put32(out, static_cast<std::uint32_t>((colourStride + maskStride) * n));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, indexed ? static_cast<std::uint32_t>(palette.size()) : 0);
  Put32(out, 0);
  for (const QRgb c : palette) {
    out.push_back(static_cast<std::uint8_t>(qBlue(c)));
    out.push_back(static_cast<std::uint8_t>(qGreen(c)));
    out.push_back(static_cast<std::uint8_t>(qRed(c)));
    out.push_back(0);
  }
  const auto transparent = [&](int x, int y) { return qAlpha(rgba.pixel(x, y)) < 128; };
  // Bottom-up rows; a transparent pixel is black under a set mask bit.
  for (int y = n - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(colourStride), 0);
    for (int x = 0; x < n; ++x) {
      if (format.bits == 24) {
        const QRgb c = transparent(x, y) ? 0 : mapped.pixel(x, y);
        row[static_cast<std::size_t>(x * 3)] = static_cast<std::uint8_t>(qBlue(c));
        row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<std::uint8_t>(qGreen(c));
        row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<std::uint8_t>(qRed(c));
      } else {
        const int index = transparent(x, y) ? 0 : mapped.pixelIndex(x, y);
        if (format.bits == 8) {
          row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(index);
        } else {
          row[static_cast<std::size_t>(x / 2)] |=
              static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = n - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
    for (int x = 0; x < n; ++x) {
      if (transparent(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<ImageFormat> formats;
  for (int i = 3; i < argc; ++i) {
    ImageFormat s{};
    if (std::sscanf(argv[i], "%d:%d", &s.size, &s.bits) != 2 || s.size < 1 || s.size > 255 ||
        (s.bits != 4 && s.bits != 8 && s.bits != 24)) {
      std::fprintf(stderr, "tavrel-make-icons: %s is not SIZE:BITS (BITS 4, 8 or 24)\n", argv[i]);
      return 2;
    }
    formats.push_back(s);
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: tavrel-make-icons SVG OUT.ico SIZE:BITS...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "tavrel-make-icons: cannot read the picture %s\n", argv[1]);
    return 1;
  }
  std::vector<std::vector<std::uint8_t>> images;
  for (const ImageFormat& s : formats) images.push_back(Image(svg, s));
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<unsigned>(formats.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * formats.size());
  for (std::size_t i = 0; i < formats.size(); ++i) {
    file.push_back(static_cast<std::uint8_t>(formats[i].size));
    file.push_back(static_cast<std::uint8_t>(formats[i].size));
    file.push_back(formats[i].bits == 4 ? 16 : 0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, static_cast<unsigned>(formats[i].bits));
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) ||
      out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) !=
          static_cast<qint64>(file.size())) {
    std::fprintf(stderr, "tavrel-make-icons: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
