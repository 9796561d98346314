// SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts (the Yes and No of a question box, the file dialogs) in
// the language chosen, from the catalogues Qt installs.
#pragma once

#include "language/language.h"

namespace tavrel {

// Replaces the catalogue of the language before; nothing for English, or
// where the system has no catalogue for it (Qt's texts stay English then).
void UseQtTexts(Language language);

}  // namespace tavrel
