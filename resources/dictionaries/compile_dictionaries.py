#!/usr/bin/env python3
"""Compiles the reviewable word list into the two dictionary files the program reads.

The program applies a dictionary as plain ordered find-and-replace over the whole text, not bound
to words. To get whole-word translation out of that, the compiled files work in four stages:

1. Bracket every word character: a lower-case letter or digit c becomes START c END, an upper-case
   letter C becomes CAPITAL START c END (its lower case), then the brackets between neighbouring
   characters are dropped, so each run of word characters ends up as one bracketed lower-case token
   and upper case survives as a CAPITAL mark in front of the letter it belongs to.
2. Cut possessive suffixes off the end of every token ("kampungmu" becomes the token "kampung"
   followed by the translated suffix), so that they are translated even after an unknown stem.
3. Translate bracketed tokens, phrases first. The translation is written without brackets, so no
   later record can match it again. A Capitalised word keeps its CAPITAL mark in front of the
   token, which then lands in front of the translation; an UPPER CASE word has a record of its own.
   A word that only ends like a suffix is matched in its cut form and so comes back whole.
4. Remove the brackets left around unknown words, turn every CAPITAL mark followed by a letter
   back into the upper-case letter, and remove the CAPITAL marks left over. A text without any
   known word therefore comes back byte for byte.

The marks are control characters that cannot be typed, so they never occur in the user's text.
"""

import argparse
import sys
import unicodedata
from pathlib import Path

START = "\x01"
END = "\x02"
CAPITAL = "\x03"
NOTICE = "\x04"

DIRECTIONS = ("=", ">", "<")


class WordListError(Exception):
    pass


def cp1252_word_characters():
    """Lower-case letters, upper-case letters (with their lower case) and digits of the code page."""
    characters = []
    for byte in range(256):
        try:
            characters.append(bytes([byte]).decode("cp1252"))
        except UnicodeDecodeError:
            pass
    digits = [c for c in characters if "0" <= c <= "9"]
    # Micro sign and florin are letters to Unicode but symbols to a reader.
    lower = [c for c in characters if unicodedata.category(c) == "Ll" and c not in "\u00b5\u0192"]
    upper = [(c, c.lower()) for c in characters
             if unicodedata.category(c) == "Lu" and c.lower() in lower]
    return lower, upper, digits


LOWER, UPPER, DIGITS = cp1252_word_characters()
LOWER_SET = set(LOWER)


def apply_records(text, records):
    """The program's own substitution rule: each record in order, all matches left to right."""
    for find, replacement in records:
        if find:
            text = text.replace(find, replacement)
    return text


def bracketing_records():
    records = [(c, START + c + END) for c in LOWER + DIGITS]
    # Upper case after lower case: the lower-case letters these records write are already done.
    records += [(up, CAPITAL + START + low + END) for up, low in UPPER]
    records += [(END + CAPITAL + START, CAPITAL), (END + START, "")]
    return records


def restoring_records():
    return [(CAPITAL + low, up) for up, low in UPPER]


BRACKETING = bracketing_records()


def bracket(text):
    return apply_records(text, BRACKETING)


def upper_find(key):
    """The bracketed form of the key in UPPER CASE, without the CAPITAL mark of its first letter."""
    marked = bracket(key.upper())
    return marked[1:] if marked.startswith(CAPITAL) else marked


def upper_replacement(text):
    """Upper case with the first letter lower: the CAPITAL mark left in front restores it."""
    up = text.upper()
    if up and up[0] != text[0] and text[0].lower() == up[0].lower():
        return text[0].lower() + up[1:]
    return up


class Entry:
    def __init__(self, line, indonesian, lampung, direction, variants):
        self.line = line
        self.indonesian = indonesian
        self.lampung = lampung
        self.direction = direction
        self.variants = variants


def check_text(text, what, line):
    if not text:
        raise WordListError(f"line {line}: empty {what}")
    if text != text.strip() or "  " in text:
        raise WordListError(f"line {line}: {what} {text!r} has stray blanks")
    if '"' in text:
        raise WordListError(f"line {line}: {what} {text!r} holds a double quote, which the format cannot carry")
    for ch in text:
        if unicodedata.category(ch) == "Cc":
            raise WordListError(f"line {line}: {what} {text!r} holds a control character")
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as error:
        raise WordListError(f"line {line}: {what} {text!r} has characters Windows-1252 cannot hold ({error.reason})")


def check_key(text, what, line):
    check_text(text, what, line)
    if text.startswith("-"):
        text = text[1:]
    if text != text.lower():
        raise WordListError(f"line {line}: {what} {text!r} must be lower case (case is handled when compiling)")
    if not (text[0] in LOWER_SET or text[0] in DIGITS):
        raise WordListError(f"line {line}: {what} {text!r} must start with a letter or digit")
    if len(text) == 1:
        raise WordListError(f"line {line}: {what} {text!r}: one-letter words would rewrite the bracketing itself")


def read_word_list(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.rstrip("\n").rstrip("\r")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if not entries and fields[:2] == ["indonesian", "lampung"]:
                continue
            if len(fields) < 3:
                raise WordListError(f"line {number}: expected at least indonesian, lampung and direction")
            fields += [""] * (6 - len(fields))
            indonesian, lampung, direction, variants = (x.strip() for x in fields[:4])
            if direction not in DIRECTIONS:
                raise WordListError(f"line {number}: direction {direction!r} is not one of = > <")
            check_key(indonesian, "Indonesian", number)
            check_key(lampung, "Lampung", number)
            variant_list = [v.strip() for v in variants.split(",") if v.strip()]
            for v in variant_list:
                check_key(v, "variant", number)
            entries.append(Entry(number, indonesian, lampung, direction, variant_list))
    return entries


def direction_pairs(entries, forward):
    """(key, translation, line) for one direction; explicit rows win over variants."""
    pairs = {}
    suffixes = {}
    variant_pairs = []
    for e in entries:
        wanted = e.direction in ("=", ">") if forward else e.direction in ("=", "<")
        if not wanted:
            continue
        key, value = (e.indonesian, e.lampung) if forward else (e.lampung, e.indonesian)
        if forward and key.startswith("-"):
            suffixes[key[1:]] = (value, e.line)
            continue
        if not forward and value.startswith("-"):
            value = value[1:]
        if key in pairs:
            raise WordListError(f"line {e.line}: {key!r} already translated on line {pairs[key][1]}")
        pairs[key] = (value, e.line)
        if not forward and e.direction in ("=", "<"):
            variant_pairs += [(v, value, e.line) for v in e.variants]
    for key, value, line in variant_pairs:
        pairs.setdefault(key, (value, line))
    return pairs, suffixes


def word_order(find):
    # More tokens first (a phrase before the words in it), then longer, then alphabetical.
    return (-find.count(START), -len(find), find)


def word_records(pairs, splitting):
    """Two records per key: lower case (which also serves Capitalised words) and UPPER CASE.

    A key that ends like a split suffix has already been cut by the split when its records run
    ("tamu" is the token "ta" and the word "meu" by then), so its records search for the cut form.
    Its uncut form is still needed when it is the stem of a longer word ("bukuku" is the token
    "buku" and the word "keu").
    """
    records = []
    for key, (value, _line) in pairs.items():
        for find, replacement in ((bracket(key), value),
                                  (upper_find(key), upper_replacement(value))):
            cut = apply_records(find, splitting)
            if cut != find:
                records.append((cut, replacement))
            if key != value:
                records.append((find, replacement))
    unique = {}
    for find, replacement in records:
        unique.setdefault(find, replacement)
    return sorted(unique.items(), key=lambda record: word_order(record[0]))


def compile_direction(entries, forward, notice):
    pairs, suffixes = direction_pairs(entries, forward)
    # A possessive suffix is cut off any word, so that an unknown stem still gets its suffix
    # translated ("kampungmu" is "anek meu"); words that only end like it are put back whole by
    # their own records below.
    # A translation written "-no" is joined to the word before it, others stand apart.
    splitting = []
    for suffix, (value, _line) in sorted(suffixes.items(), key=lambda kv: (-len(kv[0]), kv[0])):
        joint = "" if value.startswith("-") else " "
        value = value.lstrip("-")
        splitting.append((suffix + END, END + joint + value))
        splitting.append(("".join(CAPITAL + c for c in suffix) + END, END + joint + value.upper()))
    records = [(NOTICE + notice, "")]
    records += BRACKETING
    records += splitting
    records += word_records(pairs, splitting)
    # Unknown words still carry their brackets, which would keep a CAPITAL mark away from its
    # letter: brackets go first, then capitals come back, then the marks left over go.
    records += [(START, ""), (END, "")]
    records += restoring_records()
    records += [(CAPITAL, "")]
    seen = set()
    for find, _ in records:
        if find in seen:
            raise WordListError(f"two records would search for the same text {find!r}")
        seen.add(find)
    return records


def quote(field):
    assert '"' not in field and "\r" not in field and "\n" not in field
    return '"' + field + '"'


def write_dictionary(path, records):
    text = "".join(quote(f) + "," + quote(r) + "\r\n" for f, r in records)
    data = text.encode("cp1252")
    path = Path(path)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


NOTICE_TEXT = (
    "Tarvo dictionary {direction}. Copyright (C) 2026 Tim Tarvo. "
    "Free software under the GNU General Public License version 3 or later; no warranty. "
    "Word pairs selected from the meizano/lampung word lists (GNU GPL v3) and other sources "
    "named in SOURCES.md beside the word list."
)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("word_list")
    parser.add_argument("--indonesian", required=True, help="output for Indonesian to Lampung")
    parser.add_argument("--lampung", required=True, help="output for Lampung to Indonesian")
    args = parser.parse_args(argv)
    try:
        entries = read_word_list(args.word_list)
        forward = compile_direction(entries, True, NOTICE_TEXT.format(direction="Indonesia - Lampung (dialek O)"))
        backward = compile_direction(entries, False, NOTICE_TEXT.format(direction="Lampung (dialek O) - Indonesia"))
        write_dictionary(args.indonesian, forward)
        write_dictionary(args.lampung, backward)
    except WordListError as error:
        print(f"{args.word_list}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
