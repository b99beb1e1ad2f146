#!/usr/bin/env python3
"""Build the language files (svenska.cod, english.cod) from the text catalogue.

The catalogue (data/language/catalogue.tsv) is the one place where texts are
added; the .cod files are generated from it and committed beside it, so the
program never needs this script at run time.

Usage:
  build_cod.py                 write both .cod files from the catalogue
  build_cod.py --check         fail when a committed .cod file differs from
                               what the catalogue gives (for tests and CI)
  build_cod.py --verify FILE   recompute the check sum of a .cod file and
                               compare it with the file's check value
  build_cod.py --sort          rewrite the catalogue sorted by number

The check sum rule is described in data/language/README.md; checksum() below
is the reference implementation the program's loader must agree with.
"""

import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANG_DIR = os.path.join(ROOT, "data", "language")
CATALOGUE = os.path.join(LANG_DIR, "catalogue.tsv")
HEADER = ["section", "number", "svenska", "english", "context"]

# The first line: its first character is the digit d of the check sum.  It is
# an ordinary entry (text 9999, the language's numeric value) that adds nothing
# to the sum, so the file reads the same whether a reader treats the first
# line as a header only or also as an entry.
FIRST_LINE_NUMBER = 9999
FIRST_LINE_VALUE = "1"
CHECK_VALUE_NUMBER = 10000
# Texts 1..9998, and 10001..21099 once the first range filled up.
LAST_TEXT_NUMBER = 21099


def is_text_number(n):
    return 1 <= n <= 9998 or CHECK_VALUE_NUMBER < n <= LAST_TEXT_NUMBER
START_VALUE = 1000
MODULUS = 2 ** 31

LANGUAGES = {
    # file name, catalogue column, text of check line 0
    "svenska": ("svenska.cod", 2, "KD7 språkfil svenska"),
    "english": ("english.cod", 3, "KD7 language file English"),
}

EARLY_MARKER = re.compile(r"\*<(<|>)?(-?\d+)>\*")
LATE_MARKER = re.compile(r"#\((-?\d+)\)#")


class CatalogueError(Exception):
    pass


def checksum(d, lines):
    """Check sum of a language file.

    d     -- the digit that is the first character of the file's first line
    lines -- (number, text) pairs in file order, text as stored in the file
             (before any marker is resolved), without the line end

    Characters count as Unicode code points, so the sum is the same for the
    UTF-8 file and for a Windows-1252 copy of it.
    """
    total = START_VALUE
    for number, text in lines:
        if number == 0:
            for i, ch in enumerate(text):
                total = (total + (i + 1) * ord(ch)) % MODULUS
        elif is_text_number(number):
            if len(text) > d:
                total = (total + ord(text[d])) % MODULUS
    return total


def read_catalogue(path=CATALOGUE):
    rows = []
    seen = {}
    with open(path, encoding="utf-8", newline="") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip("\r")
            if lineno == 1:
                if line.split("\t") != HEADER:
                    raise CatalogueError(f"{path}:1: the header must be: " + "\\t".join(HEADER))
                continue
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) != len(HEADER):
                raise CatalogueError(f"{path}:{lineno}: {len(cols)} columns, expected {len(HEADER)}")
            section, number, sv, en, context = cols
            if section != "Strings":
                raise CatalogueError(f"{path}:{lineno}: unknown section {section!r}")
            if not re.fullmatch(r"\d{1,5}", number) or not is_text_number(int(number)):
                raise CatalogueError(
                    f"{path}:{lineno}: text number {number!r} outside 1..9998 and 10001..{LAST_TEXT_NUMBER}")
            n = int(number)
            if n in seen:
                raise CatalogueError(f"{path}:{lineno}: text {n} already on line {seen[n]}")
            seen[n] = lineno
            for lang, text in (("svenska", sv), ("english", en)):
                if text == "":
                    raise CatalogueError(f"{path}:{lineno}: text {n} has no {lang} text")
                try:
                    text.encode("cp1252")
                except UnicodeEncodeError as e:
                    raise CatalogueError(
                        f"{path}:{lineno}: text {n} ({lang}) holds {text[e.start]!r}, "
                        "which Windows-1252 cannot hold") from None
            rows.append((section, n, sv, en, context, lineno))
    check_markers(rows, path)
    return rows


def check_markers(rows, path):
    numbers = {r[1] for r in rows}
    for section, n, sv, en, context, lineno in rows:
        for lang, text in (("svenska", sv), ("english", en)):
            early = EARLY_MARKER.findall(text)
            # the loader resolves only the first early marker of a line
            if len(early) > 1:
                raise CatalogueError(f"{path}:{lineno}: text {n} ({lang}) has more than one *<k>* marker")
            for _, k in early:
                k = int(k)
                if k not in numbers or k >= n:
                    raise CatalogueError(
                        f"{path}:{lineno}: text {n} ({lang}) refers with *<{k}>* to a text "
                        "that is not on an earlier line; use #(k)# instead")
            for k in LATE_MARKER.findall(text):
                if int(k) not in numbers:
                    raise CatalogueError(f"{path}:{lineno}: text {n} ({lang}) refers to missing text {k}")


def render(rows, lang):
    _, column, check_text = LANGUAGES[lang]
    entries = [(0, check_text)]
    for row in sorted(rows, key=lambda r: r[1]):
        entries.append((row[1], row[column]))
    d = int(str(FIRST_LINE_NUMBER)[0])
    value = checksum(d, entries)
    out = [f"{FIRST_LINE_NUMBER}\t{FIRST_LINE_VALUE}"]
    out += [f"{n}\t{t}" for n, t in entries]
    out.append(f"{CHECK_VALUE_NUMBER}\t{value}")
    return "\n".join(out) + "\n"


def write_atomic(path, content):
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-")
    try:
        # The replaced file's permissions, else those of a new file
        # (mkstemp's own 0600 would keep the program from reading it).
        try:
            mode = os.stat(path).st_mode & 0o7777
        except FileNotFoundError:
            umask = os.umask(0)
            os.umask(umask)
            mode = 0o666 & ~umask
        os.chmod(tmp, mode)
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
            f.write(content)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def verify(path):
    """Recompute the check sum of a .cod file the way the loader does."""
    with open(path, encoding="utf-8", newline="") as f:
        lines = [l.rstrip("\n").rstrip("\r") for l in f]
    if not lines or not lines[0][:1].isdigit():
        return f"{path}: the first line does not begin with a digit"
    d = int(lines[0][0])
    entries, value = [], None
    for line in lines[1:]:
        num, _, text = line.partition("\t")
        text = text.split("\t")[0]
        if not re.fullmatch(r"-?\d+", num):
            return f"{path}: line without a text number: {line!r}"
        num = int(num)
        if num == CHECK_VALUE_NUMBER:
            value = int(text)
        elif num == 0 or is_text_number(num):
            entries.append((num, text))
    if value is None:
        return f"{path}: no check value"
    computed = checksum(d, entries)
    if computed != value:
        return f"{path}: check value {value}, check sum {computed}"
    return None


def main(argv):
    try:
        if len(argv) >= 2 and argv[1] == "--verify":
            bad = [m for m in (verify(p) for p in argv[2:]) if m]
            for m in bad:
                print(m, file=sys.stderr)
            return 1 if bad else 0
        rows = read_catalogue()
        if len(argv) >= 2 and argv[1] == "--sort":
            with open(CATALOGUE, encoding="utf-8") as f:
                head = f.readline()
            body = "".join("\t".join([r[0], str(r[1]), r[2], r[3], r[4]]) + "\n"
                           for r in sorted(rows, key=lambda r: r[1]))
            write_atomic(CATALOGUE, head + body)
            return 0
        check_only = len(argv) >= 2 and argv[1] == "--check"
        stale = []
        for lang, (name, _, _) in LANGUAGES.items():
            path = os.path.join(LANG_DIR, name)
            content = render(rows, lang)
            if check_only:
                try:
                    with open(path, encoding="utf-8", newline="") as f:
                        current = f.read()
                except FileNotFoundError:
                    current = None
                if current != content:
                    stale.append(name)
            else:
                write_atomic(path, content)
        if stale:
            print("out of date with catalogue.tsv: " + ", ".join(stale)
                  + " (run tools/langcat/build_cod.py)", file=sys.stderr)
            return 1
        return 0
    except CatalogueError as e:
        print(e, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
