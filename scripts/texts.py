#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's texts and their catalogues, language/tavrel_LL.ts (Qt
Linguist's format, so that a translator can use Qt Linguist or any XML
editor).

  texts.py update     adds the texts the sources have and the catalogues
                      lack (unfinished), and drops those no source has
  texts.py check      fails, saying which, where a catalogue lacks a text of
                      the sources, has one no source has, or has one
                      unfinished, or where a translation loses a %N, or
                      where a menu would use an access key twice
  texts.py cpp OUT    writes the catalogues as the C++ table the program
                      reads (the build runs this)

The texts are the string literals in Tr("context", "text"), TrArgs(...)
and TAVREL_TR_NOOP(...) in the sources, and the menu's titles, items and
"Ctrl+" keys in control/menu_table.def (context "Menu").
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES"}
SOURCE_DIRS = ["app", "control", "learning", "ui", "win32", "words", "recognition", "output", "joystick"]
LITERAL = r'"(?:[^"\\]|\\.)*"'
CALL = re.compile(r'\b(?:Tr|TrArgs|TAVREL_TR_NOOP)\(\s*(' + LITERAL + r')\s*,\s*((?:' + LITERAL + r'\s*)+)')
MENU = re.compile(r'TAVREL_(POPUP|ITEM2?)\(\s*(' + LITERAL + r')(?:\s*,\s*(' + LITERAL + r'))?')
ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "b": "\b"}


def unquote(literals):
    out = ""
    for lit in re.findall(LITERAL, literals):
        body, i = lit[1:-1], 0
        while i < len(body):
            c = body[i]
            if c != "\\":
                out += c
                i += 1
            elif body[i + 1] == "u":
                out += chr(int(body[i + 2:i + 6], 16))
                i += 6
            elif body[i + 1] == "x":
                m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
                out += bytes([int(m.group(0), 16)]).decode("latin-1")
                i += 2 + len(m.group(0))
            else:
                out += ESCAPES[body[i + 1]]
                i += 2
    return out


def extract():
    """(context, source) -> first place it is used, in the sources' order."""
    found = {}
    files = sorted(p for d in SOURCE_DIRS for p in (ROOT / d).rglob("*") if p.suffix in (".cpp", ".h"))
    for path in files:
        text = path.read_text(encoding="utf-8")
        for m in CALL.finditer(text):
            if "#define" in text[text.rfind("\n", 0, m.start()):m.start()]:
                continue
            key = (unquote(m.group(1)), unquote(m.group(2)))
            found.setdefault(key, f"{path.relative_to(ROOT)}:{text.count(chr(10), 0, m.start()) + 1}")
    # The Windows program's boxes; the Linux program's use the same texts.
    rc = (ROOT / "win32" / "tavrel.rc").read_text(encoding="utf-8")
    for m in re.finditer(r'^\s*(?:CAPTION|LTEXT|PUSHBUTTON|DEFPUSHBUTTON)\s+(' + LITERAL + ')', rc, re.M):
        text = unquote(m.group(1))
        if text and text != "Tavrel":
            found.setdefault(("Boxes", text), "win32/tavrel.rc")
    menu = ROOT / "control" / "menu_table.def"
    for m in MENU.finditer(menu.read_text(encoding="utf-8")):
        found.setdefault(("Menu", unquote(m.group(2))), "control/menu_table.def")
        if m.group(3) and unquote(m.group(3)).startswith("Ctrl+"):
            found.setdefault(("Menu", unquote(m.group(3))), "control/menu_table.def")
    return found


def catalogue_path(code):
    return ROOT / "language" / f"tavrel_{code}.ts"


def read(code):
    """(context, source) -> (translation, finished)."""
    path = catalogue_path(code)
    if not path.exists():
        return {}
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            t = message.find("translation")
            finished = t is not None and t.get("type") not in ("unfinished", "obsolete", "vanished") and bool(t.text)
            out[(name, message.findtext("source"))] = ((t.text or "") if t is not None else "", finished)
    return out


def write(code, entries):
    root = ET.Element("TS", version="2.1", language=LANGUAGES[code], sourcelanguage="en")
    contexts = {}
    for (context, source), (text, finished) in sorted(entries.items()):
        if context not in contexts:
            contexts[context] = ET.SubElement(root, "context")
            ET.SubElement(contexts[context], "name").text = context
        message = ET.SubElement(contexts[context], "message")
        ET.SubElement(message, "source").text = source
        t = ET.SubElement(message, "translation")
        t.text = text
        if not finished:
            t.set("type", "unfinished")
    ET.indent(root)
    body = ET.tostring(root, encoding="unicode")
    catalogue_path(code).write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                                    encoding="utf-8")


def access_keys(entries, code):
    """Menus in which a translation uses an access key twice."""
    faults = []
    menu = (ROOT / "control" / "menu_table.def").read_text(encoding="utf-8")
    groups, current = [[]], None
    for m in MENU.finditer(menu):
        text = unquote(m.group(2))
        if m.group(1) == "POPUP":
            groups[0].append(text)
            current = []
            groups.append(current)
        else:
            current.append(text)
    for group in groups:
        seen = {}
        for source in group:
            text = entries.get(("Menu", source), (source, True))[0] if code else source
            i = text.find("&")
            if i < 0 or i + 1 >= len(text):
                faults.append(f"{code or 'en'}: '{text}' has no access key")
                continue
            key = text[i + 1].lower()
            if key in seen:
                faults.append(f"{code or 'en'}: '{seen[key]}' and '{text}' share the access key {key}")
            seen[key] = text
    return faults


def check():
    found = extract()
    faults = access_keys({}, None)
    for code in LANGUAGES:
        entries = read(code)
        for key, where in found.items():
            if key not in entries:
                faults.append(f"{code}: {where}: not in {catalogue_path(code).name}: {key[0]} '{key[1]}'")
            elif not entries[key][1]:
                faults.append(f"{code}: {where}: not translated: {key[0]} '{key[1]}'")
            elif sorted(re.findall(r"%\d", key[1])) != sorted(re.findall(r"%\d", entries[key][0])):
                faults.append(f"{code}: {where}: the translation's %N are not the text's: '{key[1]}'")
        for key in entries:
            if key not in found:
                faults.append(f"{code}: no source has {key[0]} '{key[1]}'; run scripts/texts.py update")
        faults += access_keys(entries, code)
    for f in faults:
        print(f)
    print(f"{len(found)} texts, {len(LANGUAGES)} catalogues: " + ("complete" if not faults else f"{len(faults)} faults"))
    return 1 if faults else 0


def update():
    found = extract()
    for code in LANGUAGES:
        entries = read(code)
        kept = {k: v for k, v in entries.items() if k in found}
        for key in found:
            kept.setdefault(key, ("", False))
        write(code, kept)
        print(f"{catalogue_path(code).name}: {len(kept)} texts, {sum(1 for v in kept.values() if not v[1])} unfinished")
    return 0


def c_literal(text):
    out = ""
    for ch in text.encode("utf-8"):
        c = chr(ch)
        if c == "\\" or c == '"':
            out += "\\" + c
        elif 0x20 <= ch < 0x7F:
            out += c
        else:
            out += f'\\{ch:03o}'
    return '"' + out + '"'


def cpp(out):
    lines = ["// Generated by scripts/texts.py from language/tavrel_*.ts.", '#include "language/language.h"',
             "namespace tavrel {", "namespace {"]
    names = {"de": "German", "fr": "French", "es": "Spanish"}
    for code in LANGUAGES:
        entries = sorted((k, v[0]) for k, v in read(code).items() if v[1])
        # Sorted as the program compares: bytes of UTF-8.
        entries.sort(key=lambda e: (e[0][0].encode(), e[0][1].encode()))
        lines.append(f"const Translation k{names[code]}[] = {{")
        for (context, source), text in entries:
            lines.append(f"    {{{c_literal(context)}, {c_literal(source)}, {c_literal(text)}}},")
        if not entries:
            lines.append('    {"", "", ""},')
        lines.append("};")
    lines.append("const Catalogue kCatalogues[] = {")
    for code in LANGUAGES:
        n = names[code]
        count = sum(1 for v in read(code).values() if v[1])
        lines.append(f"    {{Language::{n}, k{n}, k{n} + {count}}},")
    lines += ["};", "}  // namespace", "", "const Catalogue* CatalogueOf(Language language) {",
              "  for (const Catalogue& c : kCatalogues) {", "    if (c.language == language) return &c;", "  }",
              "  return nullptr;", "}", "}  // namespace tavrel", ""]
    text = "\n".join(lines)
    path = Path(out)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "update":
        sys.exit(update())
    if len(sys.argv) >= 2 and sys.argv[1] == "check":
        sys.exit(check())
    if len(sys.argv) == 3 and sys.argv[1] == "cpp":
        sys.exit(cpp(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)
