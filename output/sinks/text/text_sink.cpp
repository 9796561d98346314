#include "output/sinks/text/text_sink.h"

#include "output/key_meaning.h"

namespace tavrel {

void TextSink::Send(const InputRecord& r) {
  if (r.type != InputRecord::Type::Keyboard) return;
  const KeyMeaning m = MeaningOf(r.keyCode);
  if (m.kind == KeyMeaning::Kind::Shift) {
    m_shift = !r.keyUp;
    return;
  }
  if (m.kind != KeyMeaning::Kind::Char || r.keyUp) return;
  switch (m.ch) {
    case '\b':
      if (!m_text.empty()) m_text.pop_back();
      break;
    case '\r':
      m_text += '\n';
      break;
    default:
      m_text += (m_shift && m.ch >= 'a' && m.ch <= 'z') ? static_cast<char>(m.ch - 32) : m.ch;
      break;
  }
}

}  // namespace tavrel
