// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for comedilib, built as libcomedi.so.0 and found before the
// real one through LD_LIBRARY_PATH, so that the comedi driver loads it the
// way it loads the real library. It is one board, /dev/comedi-fake (or
// TAVREL_FAKE_COMEDI_DEVICE), with
// an analog-input subdevice 2 whose channels have two ranges, -10 to 10 V
// (0) and 0 to 5 V (1), and 16 bits. It serves the volts of a trace file
// (TAVREL_FAKE_COMEDI_TRACE), one line a 5 ms tick counted by the reads of
// channel 0, and a nonzero status on a line fails every read of that tick
// with that error number. Reads in another range, or of another
// subdevice, give nonsense, so a test sees the driver's choices.
#include <comedilib.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/fakes/fake_trace.h"

namespace {

using tavrel::testing::TraceLine;

struct Board {
  std::vector<TraceLine> lines;
  unsigned reads = 0;  // of channel 0: the ticks
  int error = 0;
  comedi_range ranges[2] = {{-10.0, 10.0, UNIT_volt}, {0.0, 5.0, UNIT_volt}};
};

Board* g_board = nullptr;
int g_errno = 0;
constexpr lsampl_t kMaxdata = 65535;
constexpr unsigned kSubdevice = 2;

const TraceLine& LineAt(unsigned t) { return tavrel::testing::TraceLineAt(g_board->lines, t); }

}  // namespace

extern "C" {

comedi_t* comedi_open(const char* path) {
  const char* device = std::getenv("TAVREL_FAKE_COMEDI_DEVICE");
  if (std::strcmp(path, device ? device : "/dev/comedi-fake") != 0 || g_board) {
    g_errno = ENOENT;
    return nullptr;
  }
  g_board = new Board;
  g_board->lines = tavrel::testing::ReadTraceLines(std::getenv("TAVREL_FAKE_COMEDI_TRACE"));
  return reinterpret_cast<comedi_t*>(g_board);
}

int comedi_close(comedi_t*) {
  delete g_board;
  g_board = nullptr;
  return 0;
}

int comedi_find_subdevice_by_type(comedi_t*, int type, unsigned int start) {
  if (std::getenv("TAVREL_FAKE_COMEDI_NO_INPUT")) return -1;
  return type == COMEDI_SUBD_AI && start <= kSubdevice ? static_cast<int>(kSubdevice) : -1;
}

int comedi_find_range(comedi_t*, unsigned int subdevice, unsigned int, unsigned int unit,
                      double min, double max) {
  if (subdevice != kSubdevice || unit != UNIT_volt) return -1;
  // The narrowest range that holds [min, max], as comedilib chooses.
  if (min >= 0.0 && max <= 5.0) return 1;
  if (min >= -10.0 && max <= 10.0) return 0;
  return -1;
}

comedi_range* comedi_get_range(comedi_t*, unsigned int subdevice, unsigned int, unsigned int range) {
  if (!g_board || subdevice != kSubdevice || range > 1) return nullptr;
  return &g_board->ranges[range];
}

lsampl_t comedi_get_maxdata(comedi_t*, unsigned int, unsigned int) { return kMaxdata; }

int comedi_data_read(comedi_t*, unsigned int subdevice, unsigned int channel, unsigned int range,
                     unsigned int aref, lsampl_t* data) {
  if (channel == 0) ++g_board->reads;
  const TraceLine& l = LineAt((g_board->reads - 1) * 5);
  if (l.status != 0) {
    g_errno = l.status;
    return -1;
  }
  if (subdevice != kSubdevice || range != 1 || aref != AREF_GROUND || channel > 2) {
    *data = kMaxdata / 7;  // nonsense
    return 1;
  }
  const double v = std::fmin(std::fmax(l.volts[channel], 0.0), 5.0);
  *data = static_cast<lsampl_t>(std::lround(v / 5.0 * kMaxdata));
  return 1;
}

double comedi_to_phys(lsampl_t data, comedi_range* r, lsampl_t maxdata) {
  return r->min + (r->max - r->min) * data / maxdata;
}

int comedi_errno(void) { return g_errno; }

const char* comedi_strerror(int number) {
  static char text[64];
  if (number == ENOENT) return "No such file or directory";
  std::snprintf(text, sizeof text, "fake board failure %d", number);
  return text;
}

enum comedi_oor_behavior comedi_set_global_oor_behavior(enum comedi_oor_behavior b) { return b; }

}  // extern "C"
