// The rules of the web page's game, kept apart from the page so that they run,
// and are tested, without a browser (tests/web/logic.test.js).
"use strict";

const WordSearch = (() => {
    function fromBase64(text) {
        return Uint8Array.from(atob(text), (character) => character.charCodeAt(0));
    }

    // The places of the words come XOR'd with the page's key and base64-encoded,
    // so that the answers cannot be read off the page's source at a glance: one
    // [startCol, startRow, endCol, endRow, hint] a word, in the list's order.
    function decodeAnswers(encoded, key) {
        const bytes = fromBase64(encoded);
        const keyBytes = fromBase64(key);
        for (let i = 0; i < bytes.length; ++i)
            bytes[i] ^= keyBytes[i % keyBytes.length];
        return JSON.parse(new TextDecoder().decode(bytes)).map(([startCol, startRow, endCol, endRow, hint]) => ({
            start: { col: startCol, row: startRow },
            end: { col: endCol, row: endRow },
            hint,
        }));
    }

    function sameCell(a, b) {
        return a.col === b.col && a.row === b.row;
    }

    // The window's rule: a selection finds a word not yet found when it runs from
    // the word's first letter to its last; the other way round finds nothing.
    function matchSelection(answers, found, start, end) {
        return answers.findIndex(
            (answer, index) => !found.has(index) && sameCell(answer.start, start) && sameCell(answer.end, end),
        );
    }

    // The word a hint names: the first in the list still to find, or -1.
    function hintWord(answers, found) {
        return answers.findIndex((answer, index) => !found.has(index));
    }

    // Whole seconds as m:ss.
    function formatClock(seconds) {
        const whole = Math.max(0, Math.floor(seconds));
        return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
    }

    // What the clock shows: the time left of a timed game, the time taken of an untimed one.
    function clockText(game, allowance) {
        return formatClock(game.timed ? allowance - game.elapsed : game.elapsed);
    }

    function outOfTime(game, allowance) {
        return game.timed && game.elapsed >= allowance;
    }

    // Where a key moves the cursor in a grid of width by height cells, or null
    // for a key that moves nothing. Home and End go to the row's ends, with Ctrl
    // to the grid's corners.
    function moveCursor(cell, key, ctrl, width, height) {
        const clamp = (value, size) => Math.min(Math.max(value, 0), size - 1);
        const to = (col, row) => ({ col: clamp(col, width), row: clamp(row, height) });
        switch (key) {
            case "ArrowLeft":
                return to(cell.col - 1, cell.row);
            case "ArrowRight":
                return to(cell.col + 1, cell.row);
            case "ArrowUp":
                return to(cell.col, cell.row - 1);
            case "ArrowDown":
                return to(cell.col, cell.row + 1);
            case "Home":
                return ctrl ? to(0, 0) : to(0, cell.row);
            case "End":
                return ctrl ? to(width - 1, height - 1) : to(width - 1, cell.row);
            case "PageUp":
                return to(cell.col, 0);
            case "PageDown":
                return to(cell.col, height - 1);
            default:
                return null;
        }
    }

    // A game as it starts: nothing found, no time taken.
    function newGame(timed) {
        return { found: new Set(), elapsed: 0, timed };
    }

    function saveGame(game) {
        return JSON.stringify({ found: [...game.found].sort((a, b) => a - b), elapsed: game.elapsed, timed: game.timed });
    }

    // A game saved by saveGame for a puzzle of wordCount words; anything else
    // (nothing saved, a damaged or foreign entry) is null, and a new game starts.
    function loadGame(text, wordCount) {
        let saved;
        try {
            saved = JSON.parse(text);
        } catch {
            return null;
        }
        if (saved === null || typeof saved !== "object" || !Array.isArray(saved.found))
            return null;
        const found = new Set(saved.found);
        const indexes = saved.found.every((index) => Number.isInteger(index) && index >= 0 && index < wordCount);
        if (!indexes || found.size !== saved.found.length)
            return null;
        if (typeof saved.timed !== "boolean" || !Number.isFinite(saved.elapsed) || saved.elapsed < 0)
            return null;
        return { found, elapsed: saved.elapsed, timed: saved.timed };
    }

    return { decodeAnswers, matchSelection, hintWord, formatClock, clockText, outOfTime, moveCursor, newGame, saveGame, loadGame };
})();

if (typeof module === "object")
    module.exports = WordSearch;
