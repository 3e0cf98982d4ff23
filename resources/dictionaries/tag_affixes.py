#!/usr/bin/env python3
"""Fills the word list's `affixes` column from an Indonesian hunspell dictionary.

A stem takes an affix rule of morphology.tsv when the hunspell dictionary (Debian package
hunspell-id, /usr/share/hunspell/id_ID.dic) gives the stem the affix flags of that rule's
Indonesian form: it tells which Indonesian words exist (dimasak, memasak, masakan), not how they
translate. The Lampung side of every rule rests on the sources named in morphology.tsv.

    resources/dictionaries/tag_affixes.py resources/dictionaries/wordlist.tsv

rewrites the word list in place; rows of more than one word, suffix rows and rows whose note
names a closed class are left without affixes. Run it again after adding stems.
"""

import argparse
import sys
from pathlib import Path

import compile_dictionaries as compiler

# Rule name -> the hunspell flag (two letters, FLAG long) that gives the stem that form; a
# circumfix is one suffix flag whose entry carries the prefix (Mk: me- ... -kan).
# The rule of the informal nasal forms, which hunspell has no flag for.
INFORMAL = "N-"

RULE_FLAGS = {
    "meN-": "M0",
    "meN-kan": "Mk",
    "meN-i": "Mi",
    "di-": "D0",
    "di-kan": "Dk",
    "di-i": "Di",
    "-kan": "k0",
    "ber-": "B0",
    "ber-an": "Ba",
    "be-": "BE",
    "se-": "S0",
    "ter-": "T0",
    "-an": "a0",
    "ke-an": "Ka",
    "peN-an": "Pa",
}


def read_hunspell(path):
    flags = {}
    with open(path, encoding="iso-8859-1") as f:
        next(f)  # the word count
        for line in f:
            word, _, rest = line.strip().partition("/")
            codes = rest.split()[0] if rest else ""
            flags[word] = {codes[i:i + 2] for i in range(0, len(codes), 2)}
    return flags


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("word_list")
    parser.add_argument("--hunspell", default="/usr/share/hunspell/id_ID.dic")
    args = parser.parse_args(argv)
    hunspell = read_hunspell(args.hunspell)
    # A rule's later lines only add read-back forms: the stem is tagged with its name once.
    rules = [r.name for r in compiler.read_rules(Path(args.word_list).with_name("morphology.tsv"))
             if not r.variant]
    entries = {e.line: e for e in compiler.read_word_list(args.word_list)}
    lines = Path(args.word_list).read_text(encoding="utf-8").split("\n")
    for number, entry in entries.items():
        fields = lines[number - 1].split("\t")
        fields += [""] * (7 - len(fields))
        taken = []
        if compiler.is_stem(entry):
            stem_flags = hunspell.get(entry.indonesian, set())
            taken = [r for r in rules if RULE_FLAGS.get(r) in stem_flags]
            # The informal nasal form (mancing) where the stem takes meN-, unless that form is an
            # Indonesian word of its own (malu, mohon: not forms of palu and pohon) or the stem is
            # a noun (ngakak is slang for laughing, no form of kakak).
            informal = compiler.informal_nasal(entry.indonesian)
            noun = "noun" in compiler.word_classes(entry)
            if ("meN-" in taken and informal and informal not in hunspell and not noun
                    and INFORMAL in rules):
                taken.append(INFORMAL)
                # The informal -in for -kan, or for -i where the stem takes no -kan (ngenalin,
                # ngikutin), unless that form is an Indonesian word too.
                if informal + "in" not in hunspell:
                    for standard in ("meN-kan", "meN-i"):
                        if standard in taken and "N" + standard[3:] in rules:
                            taken.append("N" + standard[3:])
                            break
        fields[6] = " ".join(taken)
        lines[number - 1] = "\t".join(fields).rstrip("\t")
    Path(args.word_list).write_text("\n".join(lines), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
