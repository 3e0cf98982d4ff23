#!/usr/bin/env python3
"""Writes classes.tsv: the part of speech of the word list's words whose note names none.

The phrase rules of phrases.tsv reach only the words of a class (sangat adil is adil temen only
when adil is an adjective), and most rows of the word list were added without one. The Indonesian
morphological analyser of the Debian package apertium-ind-zlm (GPL) gives the part of speech of an
Indonesian word; a word is given a class only where every analysis of the word itself (not of an
affixed form of another stem) is a noun, an adjective or a verb, so words the analyser also reads
as an adverb, a preposition or a conjunction (bila, sampai) stay without one. A stem that takes
meN- or di- is not made a noun (the analyser reads tanya, pukul and jawab as nouns, and tanya saya
is no "my question"). It tells what kind of Indonesian word a row holds, never how it translates.

    resources/dictionaries/tag_classes.py resources/dictionaries/wordlist.tsv

rewrites classes.tsv beside the word list; run it again after adding words.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

import compile_dictionaries as compiler

ANALYSER = "/usr/share/apertium/apertium-ind-zlm/ind-zlm.automorf.bin"
# The analyser's tags for the lemma's own part of speech -> the word list's class names.
CLASSES = {"n": "noun", "adj": "adj", "vblex": "verb"}
# A noun analysis carries its number; anything more marks an affixed or clitic form.
PLAIN = {"n": ["sg"], "adj": [], "vblex": []}
HEADER = """\
# The part of speech of the word list's words whose note names none, read by
# compile_dictionaries.py as if the note named it: the phrase rules of phrases.tsv serve these words
# too (sangat adil is adil temen, alam kamu alam meu). Written by tag_classes.py from the
# Indonesian analyser of apertium-ind-zlm (APM in SOURCES.md): a word is listed only where every
# analysis of the word itself is a noun, an adjective or a verb. A class named in the word list's
# note wins; a word can be left out of this file by giving its row a class of its own.
# Columns, tab-separated: the Indonesian word, its classes (comma-separated), the source.
indonesian\tclass\tsource
"""


def verb_stems(entries):
    """The words of the list that take meN- or di-."""
    return {e.indonesian for e in entries if e.affixes & {"meN-", "di-"}}


def unclassed_words(entries):
    """The single Indonesian words whose rows name no part of speech and take phrases."""
    named = {"noun", "adj", "verb", "place"}
    words, classed = set(), set()
    for e in entries:
        head = e.note.replace(";", " ").replace(",", " ").split()
        if (head and head[0] in compiler.CLOSED_CLASSES) or compiler.word_classes(e) & named:
            classed.add(e.indonesian)
            continue
        if e.note.startswith("kept whole") or e.indonesian.startswith("-"):
            continue
        if re.fullmatch(r"[a-z]+", e.indonesian):
            words.add(e.indonesian)
    return sorted(words - classed)


def analyse(words, analyser):
    """word -> the set of classes of its plain analyses, or None where any analysis is of
    another kind (an adverb, a preposition, an affixed form of another stem) or there is none."""
    text = subprocess.run(["lt-proc", analyser], input="\n".join(words) + "\n",
                          capture_output=True, text=True, check=True).stdout
    result = {}
    for unit in re.findall(r"\^([^$]*)\$", text):
        surface, *analyses = unit.split("/")
        classes = set()
        for analysis in analyses:
            match = re.fullmatch(r"([^<]+)((?:<[^>]+>)+)", analysis)
            if not match or match.group(1) != surface:
                classes = None
                break
            tags = re.findall(r"<([^>]+)>", match.group(2))
            if tags[0] not in CLASSES or tags[1:] != PLAIN[tags[0]]:
                classes = None
                break
            classes.add(CLASSES[tags[0]])
        if classes:
            result[surface] = classes
    return result


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("word_list")
    parser.add_argument("--analyser", default=ANALYSER)
    args = parser.parse_args(argv)
    entries = compiler.read_word_list(args.word_list)
    classes = analyse(unclassed_words(entries), args.analyser)
    verbs = verb_stems(entries)
    classes = {word: found - {"noun"} if word in verbs else found
               for word, found in classes.items()}
    classes = {word: found for word, found in classes.items() if found}
    order = ["noun", "adj", "verb"]
    lines = [f"{word}\t{', '.join(c for c in order if c in found)}\tAPM"
             for word, found in sorted(classes.items())]
    Path(args.word_list).with_name("classes.tsv").write_text(HEADER + "\n".join(lines) + "\n",
                                                             encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
