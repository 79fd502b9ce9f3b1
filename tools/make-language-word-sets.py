#!/usr/bin/env python3
"""Spanish and Russian word sets for the placement benchmarks in bench/, of
the sizes of the A-Z cases a and b, so that placing words of other alphabets
can be timed against placing A-Z in one run.

Regenerate them (they are committed) with:

    python3 tools/make-language-word-sets.py es /usr/share/dict/spanish bench/data
    python3 tools/make-language-word-sets.py ru /usr/share/hunspell/ru_RU.dic bench/data

The dictionaries are Debian's wspanish and hunspell-ru (whose words carry
their affix flags after a slash). A word qualifies when, in the language's
capitals with the accents it folds folded (Spanish keeps Ñ, Russian writes Ё
as Е), it holds only letters of the language's alphabet; words equal then
count once. Sets are drawn as tools/make-word-sets.py draws them, with a
fixed seed.

Output: one file per case, one set per line, words separated by spaces, in UTF-8.
"""

import argparse
import pathlib
import random
import unicodedata

SEED = 20261219

ALPHABETS = {
    "es": "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ",
    "ru": "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
}

# name, number of sets, number of words, shortest, longest
CASES = [
    ("a-20x20-10-words", 250, 10, 4, 8),
    ("b-50x50-100-words", 250, 100, 4, 12),
]


def capitals(word, alphabet):
    letters = []
    for letter in word.upper():
        if letter not in alphabet:
            # Its marks dropped, as the language's profile folds them.
            letter = "".join(c for c in unicodedata.normalize("NFD", letter) if not unicodedata.combining(c))
        letters.append(letter)
    return "".join(letters)


def read_words(language, dictionary):
    alphabet = ALPHABETS[language]
    words = set()
    for line in dictionary.read_text(encoding="utf-8").splitlines():
        word = capitals(line.split("/")[0].strip(), alphabet)
        if word and all(c in alphabet for c in word):
            words.add(word)
    return sorted(words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("language", choices=sorted(ALPHABETS))
    parser.add_argument("dictionary", type=pathlib.Path)
    parser.add_argument("output", type=pathlib.Path)
    args = parser.parse_args()

    words = read_words(args.language, args.dictionary)
    generator = random.Random(SEED)
    args.output.mkdir(parents=True, exist_ok=True)
    for name, sets, count, shortest, longest in CASES:
        pool = [w for w in words if shortest <= len(w) <= longest]
        lines = [" ".join(sorted(generator.sample(pool, count))) for _ in range(sets)]
        (args.output / f"{name}-{args.language}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
