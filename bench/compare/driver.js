// Runs the two npm word-search generators on the same word sets as our engine,
// reads our grids from compare_grids, checks every grid with one checker of its
// own and prints one table per case.
//
//   node driver.js PEERS-FOLDER DATA-FOLDER OURS-FOLDER
//
// PEERS-FOLDER holds node_modules with @blex41/word-search and wordsearch;
// OURS-FOLDER holds <case>-<variant>.jsonl written by compare_grids.
"use strict";

const fs = require("fs");
const path = require("path");

const [peersFolder, dataFolder, oursFolder] = process.argv.slice(2);
const peerSeconds = Number(process.env.PEER_SECONDS || 30); // time cap per peer and case
const peerMinimumSets = 20;

const BlexWordSearch = require(path.join(peersFolder, "node_modules", "@blex41", "word-search"));
const wordsearch = require(path.join(peersFolder, "node_modules", "wordsearch"));

const cases = [
  { name: "a", file: "a-20x20-10-words.txt", size: 20, label: "(a) 20 x 20, 10 words" },
  { name: "b", file: "b-50x50-100-words.txt", size: 50, label: "(b) 50 x 50, 100 words" },
  { name: "c", file: "c-15x15-25-words.txt", size: 15, label: "(c) 15 x 15, 25 words" },
  { name: "d", file: "d-15x15-30-words.txt", size: 15, label: "(d) 15 x 15, 30 words" },
];
const ourVariants = [
  { name: "random", label: "lexigrove random" },
  { name: "dense", label: "lexigrove dense" },
  { name: "random-unique", label: "lexigrove random+unique" },
  { name: "dense-unique", label: "lexigrove dense+unique" },
];

const steps = [[0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1]];

// The number of different places (sets of cells) where Word can be read in
// Rows, in any of the eight directions. A palindrome read both ways is one place.
function placesOf(rows, word) {
  const height = rows.length;
  const width = rows[0].length;
  const places = new Set();
  for (let row = 0; row < height; ++row) {
    for (let col = 0; col < width; ++col) {
      if (rows[row][col] !== word[0]) continue;
      for (const [dc, dr] of steps) {
        const endCol = col + (word.length - 1) * dc;
        const endRow = row + (word.length - 1) * dr;
        if (endCol < 0 || endCol >= width || endRow < 0 || endRow >= height) continue;
        let k = 1;
        while (k < word.length && rows[row + k * dr][col + k * dc] === word[k]) ++k;
        if (k < word.length) continue;
        const a = row * width + col;
        const b = endRow * width + endCol;
        places.add(Math.min(a, b) + ":" + Math.max(a, b));
      }
    }
  }
  return places.size;
}

// True when some listed word can be read in a second place.
function hasSecondReading(rows, words) {
  return words.some((word) => placesOf(rows, word) > 1);
}

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

function readWordSets(file) {
  return fs
    .readFileSync(path.join(dataFolder, file), "latin1")
    .split(/\r?\n/)
    .map((line) => line.trim())
    .filter((line) => line.length > 0)
    .map((line) => line.split(" "));
}

// One generator call: { ms, ok, rows, words } with rows as upper-case strings.
const peers = [
  {
    label: "@blex41/word-search",
    run(words, size) {
      const start = process.hrtime.bigint();
      const puzzle = new BlexWordSearch({ cols: size, rows: size, dictionary: words, maxWords: words.length });
      const ms = Number(process.hrtime.bigint() - start) / 1e6;
      const placed = puzzle.words.map((entry) => entry.clean.toUpperCase());
      return { ms, ok: placed.length === words.length, rows: puzzle.grid.map((row) => row.join("").toUpperCase()), words: placed };
    },
  },
  {
    label: "wordsearch",
    run(words, size) {
      const lower = words.map((word) => word.toLowerCase());
      const start = process.hrtime.bigint();
      const puzzle = wordsearch(lower, size, size);
      const ms = Number(process.hrtime.bigint() - start) / 1e6;
      const unplaced = new Set(puzzle.unplaced);
      const placed = words.filter((word, i) => !unplaced.has(lower[i]));
      return { ms, ok: unplaced.size === 0, rows: puzzle.grid.map((row) => row.join("").toUpperCase()), words: placed };
    },
  },
];

function summarise(label, results) {
  const grids = results.filter((result) => result.rows);
  return {
    label,
    sets: results.length,
    medianMs: median(results.map((result) => result.ms)),
    success: results.filter((result) => result.ok).length / results.length,
    checked: grids.length,
    second: grids.length ? grids.filter((result) => hasSecondReading(result.rows, result.words)).length / grids.length : NaN,
  };
}

function readOurs(caseName, variant) {
  const file = path.join(oursFolder, `${caseName}-${variant}.jsonl`);
  if (!fs.existsSync(file)) return null;
  const results = fs
    .readFileSync(file, "utf8")
    .split("\n")
    .filter((line) => line.length > 0)
    .map((line) => JSON.parse(line))
    .map((line) => ({ ms: line.us / 1000, ok: line.ok, rows: line.letters, words: line.words }));
  return results.length ? results : null;
}

function runPeer(peer, sets, size) {
  const results = [];
  const started = Date.now();
  peer.run(sets[0], size); // the first call pays for compiling the code
  for (const words of sets) {
    results.push(peer.run(words, size));
    if (results.length >= peerMinimumSets && Date.now() - started > peerSeconds * 1000) break;
  }
  return results;
}

const percent = (x) => (Number.isNaN(x) ? "   -" : `${(100 * x).toFixed(1)}%`.padStart(6));
const ms = (x) => (x < 1 ? `${(x * 1000).toFixed(1)} us` : `${x.toFixed(2)} ms`).padStart(11);

for (const testCase of cases) {
  const sets = readWordSets(testCase.file);
  const rows = [];
  for (const variant of ourVariants) {
    const ours = readOurs(testCase.name, variant.name);
    if (ours) rows.push(summarise(variant.label, ours));
  }
  for (const peer of peers) rows.push(summarise(peer.label, runPeer(peer, sets, testCase.size)));
  const reference = rows.find((row) => row.label === "lexigrove random");

  console.log(`\n${testCase.label}, all eight directions, ${sets.length} word sets`);
  console.log(
    "  generator                  sets   median time   all placed   second reading (of grids)   time / lexigrove random"
  );
  for (const row of rows) {
    const ratio = reference ? (row.medianMs / reference.medianMs).toFixed(1) + "x" : "-";
    console.log(
      `  ${row.label.padEnd(25)} ${String(row.sets).padStart(5)}  ${ms(row.medianMs)}   ${percent(row.success).padStart(10)}   ` +
        `${percent(row.second).padStart(8)} (${String(row.checked).padStart(3)})              ${ratio.padStart(9)}`
    );
  }
}
