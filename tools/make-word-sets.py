#!/usr/bin/env python3
"""Word sets for the placement benchmarks in bench/.

Regenerate them (they are committed) with:

    python3 tools/make-word-sets.py /usr/share/dict/american-english bench/data

The dictionary is Debian's wamerican. A word qualifies when, upper-cased, it
holds only the letters A to Z (so no apostrophes or accents); words equal after
upper-casing count once. Each set draws distinct words uniformly from those of
the case's lengths. The generator has a fixed seed, so the output is the same
on every run for the same dictionary.

The last case keeps only sets that admit a fair puzzle, one where every word
can be read in one place only: no word lies inside another, forwards or
backwards. It is drawn after the others, which it leaves as they were.

Output: one file per case, one set per line, words separated by spaces.
"""

import argparse
import pathlib
import random
import re

SEED = 20261218

# name, number of sets, number of words, shortest, longest, fair sets only
CASES = [
    ("a-20x20-10-words", 250, 10, 4, 8, False),
    ("b-50x50-100-words", 250, 100, 4, 12, False),
    ("c-15x15-25-words", 250, 25, 5, 9, False),
    ("d-15x15-30-words", 250, 30, 5, 9, False),
    ("e-50x50-100-fair-words", 1000, 100, 4, 12, True),
]


def read_words(dictionary):
    words = set()
    for line in dictionary.read_text(encoding="utf-8").splitlines():
        word = line.strip().upper()
        if re.fullmatch(r"[A-Z]+", word):
            words.add(word)
    return sorted(words)


def admits_fair_puzzle(words):
    return not any(
        inner != outer and (inner in outer or inner in outer[::-1]) for inner in words for outer in words
    )


def draw_sets(generator, pool, sets, count, fair_only):
    lines = []
    while len(lines) < sets:
        words = generator.sample(pool, count)
        if not fair_only or admits_fair_puzzle(words):
            lines.append(" ".join(sorted(words)))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dictionary", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    args = parser.parse_args()

    words = read_words(args.dictionary)
    generator = random.Random(SEED)
    args.output.mkdir(parents=True, exist_ok=True)
    for name, sets, count, shortest, longest, fair_only in CASES:
        pool = [w for w in words if shortest <= len(w) <= longest]
        lines = draw_sets(generator, pool, sets, count, fair_only)
        (args.output / f"{name}.txt").write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
