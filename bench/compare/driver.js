// Runs the two npm word-search generators and our engine on the same word
// sets, checks every grid with one checker of its own and prints one table per
// case; for the 50 x 50 cases a second table gives the share of fair puzzles
// (every word placed and read in one place only) on the sets that admit one,
// with the time per set. The generators take turns on every batch of word sets: ours (through
// compare_grids, one process per variant, handed a batch at a time), then the
// peers. So every ratio compares times taken within the same second or so,
// whatever the machine's speed does over the minutes of the run, and each
// generator runs a batch in a loop of its own, its code and data warm.
//
//   node driver.js PEERS-FOLDER DATA-FOLDER COMPARE-GRIDS
//
// PEERS-FOLDER holds node_modules with @blex41/word-search and wordsearch;
// COMPARE-GRIDS is the path of our compare_grids program.
"use strict";

const fs = require("fs");
const path = require("path");
const readline = require("readline");
const { spawn } = require("child_process");

const [peersFolder, dataFolder, oursProgram] = process.argv.slice(2);
const peerSeconds = Number(process.env.PEER_SECONDS || 30); // time cap per peer and case, its own calls only
const peerMinimumSets = 20;
const batchSize = 25; // word sets per turn

const BlexWordSearch = require(path.join(peersFolder, "node_modules", "@blex41", "word-search"));
const wordsearch = require(path.join(peersFolder, "node_modules", "wordsearch"));

// Cases with fair set the table of fair puzzles on the sets that admit one.
const cases = [
  { file: "a-20x20-10-words.txt", size: 20, label: "(a) 20 x 20, 10 words" },
  { file: "b-50x50-100-words.txt", size: 50, label: "(b) 50 x 50, 100 words", fair: true },
  { file: "c-15x15-25-words.txt", size: 15, label: "(c) 15 x 15, 25 words" },
  { file: "d-15x15-30-words.txt", size: 15, label: "(d) 15 x 15, 30 words" },
  { file: "e-50x50-100-fair-words.txt", size: 50, label: "(e) 50 x 50, 100 words, sets that admit a fair puzzle", fair: true },
];
const ourVariants = [
  { args: ["random"], label: "lexigrove random" },
  { args: ["dense"], label: "lexigrove dense" },
  { args: ["random", "unique"], label: "lexigrove random+unique" },
  { args: ["dense", "unique"], label: "lexigrove dense+unique" },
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

// True when a puzzle can read every word in one place only: no word lies
// inside another, forwards or backwards.
function admitsFairPuzzle(words) {
  const backwards = words.map((word) => [...word].reverse().join(""));
  return words.every((inner) =>
    words.every((outer, i) => outer === inner || (!outer.includes(inner) && !backwards[i].includes(inner)))
  );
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

// Results[i] belongs to the i-th word set; Fairable[i] tells whether that set admits a fair puzzle.
function summarise(label, results, fairable) {
  // The search for second readings is the costly part: once per grid.
  const checked = results.map((result) => ({
    ...result,
    second: Boolean(result.rows) && hasSecondReading(result.rows, result.words),
  }));
  const grids = checked.filter((result) => result.rows);
  const onFairable = checked.filter((result, i) => fairable[i]);
  const fairMs = onFairable.map((result) => result.ms);
  return {
    label,
    sets: results.length,
    medianMs: median(results.map((result) => result.ms)),
    success: results.filter((result) => result.ok).length / results.length,
    checked: grids.length,
    second: grids.length ? grids.filter((result) => result.second).length / grids.length : NaN,
    fairable: onFairable.length,
    fair: onFairable.filter((result) => result.ok && result.rows && !result.second).length / onFairable.length,
    fairMedianMs: median(fairMs),
    fairMaxMs: Math.max(...fairMs),
  };
}

// One compare_grids process for a variant of ours: place(sets) resolves to the
// results of their placements, each timed inside the process.
function startOurs(variant, size) {
  const child = spawn(oursProgram, ["-", String(size), ...variant.args], { stdio: ["pipe", "pipe", "inherit"] });
  const waiting = [];
  readline.createInterface({ input: child.stdout }).on("line", (line) => {
    const result = JSON.parse(line);
    waiting.shift().resolve({ ms: result.us / 1000, ok: result.ok, rows: result.letters, words: result.words });
  });
  child.on("exit", (code) => {
    for (const pending of waiting.splice(0)) pending.reject(new Error(`compare_grids ended (exit code ${code})`));
  });
  return {
    place(sets) {
      const results = sets.map(() => new Promise((resolve, reject) => waiting.push({ resolve, reject })));
      child.stdin.write(sets.map((words) => words.join(" ") + "\n").join(""));
      return Promise.all(results);
    },
    close() {
      child.stdin.end();
    },
  };
}

// Every generator on every set of the case, taking turns batch by batch. A peer
// stops once it has done peerMinimumSets and spent peerSeconds in its calls.
async function runCase(sets, size) {
  const ours = ourVariants.map((variant) => ({ label: variant.label, process: startOurs(variant, size), results: [] }));
  const peerRuns = peers.map((peer) => ({ label: peer.label, peer, results: [], spentMs: 0 }));
  for (const run of peerRuns) run.peer.run(sets[0], size); // the first call pays for compiling the code
  try {
    for (let first = 0; first < sets.length; first += batchSize) {
      const batch = sets.slice(first, first + batchSize);
      for (const our of ours) our.results.push(...(await our.process.place(batch)));
      for (const run of peerRuns) {
        for (const words of batch) {
          if (run.results.length >= peerMinimumSets && run.spentMs > peerSeconds * 1000) break;
          const result = run.peer.run(words, size);
          run.spentMs += result.ms;
          run.results.push(result);
        }
      }
    }
  } finally {
    for (const our of ours) our.process.close();
  }
  const fairable = sets.map(admitsFairPuzzle);
  return [...ours, ...peerRuns].map((run) => summarise(run.label, run.results, fairable));
}

const percent = (x) => (Number.isNaN(x) ? "   -" : `${(100 * x).toFixed(1)}%`.padStart(6));
const ms = (x) => (x < 1 ? `${(x * 1000).toFixed(1)} us` : `${x.toFixed(2)} ms`).padStart(11);

async function main() {
  for (const testCase of cases) {
    const sets = readWordSets(testCase.file);
    const rows = await runCase(sets, testCase.size);
    const reference = rows.find((row) => row.label === "lexigrove random");

    console.log(`\n${testCase.label}, all eight directions, ${sets.length} word sets`);
    console.log(
      "  generator                  sets   median time   all placed   second reading (of grids)   time / lexigrove random"
    );
    for (const row of rows) {
      const ratio = reference ? (row.medianMs / reference.medianMs).toFixed(1) + "x" : "-";
      console.log(
        `  ${row.label.padEnd(25)} ${String(row.sets).padStart(5)}  ${ms(row.medianMs)}   ${percent(row.success).padStart(10)}   ` +
          `${percent(row.second).padStart(8)} (${String(row.checked).padStart(4)})             ${ratio.padStart(9)}`
      );
    }
    if (testCase.fair) printFairTable(rows);
  }
}

// A fair puzzle: every word placed, and each read in one place only.
function printFairTable(rows) {
  console.log("  On the word sets that admit a fair puzzle (no word inside another, forwards or backwards):");
  console.log("  generator                  sets   fair puzzles   median time     max time");
  for (const row of rows) {
    console.log(
      `  ${row.label.padEnd(25)} ${String(row.fairable).padStart(5)}   ${percent(row.fair).padStart(12)}  ${ms(row.fairMedianMs)}  ${ms(row.fairMaxMs)}`
    );
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
