// The web page's game rules (src/engine/web/logic.js), without a browser.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");

const WordSearch = require(path.join(__dirname, "../../src/engine/web/logic.js"));

// The answers as the program encodes them: the JSON XOR'd with the key, in base64.
function encode(answers, key) {
    const bytes = Buffer.from(JSON.stringify(answers), "utf8");
    const keyBytes = Buffer.from(key, "base64");
    for (let i = 0; i < bytes.length; ++i)
        bytes[i] ^= keyBytes[i % keyBytes.length];
    return bytes.toString("base64");
}

const key = Buffer.from("0123456789abcdef").toString("base64");
const cell = (col, row) => ({ col, row });

test("answers decode to the places and hints they were encoded from", () => {
    const hint = "'ÉTÉ' is located somewhere in the TOP-LEFT of the word search grid.";
    const answers = WordSearch.decodeAnswers(encode([[0, 0, 2, 0, hint], [4, 4, 4, 1, "h"]], key), key);
    assert.deepEqual(answers, [
        { start: cell(0, 0), end: cell(2, 0), hint },
        { start: cell(4, 4), end: cell(4, 1), hint: "h" },
    ]);
});

test("a selection finds a word only from its first letter to its last, and only once", async (t) => {
    const answers = [
        { start: cell(0, 0), end: cell(2, 0) },
        { start: cell(3, 3), end: cell(3, 3) },
        { start: cell(4, 4), end: cell(4, 1) },
    ];
    const cases = [
        ["first to last", new Set(), cell(0, 0), cell(2, 0), 0],
        ["last to first", new Set(), cell(2, 0), cell(0, 0), -1],
        ["a word going up", new Set(), cell(4, 4), cell(4, 1), 2],
        ["one letter, one cell", new Set(), cell(3, 3), cell(3, 3), 1],
        ["a found word again", new Set([0]), cell(0, 0), cell(2, 0), -1],
        ["part of a word", new Set(), cell(0, 0), cell(1, 0), -1],
    ];
    for (const [name, found, start, end, expected] of cases)
        await t.test(name, () => assert.equal(WordSearch.matchSelection(answers, found, start, end), expected));
});

test("a hint names the first word still to find", () => {
    const answers = [{}, {}, {}];
    assert.equal(WordSearch.hintWord(answers, new Set()), 0);
    assert.equal(WordSearch.hintWord(answers, new Set([0, 2])), 1);
    assert.equal(WordSearch.hintWord(answers, new Set([0, 1, 2])), -1);
});

test("the clock shows m:ss: time left when timed, time taken when not", () => {
    assert.equal(WordSearch.formatClock(615), "10:15");
    assert.equal(WordSearch.formatClock(5.9), "0:05");
    assert.equal(WordSearch.formatClock(-3), "0:00");
    assert.equal(WordSearch.clockText({ timed: true, elapsed: 610 }, 615), "0:05");
    assert.equal(WordSearch.clockText({ timed: false, elapsed: 61 }, 615), "1:01");
    assert.equal(WordSearch.outOfTime({ timed: true, elapsed: 615 }, 615), true);
    assert.equal(WordSearch.outOfTime({ timed: true, elapsed: 614.9 }, 615), false);
    assert.equal(WordSearch.outOfTime({ timed: false, elapsed: 9999 }, 615), false);
});

test("the keys move the cursor within the grid", async (t) => {
    const cases = [
        ["left", cell(3, 2), "ArrowLeft", false, cell(2, 2)],
        ["left at the edge", cell(0, 2), "ArrowLeft", false, cell(0, 2)],
        ["right at the edge", cell(9, 2), "ArrowRight", false, cell(9, 2)],
        ["up", cell(3, 2), "ArrowUp", false, cell(3, 1)],
        ["down at the edge", cell(3, 4), "ArrowDown", false, cell(3, 4)],
        ["Home", cell(3, 2), "Home", false, cell(0, 2)],
        ["End", cell(3, 2), "End", false, cell(9, 2)],
        ["Ctrl+Home", cell(3, 2), "Home", true, cell(0, 0)],
        ["Ctrl+End", cell(3, 2), "End", true, cell(9, 4)],
        ["Page Down", cell(3, 2), "PageDown", false, cell(3, 4)],
    ];
    for (const [name, from, key, ctrl, expected] of cases)
        await t.test(name, () => assert.deepEqual(WordSearch.moveCursor(from, key, ctrl, 10, 5), expected));
    await t.test("a key that moves nothing", () => assert.equal(WordSearch.moveCursor(cell(3, 2), "a", false, 10, 5), null));
});

test("a saved game loads back, and anything else starts a new one", async (t) => {
    const game = { found: new Set([2, 0]), elapsed: 12.5, timed: false };
    const loaded = WordSearch.loadGame(WordSearch.saveGame(game), 3);
    assert.deepEqual(loaded, { found: new Set([0, 2]), elapsed: 12.5, timed: false });

    const refused = [
        ["nothing saved", null],
        ["not JSON", "{"],
        ["JSON null", "null"],
        ["no found list", '{"elapsed":1,"timed":true}'],
        ["a word beyond the puzzle", '{"found":[3],"elapsed":1,"timed":true}'],
        ["a word twice", '{"found":[1,1],"elapsed":1,"timed":true}'],
        ["not a whole number", '{"found":[0.5],"elapsed":1,"timed":true}'],
        ["negative time", '{"found":[],"elapsed":-1,"timed":true}'],
        ["time that is no number", '{"found":[],"elapsed":"1","timed":true}'],
        ["no timed flag", '{"found":[],"elapsed":1}'],
    ];
    for (const [name, text] of refused)
        await t.test(name, () => assert.equal(WordSearch.loadGame(text, 3), null));
});
