#!/usr/bin/env python3
"""Word sets for the placement benchmarks in bench/.

Regenerate them (they are committed) with:

    python3 tools/make-word-sets.py /usr/share/dict/american-english bench/data

The dictionary is Debian's wamerican. A word qualifies when, upper-cased, it
holds only the letters A to Z (so no apostrophes or accents); words equal after
upper-casing count once. Each set draws distinct words uniformly from those of
the case's lengths. The generator has a fixed seed, so the output is the same
on every run for the same dictionary.

Output: one file per case, one set per line, words separated by spaces.
"""

import argparse
import pathlib
import random
import re

SEED = 20261218
SETS_PER_CASE = 250

# name, number of words, shortest, longest
CASES = [
    ("a-20x20-10-words", 10, 4, 8),
    ("b-50x50-100-words", 100, 4, 12),
    ("c-15x15-25-words", 25, 5, 9),
    ("d-15x15-30-words", 30, 5, 9),
]


def read_words(dictionary):
    words = set()
    for line in dictionary.read_text(encoding="utf-8").splitlines():
        word = line.strip().upper()
        if re.fullmatch(r"[A-Z]+", word):
            words.add(word)
    return sorted(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dictionary", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    args = parser.parse_args()

    words = read_words(args.dictionary)
    generator = random.Random(SEED)
    args.output.mkdir(parents=True, exist_ok=True)
    for name, count, shortest, longest in CASES:
        pool = [w for w in words if shortest <= len(w) <= longest]
        lines = [" ".join(sorted(generator.sample(pool, count))) for _ in range(SETS_PER_CASE)]
        (args.output / f"{name}.txt").write_text("\n".join(lines) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
