#!/usr/bin/env python3
"""Compiles the reviewable word list into the two dictionary files the program reads.

The program applies a dictionary as plain ordered find-and-replace over the whole text, not bound
to words. To get whole-word translation out of that, the compiled files work in four stages:

1. Bracket every word character: a lower-case letter or digit c becomes START c END, an upper-case
   letter C becomes CAPITAL START c END (its lower case), then the brackets between neighbouring
   characters are dropped, so each run of word characters ends up as one bracketed lower-case token
   and upper case survives as a CAPITAL mark in front of the letter it belongs to.
2. Cut possessive suffixes off the end of every token ("kampungmu" becomes the token "kampung"
   followed by the translated suffix), so that they are translated even after an unknown stem;
   from Lampung, cut the words written joined (joining.tsv) off the front of a token ("dianek"
   becomes a mark for "di" followed by the token "anek"), put back in front of an unknown rest.
3. Translate bracketed tokens, phrases first. The translation is written without brackets, so no
   later record can match it again. A Capitalised word keeps its CAPITAL mark in front of the
   token, which then lands in front of the translation; an UPPER CASE word has a record of its own.
   A word that only ends like a suffix is matched in its cut form and so comes back whole.
4. Remove the brackets left around unknown words, turn every CAPITAL mark followed by a letter
   back into the upper-case letter, and remove the CAPITAL marks left over. A text without any
   known word therefore comes back byte for byte.

The marks are control characters that cannot be typed, so they never occur in the user's text.

How a word becomes its records (the same shapes serve any word a user adds later):

- lower case: the bracketed key, START key END, is replaced by the translation. A Capitalised word
  is bracketed as CAPITAL START key END, so the same record matches it and the CAPITAL mark left in
  front restores the first letter of the translation in stage 4;
- UPPER CASE: every letter after the first carries its own CAPITAL mark, so the key needs a second
  record (upper_find), whose replacement is upper case except the first letter, which the CAPITAL
  mark left in front restores;
- a key that ends like a split suffix also gets the record of its cut form (see word_records);
- whole-word marking: because every find starts with START and ends with END, a key never matches
  inside a longer word, and a phrase matches only whole words with exactly its separators.

Affixed forms (morphology.tsv) are generated from the stems of the word list: each rule gives the
Indonesian and the Lampung form of a stem, and the pair becomes ordinary records of both files, in
lower case only (which also serves Capitalised words). A pair written in the word list always wins
over a generated one. A rule whose Indonesian pattern starts with N makes the informal forms
(mancing for memancing), written only into Lampung.

Phrases (phrases.tsv) are generated the same way for the nouns, adjectives and verbs of the word
list ("sangat besar" is "balak temen", "rumah saya" is "nuwo keu") and for the stems that take an
affix ("jangan rusak" is "dang nyadang"): ordinary phrase records, in lower case only, which a phrase
written in the word list replaces.
"""

import argparse
import sys
import unicodedata
from pathlib import Path

START = "\x01"
END = "\x02"
CAPITAL = "\x03"
NOTICE = "\x04"
SUFFIX = "\x05"
SUFFIX_COUNT = "\x06"
JOINED = "\x07"

DIRECTIONS = ("=", ">", "<")

# Parts of speech (first word of the note column) that take no verbal or nominal affixes.
CLOSED_CLASSES = {"pron", "possessive", "question", "rel", "neg", "prep", "conj", "dem", "interj",
                  "num", "time", "place", "phrase", "modal", "aspect", "adv", "fixed"}
VOWELS = set("aeiou")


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
LOWER_ASCII = "abcdefghijklmnopqrstuvwxyz"
LOWER_ASCII_AND_DIGITS = LOWER_ASCII + "0123456789"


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
    def __init__(self, line, indonesian, lampung, direction, variants, note="", affixes=()):
        self.line = line
        self.note = note
        self.affixes = set(affixes)
        self.indonesian = indonesian
        self.lampung = lampung
        self.direction = direction
        self.variants = variants
        # Classes classes.tsv gives a word whose note names none.
        self.classes = set()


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
    suffix = text.startswith("-")
    if suffix:
        text = text[1:]
    if text != text.lower():
        raise WordListError(f"line {line}: {what} {text!r} must be lower case (case is handled when compiling)")
    if not (text[0] in LOWER_SET or text[0] in DIGITS):
        raise WordListError(f"line {line}: {what} {text!r} must start with a letter or digit")
    # A digit suffix (the 2 of anak2) is cut only behind a letter, so it never rewrites a number.
    if len(text) == 1 and not (suffix and text in DIGITS):
        raise WordListError(f"line {line}: {what} {text!r}: one-letter words would rewrite the bracketing itself")


def data_lines(path):
    """The numbered lines of a tab-separated data file that hold something: blank lines and
    comment lines (starting with #) left out, line ends removed."""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.rstrip("\n").rstrip("\r")
            if line.strip() and not line.startswith("#"):
                yield number, line


def read_word_list(path):
    entries = []
    for number, line in data_lines(path):
        fields = line.split("\t")
        if not entries and fields[:2] == ["indonesian", "lampung"]:
            continue
        if len(fields) < 3:
            raise WordListError(f"line {number}: expected at least indonesian, lampung and direction")
        fields += [""] * (7 - len(fields))
        indonesian, lampung, direction, variants, note = (x.strip() for x in fields[:5])
        affixes = fields[6].split()
        if direction not in DIRECTIONS:
            raise WordListError(f"line {number}: direction {direction!r} is not one of = > <")
        check_key(indonesian, "Indonesian", number)
        check_key(lampung, "Lampung", number)
        variant_list = [v.strip() for v in variants.split(",") if v.strip()]
        for v in variant_list:
            check_key(v, "variant", number)
        entries.append(Entry(number, indonesian, lampung, direction, variant_list, note, affixes))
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
        if key.startswith("-"):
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


# Affixed forms -------------------------------------------------------------------------------
#
# morphology.tsv holds one rule a line: its name, the Indonesian pattern, the Lampung pattern and
# the sources it rests on. In a pattern "~" stands for the stem; a prefix may start with a nasal
# ("meN", "peN" in Indonesian, "N" in Lampung), which the functions below join to the stem by the
# sound rules of that language, and the Lampung prefix "be" takes "gh" before a vowel.


class Rule:
    def __init__(self, line, name, indonesian, lampung, sources, variant=False):
        self.line = line
        self.name = name
        self.indonesian = indonesian
        self.lampung = lampung
        self.sources = sources
        # A later line of the same rule gives another dialect O form of the same Indonesian word
        # (nyawoken beside nyawoko): understood when translating from Lampung, never written.
        self.variant = variant


def read_rules(path):
    rules = []
    for number, line in data_lines(path):
        fields = [x.strip() for x in line.split("\t")]
        if fields[:2] == ["name", "indonesian"]:
            continue
        if any(c in fields[0] for c in " \t"):
            raise WordListError(f"{path}: line {number}: rule name {fields[0]!r} holds a blank")
        if len(fields) != 4 or not all(fields):
            raise WordListError(f"{path}: line {number}: expected name, indonesian, lampung and source")
        name, indonesian, lampung, sources = fields
        for pattern in (indonesian, lampung):
            if pattern.count("~") != 1:
                raise WordListError(f"{path}: line {number}: pattern {pattern!r} needs exactly one ~")
        first = next((r for r in rules if r.name == name), None)
        if first is not None and first.indonesian != indonesian:
            raise WordListError(f"{path}: line {number}: rule {name!r} already has the Indonesian "
                                f"pattern {first.indonesian!r} on line {first.line}")
        rules.append(Rule(number, name, indonesian, lampung, sources, variant=first is not None))
    return rules


def informal_nasal(stem):
    """The informal active form of an Indonesian stem, the nasal without me- (mancing for
    memancing, nulis, nyari, ngambil), or None where everyday Indonesian has none (beli, baca)."""
    first, second = stem[0], stem[1:2]
    if first in VOWELS:
        return "ng" + stem
    nasal = {"k": "ng", "s": "ny", "c": "ny", "t": "n", "p": "m"}.get(first)
    if nasal is None or second not in VOWELS:
        return None
    return nasal + stem[1:]


def indonesian_prefix(prefix, stem):
    """meN-, peN-, ber-, ter- joined to an Indonesian stem by the standard sound rules; N the
    informal nasal (None where there is none)."""
    if prefix == "N":
        return informal_nasal(stem)
    if prefix in ("meN", "peN"):
        head = prefix[:2]
        first, second = stem[0], stem[1:2]
        # A voiceless first consonant drops, except before a consonant (meN + kritik).
        keeps = second not in VOWELS
        if first in VOWELS or first in "ghq":
            return head + "ng" + stem
        if first == "k":
            return head + "ng" + (stem if keeps else stem[1:])
        if first == "p":
            return head + "m" + (stem if keeps else stem[1:])
        if first in "bfv":
            return head + "m" + stem
        if first == "t":
            return head + "n" + (stem if keeps else stem[1:])
        if first in "dcjz":
            return head + "n" + stem
        if first == "s":
            return head + ("n" + stem if keeps else "ny" + stem[1:])
        return head + stem  # l, m, n, r, w, y
    if prefix in ("ber", "ter"):
        return prefix[:2] + stem if stem[0] == "r" else prefix + stem
    return prefix + stem


def lampung_prefix(prefix, stem):
    """The dialect O nasal prefix and be-: tulung -> nulung, cawo -> nyawo, dengei -> ngedengei."""
    if prefix == "N":
        first = stem[0]
        if stem.startswith(("ng", "ny")) or first in "mn":
            return stem  # already nasal: the stem is its own active form (mengan, nginum)
        if first in VOWELS:
            return "ng" + stem
        if stem[1:2] in VOWELS:
            if first in "cs":
                return "ny" + stem[1:]
            if first == "t":
                return "n" + stem[1:]
            if first == "k":
                return "ng" + stem[1:]
            if first == "p":
                return "m" + stem[1:]
        return "nge" + stem
    if prefix == "be" and stem[0] in VOWELS:
        return "begh" + stem
    return prefix + stem


def apply_pattern(pattern, stem, join_prefix):
    """The form a pattern gives the stem, or None where its prefix gives the stem none."""
    prefix, suffix = pattern.split("~")
    joined = join_prefix(prefix, stem) if prefix else stem
    return None if joined is None else joined + suffix


def suffixed_stem(pattern, indonesian, lampung):
    """The Lampung stem a pattern's suffix is joined to. Dialect O writes -ei and -eu for a final
    -i and -u only at the end of a word: before -an the plain vowel comes back (harian, kebaruan;
    hari arei, baru bareu), while -ke keeps it (pateike)."""
    suffix = pattern.split("~")[1]
    if suffix.startswith("a"):
        for plain in ("i", "u"):
            if (lampung.endswith("e" + plain) and indonesian.endswith(plain)
                    and not indonesian.endswith(("a" + plain, "e" + plain, "o" + plain))):
                return lampung[:-2] + plain
    return lampung


def is_informal(rule):
    """A rule that makes informal Indonesian forms (mancing): written only into Lampung, as
    reading Lampung writes the standard form."""
    return rule.indonesian.startswith("N")


def is_stem(entry):
    """A single word on both sides whose part of speech can take affixes."""
    if entry.indonesian.startswith("-") or len(entry.indonesian) < 3:
        return False
    if any(c in text for text in (entry.indonesian, entry.lampung) for c in " -'"):
        return False
    # A loanword kept as it is takes the affixes like any stem (kuat, kekuatan); a word kept whole
    # only so that it is not cut like a suffix (laku, jamu) is no stem.
    if entry.note.startswith("kept whole"):
        return False
    note = entry.note.replace(";", " ").replace(",", " ").split()
    return not (note and note[0] in CLOSED_CLASSES)


def surface_affixes(form, pattern, stem):
    """How a generated form is built from its stem (as the suffix respells it), as a learner sees
    it: (prefix, lost, suffix) with form == prefix + stem without its first `lost` letters +
    suffix (menulis is men- on tulis, whose t is lost)."""
    suffix = pattern.split("~")[1]
    joined = form[:len(form) - len(suffix)] if suffix else form
    if joined.endswith(stem):
        return joined[:len(joined) - len(stem)], "", suffix
    if joined.endswith(stem[1:]):
        return joined[:len(joined) - len(stem) + 1], stem[0], suffix
    raise WordListError(f"{form!r} is not built from {stem!r} by {pattern!r}")


class Explanation:
    """What the window tells about a generated form: its stem, the affixes and the translations."""

    def __init__(self, forward, form, stem, prefix, lost, suffix, translation, stem_translation,
                 note="", respelled=""):
        self.forward = forward
        self.form = form
        self.stem = stem
        self.prefix = prefix
        self.lost = lost
        self.suffix = suffix
        self.translation = translation
        self.stem_translation = stem_translation
        self.note = note
        self.respelled = respelled  # the stem as the suffix is joined to it, where it differs


def generate_affixed(entries, rules, forward, listed, explained=None):
    """Affixed (key, translation) pairs for one direction, never shadowing a listed key. With
    `explained`, each pair's Explanation is appended to it, in the same order."""
    generated = {}
    standard_rules = {r.name: r for r in rules if not r.variant}
    for rule in rules:
        for e in entries:
            wanted = e.direction in ("=", ">") if forward else e.direction in ("=", "<")
            if not wanted or rule.name not in e.affixes or not is_stem(e):
                continue
            if (forward and rule.variant) or (not forward and is_informal(rule)):
                continue
            indonesian = apply_pattern(rule.indonesian, e.indonesian, indonesian_prefix)
            stem = suffixed_stem(rule.lampung, e.indonesian, e.lampung)
            lampung = apply_pattern(rule.lampung, stem, lampung_prefix)
            if indonesian is None:
                continue
            note = ""
            if is_informal(rule):
                # An informal form says what its standard form says, and a listed standard form
                # wins over the generated one (nyari is nigheu as mencari is).
                # The standard rule of an informal one is named with me- in front: N-kan
                # (ngenalin) stands for meN-kan (mengenalkan), N- (nulis) for meN- (menulis).
                standard_rule = standard_rules.get("me" + rule.name)
                standard_pattern = (standard_rule.indonesian if standard_rule
                                    else "me" + rule.indonesian)
                standard = apply_pattern(standard_pattern, e.indonesian, indonesian_prefix)
                if standard in listed:
                    lampung = listed[standard][0]
                note = f"bentuk tidak baku dari {standard}"
            key, value = (indonesian, lampung) if forward else (lampung, indonesian)
            if key in listed or key in generated or key == (e.indonesian if forward else e.lampung):
                continue
            generated[key] = value
            if explained is not None:
                # From Lampung the form is built on the stem as the suffix respells it (belian
                # on beli- for belei).
                written, built, stem_translation = ((e.indonesian, e.indonesian, e.lampung)
                                                    if forward else (e.lampung, stem, e.indonesian))
                pattern = rule.indonesian if forward else rule.lampung
                prefix, lost, suffix = surface_affixes(key, pattern, built)
                explained.append(Explanation(forward, key, written, prefix, lost, suffix, value,
                                             stem_translation, note,
                                             built if built != written else ""))
    return generated


# spelling.tsv beside the word list holds the endings that dialect O texts write in more than one
# way (punyeu/punyew, kedo/kedow/kedou), one group a line with its sources. When translating from
# Lampung each spelling of a word's ending is understood; longer endings are matched first.


def read_spellings(path):
    groups = []
    for number, line in data_lines(path):
        fields = [x.strip() for x in line.split("\t")]
        if fields[:2] == ["endings", "source"]:
            continue
        if len(fields) != 2 or not all(fields):
            raise WordListError(f"{path}: line {number}: expected endings and source")
        endings = [e.strip() for e in fields[0].split(",")]
        if len(endings) < 2 or not all(e and e == e.lower() and e.isalpha() for e in endings):
            raise WordListError(f"{path}: line {number}: expected two or more lower-case endings")
        groups.append(endings)
    return groups


def spelling_variants(word, groups):
    """The other spellings of a Lampung word's ending, or none for a word of several parts."""
    if " " in word or "-" in word or "'" in word:
        return []
    for length in sorted({len(e) for group in groups for e in group}, reverse=True):
        ending = word[-length:]
        for group in groups:
            if ending in group and len(word) > length:
                return [word[:-length] + other for other in group if other != ending]
    return []


def add_spelling_variants(entries, pairs, generated, groups):
    """Read-back pairs for the other spellings of every listed key. A key already there is never
    replaced, and a word the list keeps from being read back (the Lampung side of a row marked >,
    such as the address kiyay) is not made readable by a spelling of another word."""
    kept = {form for e in entries if e.direction == ">" for form in [e.lampung] + e.variants}
    variants = {}
    # The words of the list only: the affixed forms would double the file and what reading it costs.
    for key, value in ((k, v) for k, (v, _line) in pairs.items()):
        for other in spelling_variants(key, groups):
            if other not in pairs and other not in generated and other not in kept:
                variants.setdefault(other, value)
    return variants


# joining.tsv beside the word list holds the words that Lampung writers join to the next word
# (dianek for di anek), one a line: the word, its Indonesian translation and the sources. When
# translating from Lampung such a word is cut off the front of a longer word, and translated, only
# when the rest is a known word; behind an unknown rest it is put back, so dinding stays dinding.


class Join:
    def __init__(self, line, prefix, translation, sources):
        self.line = line
        self.prefix = prefix
        self.translation = translation
        self.sources = sources


def read_joins(path):
    joins = []
    for number, line in data_lines(path):
        fields = [x.strip() for x in line.split("\t")]
        if fields[:2] == ["prefix", "indonesian"]:
            continue
        if len(fields) != 3 or not all(fields):
            raise WordListError(f"{path}: line {number}: expected prefix, indonesian and source")
        prefix, translation, sources = fields
        if len(prefix) < 2 or not all("a" <= c <= "z" for c in prefix):
            raise WordListError(f"{path}: line {number}: prefix {prefix!r} must be two or more "
                                f"letters a to z")
        check_text(translation, "Indonesian", number)
        if any(j.prefix == prefix for j in joins):
            raise WordListError(f"{path}: line {number}: prefix {prefix!r} is already listed")
        joins.append(Join(number, prefix, translation, sources))
    return joins


def join_code(number, upper):
    """The marks a cut prefix leaves in front of its rest: only marks, so no later record reads
    them as text."""
    return JOINED + SUFFIX_COUNT * (2 * number + (2 if upper else 1)) + JOINED


def joining_records(joins):
    """(cutting, restoring) records for the prefixes written joined. A prefix is cut only when a
    letter or digit follows it, so the word itself (di) stays whole; its UPPER CASE form is cut as
    well, the CAPITAL marks of its letters kept in front of the rest."""
    cutting, restoring = [], []
    followers = LOWER_ASCII_AND_DIGITS
    for number, join in enumerate(joins):
        lower, upper = join_code(number, False), join_code(number, True)
        # START p CAPITAL q ...: the CAPITAL of its first letter stands in front of START.
        upper_prefix = upper_find(join.prefix)[:-len(END)]
        for c in followers:
            cutting.append((START + join.prefix + c, lower + START + c))
            if not c.isdigit():
                cutting.append((upper_prefix + CAPITAL + c, upper + CAPITAL + START + c))
        # In front of an unknown rest (still in brackets) the prefix goes back as it was written;
        # in UPPER CASE as the letters themselves after the first, whose CAPITAL mark is in front.
        restoring.append((lower + START, START + join.prefix))
        restoring.append((upper + CAPITAL + START,
                          START + join.prefix[0] + join.prefix[1:].upper() + CAPITAL))
        restoring.append((lower, join.translation + " "))
        restoring.append((upper, upper_replacement(join.translation + " ")))
    return cutting, restoring


# phrases.tsv beside the word list holds the phrase rules: the order of a phrase in each language
# for a class of words (sangat besar is balak temen), one a line with the sources it rests on. The
# compiler writes a phrase record for every word of the list whose note names that class; a
# phrase written in the word list wins, and so does a phrase the user writes.


class PhraseRule:
    def __init__(self, line, name, indonesian, lampung, direction, word_class, sources,
                 variant=False):
        self.line = line
        self.name = name
        self.indonesian = indonesian
        self.lampung = lampung
        self.direction = direction
        self.word_class = word_class
        self.sources = sources
        # As with the affix rules, a later line of the same name gives another Lampung form that
        # is only understood when translating from Lampung.
        self.variant = variant


def read_phrase_rules(path):
    rules = []
    for number, line in data_lines(path):
        fields = [x.strip() for x in line.split("\t")]
        if fields[:2] == ["name", "indonesian"]:
            continue
        if len(fields) != 6 or not all(fields):
            raise WordListError(f"{path}: line {number}: expected name, indonesian, lampung, dir, "
                                f"class and source")
        name, indonesian, lampung, direction, word_class, sources = fields
        if direction not in DIRECTIONS:
            raise WordListError(f"{path}: line {number}: direction {direction!r} is not one of = > <")
        for pattern in (indonesian, lampung):
            if pattern.count("~") != 1:
                raise WordListError(f"{path}: line {number}: pattern {pattern!r} needs exactly one ~")
            # The Indonesian side may name the affixed form as morphology.tsv does (dapat meN~).
            check_key(pattern.replace("N~", "n~").replace("~", "xx"), "pattern", number)
        variant = any(r.name == name for r in rules)
        rules.append(PhraseRule(number, name, indonesian, lampung, direction, word_class, sources,
                                variant))
    return rules


def word_classes(entry):
    """The terms of the note's first clause (noun, adj, kept, ...), with the classes classes.tsv
    gives the word."""
    head = entry.note.split(";")[0]
    return set(head.replace(",", " ").split()) | entry.classes


NAMED_CLASSES = {"noun", "adj", "verb", "place"}


def read_classes(path):
    """classes.tsv: Indonesian word -> its classes."""
    classes = {}
    for number, line in data_lines(path):
        fields = [x.strip() for x in line.split("\t")]
        if fields[:2] == ["indonesian", "class"]:
            continue
        if len(fields) != 3 or not all(fields):
            raise WordListError(f"{path}: line {number}: expected indonesian, class and source")
        named = {c.strip() for c in fields[1].split(",")}
        if not named <= NAMED_CLASSES - {"place"}:
            raise WordListError(f"{path}: line {number}: class {fields[1]!r} is not noun, adj "
                                f"or verb")
        classes[fields[0]] = named
    return classes


def attach_classes(entries, classes):
    """Gives the words whose note names no part of speech the classes of classes.tsv; a class the
    note names, or a closed class, wins."""
    for e in entries:
        head = e.note.replace(";", " ").replace(",", " ").split()
        if (head and head[0] in CLOSED_CLASSES) or word_classes(e) & NAMED_CLASSES:
            continue
        if e.note.startswith("kept whole"):
            continue
        e.classes = set(classes.get(e.indonesian, ()))


def affixed_lampung(entry, affix_rule, listed):
    """The Lampung form an affix rule gives a stem: the word list's own pair for the Indonesian
    form where it writes one (membeli is belei), else the rule's."""
    indonesian = apply_pattern(affix_rule.indonesian, entry.indonesian, indonesian_prefix)
    if indonesian in listed:
        return listed[indonesian][0]
    stem = suffixed_stem(affix_rule.lampung, entry.indonesian, entry.lampung)
    return apply_pattern(affix_rule.lampung, stem, lampung_prefix)


def generate_phrases(entries, rules, forward, listed, affix_rules=()):
    """Phrase (key, translation) pairs for one direction, never shadowing a listed key.

    A rule's class is a part of speech of the note (noun, adj) or the name of an affix rule of
    morphology.tsv (meN-): then it serves the stems that take that affix, and the Lampung "~" is the
    affixed form (jangan sentuh is dang nyattik, as menyentuh is nyattik); an Indonesian pattern
    that holds the affix rule's own pattern puts the Indonesian affixed form there (dapat meN~:
    dapat menyusul is dapek nyusul)."""
    generated = {}
    affix_by_name = {}
    for affix_rule in affix_rules:
        affix_by_name.setdefault(affix_rule.name, affix_rule)
    for rule in rules:
        wanted_rule = rule.direction in ("=", ">") if forward else rule.direction in ("=", "<")
        if not wanted_rule or (forward and rule.variant):
            continue
        affix_rule = affix_by_name.get(rule.word_class)
        for e in entries:
            wanted = e.direction in ("=", ">") if forward else e.direction in ("=", "<")
            if not wanted or e.indonesian.startswith("-"):
                continue
            if affix_rule is not None:
                if rule.word_class not in e.affixes or not is_stem(e):
                    continue
                lampung_word = affixed_lampung(e, affix_rule, listed)
            elif rule.word_class in word_classes(e):
                lampung_word = e.lampung
            else:
                continue
            indonesian = rule.indonesian.replace("~", e.indonesian)
            if affix_rule is not None and affix_rule.indonesian in rule.indonesian:
                affixed = apply_pattern(affix_rule.indonesian, e.indonesian, indonesian_prefix)
                if affixed is None:
                    continue
                indonesian = rule.indonesian.replace(affix_rule.indonesian, affixed)
            lampung = rule.lampung.replace("~", lampung_word)
            key, value = (indonesian, lampung) if forward else (lampung, indonesian)
            if key in listed or key in generated:
                continue
            generated[key] = value
    return generated


def is_particle_word(note, translation):
    """A particle suffix translated by a word of its own, not joined (-kah as degh)."""
    head = note.replace(";", " ").replace(",", " ").split()
    return bool(head) and head[0] == "particle" and not translation.startswith("-")


def word_order(find):
    # More tokens first (a phrase before the words in it), then longer, then alphabetical.
    return (-find.count(START), -len(find), find)


def apart_clitic_records(entries, pairs, generated, groups):
    """From Lampung, a possessive clitic written apart after a word (nuwo meu, kelabai no) is
    joined to the translated word as Indonesian writes it (rumahmu, induknya): its record searches
    for the clitic behind the end of a word and a blank and writes the suffix in its place, and the
    word before it is translated by its own record afterwards. These records run after the phrases
    (mak keu is ibu saya, not tidakku) and before the single words, while every word still has its
    marks. Standing alone (at the start of a text, after punctuation) a clitic keeps the record of
    its own word."""
    clitics = {}
    for e in entries:
        if e.direction in ("=", "<") and e.indonesian.startswith("-") and "-" not in e.lampung:
            suffix = e.indonesian[1:]
            for form in [e.lampung] + e.variants + spelling_variants(e.lampung, groups):
                if pairs.get(form, (None,))[0] == suffix or generated.get(form) == suffix:
                    clitics.setdefault(form, suffix)
    records = []
    # A word that ends like a clitic itself (lakeu, piano) ends in the code of its cut suffix
    # by then, which the end of its code stands for.
    for form, suffix in clitics.items():
        for mark in (END, SUFFIX):
            records.append((mark + " " + bracket(form), mark + suffix))
            records.append((mark + " " + bracket(form.upper()), mark + suffix.upper()))
    return records


def word_records(pairs, splitting, generated=None, joining=(), apart=()):
    """Two records per key: lower case (which also serves Capitalised words) and UPPER CASE;
    generated affixed forms get the lower case one only, which keeps the files small.

    A key that ends like a split suffix has already been cut by the split when its records run
    ("tamu" is the token "ta" and the word "meu" by then), so its records search for the cut form.
    Its uncut form is still needed when it is the stem of a longer word ("bukuku" is the token
    "buku" and the word "keu"). A key that starts like a prefix written joined (`joining`, cut
    after the suffixes) is always cut there, so only its cut forms are searched for ("dijjo").
    """
    records = []
    entries = [(key, value, True) for key, (value, _line) in pairs.items()]
    entries += [(key, value, False) for key, value in (generated or {}).items()]
    for key, value, listed in entries:
        forms = [(bracket(key), value)]
        if listed:
            forms.append((upper_find(key), upper_replacement(value)))
        for find, replacement in forms:
            cut = apply_records(apply_records(find, splitting), joining)
            if cut != find:
                records.append((cut, replacement))
                # A generated phrase ends in a word, not a stem: its uncut form would only be
                # met before a second suffix (rumah kamumu), so it is left out to spare the files.
                if not listed and " " in key:
                    continue
            # A word spelled alike in both languages still gets its record, so that it counts
            # as a known word; the replacement only drops the brackets.
            records.append((apply_records(find, joining), replacement))
    unique = {}
    for find, replacement in records:
        unique.setdefault(find, replacement)
    ordered = sorted(unique.items(), key=lambda record: word_order(record[0]))
    words = next((i for i, (find, _) in enumerate(ordered) if find.count(START) <= 1), len(ordered))
    return ordered[:words] + list(apart) + ordered[words:]


def compile_direction(entries, forward, notice, rules=(), spellings=(), phrases=(), joins=(),
                      explained=None):
    pairs, suffixes = direction_pairs(entries, forward)
    generated = generate_affixed(entries, rules, forward, pairs, explained)
    if not forward and spellings:
        generated.update(add_spelling_variants(entries, pairs, generated, spellings))
    for key, value in generate_phrases(entries, phrases, forward, pairs, rules).items():
        generated.setdefault(key, value)
    # A possessive suffix is cut off any word, so that an unknown stem still gets its suffix
    # translated ("kampungmu" is "anek meu"); words that only end like it are put back whole by
    # their own records below.
    # A translation written "-no" is joined to the word before it, others stand apart.
    #
    # From Lampung, where many words end like -no, a joined suffix is replaced by a code of marks
    # instead (SUFFIX, one SUFFIX_COUNT per suffix number, SUFFIX) and translated only after its
    # stem was: behind a stem still in brackets (unknown) it is put back as it was, so an unknown
    # word that merely ends like it ("piano") comes back unchanged. From Indonesian the cut stays
    # unconditional, as an unknown stem with its -nya translated is still closer to what a reader
    # expects.
    #
    # From Indonesian a particle that becomes a word of its own (-kah, written degh apart) is cut
    # the same conditional way: many Indonesian words merely end like it (nikah, berkah, naskah),
    # and "ni degh" would be plainly wrong where "nikah" left as written is not.
    splitting = []
    joined = []
    notes = {e.line: e.note for e in entries}
    # Particles that stay as they are (-lah, -kah, -pun) are cut before a possessive of the same
    # length, since they come after it ("bukunyalah").
    order = lambda kv: (-len(kv[0]), kv[1][0].lstrip("-") != kv[0], kv[0])
    for suffix, (value, line) in sorted(suffixes.items(), key=order):
        upper_suffix = "".join(CAPITAL + c for c in suffix)
        # A digit (the 2 of anak2) has no upper case and is cut only behind a letter: 12 stays.
        cases = [(suffix, suffix)]
        if not suffix.isdigit():
            cases.append((upper_suffix, suffix.upper()))
        conditional = not forward and value.startswith("-")
        if forward and is_particle_word(notes[line], value):
            conditional = True
            value = " " + value
        if conditional:
            value = value.lstrip("-")
            # Put back in UPPER CASE as the letters themselves, the CAPITAL marks being done with.
            for cut, original in cases:
                translation = value if original == suffix else value.upper()
                code = SUFFIX + SUFFIX_COUNT * (len(joined) + 1) + SUFFIX
                if suffix in pairs or suffix.isdigit():
                    # Also a word of its own (keu, meu, no): cut only behind a letter or digit,
                    # so that the word alone keeps a record of its own that makes it known; a
                    # digit only behind a letter.
                    for c in LOWER_ASCII if suffix.isdigit() else LOWER_ASCII_AND_DIGITS:
                        splitting.append((c + cut + END, c + END + code))
                else:
                    splitting.append((cut + END, END + code))
                joined.append((code, original, translation))
        else:
            joint = "" if value.startswith("-") else " "
            value = value.lstrip("-")
            if suffix.isdigit():
                splitting += [(c + suffix + END, c + END + joint + value) for c in LOWER_ASCII]
                continue
            splitting.append((suffix + END, END + joint + value))
            splitting.append((upper_suffix + END, END + joint + value.upper()))
    joining, rejoining = joining_records(joins) if not forward else ([], [])
    for join in () if forward else joins:
        for key, (_value, line) in pairs.items():
            # The cut form of such a word would be searched by one letter between marks, which
            # the program takes for a record that only marks text: it would show as unknown.
            if key.startswith(join.prefix) and len(key) == len(join.prefix) + 1:
                raise WordListError(f"line {line}: {key!r} is {join.prefix!r} written joined to "
                                    f"one letter; list it with a longer form or drop the prefix")
    records = [(NOTICE + notice, "")]
    records += BRACKETING
    records += splitting
    records += joining
    apart = [] if forward else apart_clitic_records(entries, pairs, generated, spellings)
    records += word_records(pairs, splitting, generated, joining, apart)
    records += [(END + code, END + original) for code, original, _ in joined]
    records += [(code, translation) for code, _, translation in joined]
    records += rejoining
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


AFFIXED_SIGNATURE = "tarvo-affixed-forms\t1"


def affixed_forms_text(explained):
    """The file behind the window's tool tips on affixed words (engine/affixed_forms.h reads it):
    a signature, one line per generated form, and the number of forms."""
    lines = [AFFIXED_SIGNATURE]
    for x in explained:
        fields = [">" if x.forward else "<", x.form, x.stem, x.prefix, x.lost, x.suffix,
                  x.translation, x.stem_translation, x.note, x.respelled]
        for field in fields:
            if any(unicodedata.category(c) == "Cc" for c in field):
                raise WordListError(f"{field!r} would break the affixed forms file")
        lines.append("\t".join(fields))
    lines.append(f"end\t{len(explained)}")
    return "\n".join(lines) + "\n"


def write_text(path, text):
    path = Path(path)
    temporary = path.with_name(path.name + ".tmp")
    temporary.write_bytes(text.encode("utf-8"))
    temporary.replace(path)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("word_list")
    parser.add_argument("--indonesian", required=True, help="output for Indonesian to Lampung")
    parser.add_argument("--lampung", required=True, help="output for Lampung to Indonesian")
    parser.add_argument("--morphology", help="affix rules (default: morphology.tsv beside the word list)")
    parser.add_argument("--spelling", help="other spellings of endings (default: spelling.tsv beside the word list)")
    parser.add_argument("--phrases", help="phrase rules (default: phrases.tsv beside the word list)")
    parser.add_argument("--joining", help="words written joined (default: joining.tsv beside the word list)")
    parser.add_argument("--classes", help="parts of speech of the words whose note names none "
                        "(default: classes.tsv beside the word list)")
    parser.add_argument("--affixed-forms", help="output: each generated affixed form with its stem, "
                        "affixes and translation, for the window's word tool tips")
    args = parser.parse_args(argv)
    beside = lambda given, name: given or str(Path(args.word_list).with_name(name))
    morphology = beside(args.morphology, "morphology.tsv")
    spelling = beside(args.spelling, "spelling.tsv")
    phrase_file = beside(args.phrases, "phrases.tsv")
    joining_file = beside(args.joining, "joining.tsv")
    classes_file = beside(args.classes, "classes.tsv")
    try:
        entries = read_word_list(args.word_list)
        if Path(classes_file).exists():
            attach_classes(entries, read_classes(classes_file))
        rules = read_rules(morphology) if Path(morphology).exists() else []
        spellings = read_spellings(spelling) if Path(spelling).exists() else []
        phrases = read_phrase_rules(phrase_file) if Path(phrase_file).exists() else []
        joins = read_joins(joining_file) if Path(joining_file).exists() else []
        explained = []
        forward = compile_direction(entries, True, NOTICE_TEXT.format(direction="Indonesia - Lampung (dialek O)"),
                                    rules, phrases=phrases, explained=explained)
        backward = compile_direction(entries, False, NOTICE_TEXT.format(direction="Lampung (dialek O) - Indonesia"),
                                     rules, spellings, phrases, joins, explained=explained)
        write_dictionary(args.indonesian, forward)
        write_dictionary(args.lampung, backward)
        if args.affixed_forms:
            write_text(args.affixed_forms, affixed_forms_text(explained))
    except WordListError as error:
        print(f"{args.word_list}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
