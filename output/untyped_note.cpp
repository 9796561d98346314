// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output/untyped_note.h"

#include <iostream>

#include "recognition/letters.h"

namespace tavrel {

void UntypedNote::Untyped(char32_t c) {
  if (m_said) return;
  m_said = true;
  std::cerr << "tavrel: --output " << m_route << " cannot type " << CodePointName(c) << " ("
            << Utf8(c) << "): " << m_why << "; it and every character like it are left out\n";
}

}  // namespace tavrel
