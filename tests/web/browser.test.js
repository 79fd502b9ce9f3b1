// The web page export in a real browser: Debian's Chromium, driven headless by
// Playwright. LEXIGROVE_CLI names the lexigrove-cli that makes the pages;
// screenshots go to LEXIGROVE_SCREENSHOTS for a person to look at.
"use strict";

const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const cli = process.env.LEXIGROVE_CLI;
const screenshots = process.env.LEXIGROVE_SCREENSHOTS || path.join(os.tmpdir(), "lexigrove-web-screenshots");
const work = fs.mkdtempSync(path.join(os.tmpdir(), "lexigrove-web-"));

// Debian's /usr/bin/chromium is a launcher script that adds the desktop's own
// flags (extensions, GPU rasterisation), which break Playwright's pipe; the
// tests start the browser binary it starts.
function findChromium() {
    for (const folder of (process.env.PATH || "").split(path.delimiter)) {
        const candidate = path.join(folder, "chromium");
        if (!fs.existsSync(candidate))
            continue;
        const launcher = fs.readFileSync(candidate).subarray(0, 2).toString() === "#!";
        const binary = "/usr/lib/chromium/chromium";
        return launcher && fs.existsSync(binary) ? binary : candidate;
    }
    return null;
}

const chromiumPath = findChromium();
const skip = chromiumPath ? false : "Chromium is not installed (tools/install-deps.sh installs Debian's chromium)";
if (skip && process.env.CI)
    throw new Error(`${skip}, and CI must run the browser tests`);
if (skip)
    console.log(`browser tests skipped: ${skip}`);

// ---- Puzzles ----------------------------------------------------------------
function run(...args) {
    return execFileSync(cli, args, { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "pipe"] });
}

// A placed puzzle from Words: its .wsp, its web page and its words with their places.
function makePuzzle(name, words, options) {
    const list = path.join(work, `${name}.txt`);
    const wsp = path.join(work, `${name}.wsp`);
    fs.writeFileSync(list, words.join("\n") + "\n");
    run("make", "--words", list, "--seed", "7", ...options, "-o", wsp);
    return exported(name, wsp);
}

function exported(name, wsp) {
    const page = path.join(work, `${name}.html`);
    run("export", wsp, "--html", page);
    const json = JSON.parse(run("export", wsp, "--json", "-"));
    return { page, url: `file://${page}`, json, words: json.words };
}

// A crafted puzzle file whose title and words are markup and script, each
// word from the left of its own row of a 50 x 5 grid of A.
function hostilePuzzle(title, words) {
    const records = words.map((word, row) => {
        const cells = word.replace(/[ !-]/g, "").length;
        return [word, 0, row, cells - 1, row, 2].join("\r\n");
    });
    const file = ["Lexigrove", " 1.00000000000000E+0000", title, "50", "5", "1".repeat(250), "A".repeat(250), "11111111",
        String(words.length), ...records, "0", "0", ""].join("\r\n");
    const wsp = path.join(work, "hostile.wsp");
    fs.writeFileSync(wsp, file, "latin1");
    return exported("hostile", wsp);
}

const animals = ["BEAR", "CAMEL", "DOLPHIN", "EAGLE", "GIRAFFE", "HIPPO", "KOALA", "LION", "OTTER", "ZEBRA"];

// Count distinct eight-letter words for the largest puzzle.
function manyWords(count) {
    return Array.from({ length: count }, (unused, i) => {
        let word = String.fromCharCode(65 + Math.floor(i / 26), 65 + (i % 26));
        for (let n = i; word.length < 8; n = n * 7 + 5)
            word += String.fromCharCode(65 + (n % 26));
        return word;
    });
}

// ---- Driving the page -------------------------------------------------------
let chromium;
let browser;

async function open(puzzle, contextOptions = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...contextOptions });
    const page = await context.newPage();
    const seen = { requests: [], errors: [], dialogs: 0 };
    // A closed network here: anything the page asks for is refused, and counted.
    await context.route("**/*", (route) => (route.request().url() === puzzle.url ? route.continue() : route.abort()));
    page.on("request", (request) => request.url() !== puzzle.url && seen.requests.push(request.url()));
    page.on("console", (message) => message.type() === "error" && seen.errors.push(message.text()));
    page.on("pageerror", (error) => seen.errors.push(error.message));
    page.on("dialog", (dialog) => {
        ++seen.dialogs;
        dialog.dismiss();
    });
    await page.goto(puzzle.url);
    return { context, page, seen };
}

function cell(page, [col, row]) {
    return page.locator("#grid [role=row]").nth(row).locator("[role=gridcell]").nth(col);
}

async function centre(page, place) {
    const target = cell(page, place);
    await target.scrollIntoViewIfNeeded();
    const box = await target.boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function mouseDrag(page, from, to) {
    const start = await centre(page, from);
    const end = await centre(page, to);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await page.mouse.move(end.x, end.y, { steps: 6 });
    await page.mouse.up();
}

const scrolled = (page) => page.evaluate(() => [window.scrollX, window.scrollY, document.getElementById("scroller").scrollLeft, document.getElementById("scroller").scrollTop]);

// A finger down on the first cell, moved to the last, lifted; returns how far
// the page and the grid had scrolled before it and just before the lift.
async function touchDrag(page, from, to) {
    const start = await centre(page, from);
    const end = await centre(page, to);
    const before = await scrolled(page);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [start] });
    for (let step = 1; step <= 6; ++step) {
        const point = { x: start.x + ((end.x - start.x) * step) / 6, y: start.y + ((end.y - start.y) * step) / 6 };
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
    }
    const during = await scrolled(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
    return { before, during };
}

async function tapTap(page, from, to) {
    await cell(page, from).tap();
    await cell(page, to).tap();
}

// The grid is one tab stop; the arrows move its cursor, Space marks.
async function keyboardSelect(page, from, to) {
    for (let presses = 0; presses < 20; ++presses) {
        if (await page.evaluate(() => document.activeElement.getAttribute("role") === "gridcell"))
            break;
        await page.keyboard.press("Tab");
    }
    await page.keyboard.press("Control+Home");
    for (const [col, row] of [from, to]) {
        await page.keyboard.press("Control+Home");
        for (let i = 0; i < col; ++i)
            await page.keyboard.press("ArrowRight");
        for (let i = 0; i < row; ++i)
            await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Space");
    }
}

const foundCount = (page) => page.locator("#words li.found").count();

async function playAll(page, words, select) {
    for (const [index, word] of words.entries()) {
        await select(page, word.start, word.end);
        assert.equal(await foundCount(page), index + 1, `${word.word} found`);
    }
    await page.locator("#done").waitFor();
    assert.equal(await page.locator("#done-heading").textContent(), "Congratulations! - You have completed this word search puzzle.");
    assert.match(await page.locator("#taken").textContent(), /^Time taken: \d+:\d\d$/);
    assert.equal(await page.locator("svg.bands line.band").count(), words.length);
}

async function seriousViolations(page) {
    await page.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    return result.violations
        .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

async function screenshot(page, name) {
    fs.mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: path.join(screenshots, `${name}.png`), fullPage: true });
}

// ---- The tests ----------------------------------------------------------------
describe("the web page in Chromium", { skip }, () => {
    let zoo;

    before(async () => {
        assert.ok(cli, "LEXIGROVE_CLI names the lexigrove-cli that makes the pages");
        try {
            ({ chromium } = require("playwright-core"));
        } catch (error) {
            throw new Error(`playwright-core is not installed in tests/web (tools/install-deps.sh installs it): ${error.message}`);
        }
        browser = await chromium.launch({
            executablePath: chromiumPath,
            // Chromium's sandbox does not start as root (CI); Playwright then passes --no-sandbox itself.
            chromiumSandbox: process.getuid() !== 0,
            args: ["--disable-background-networking", "--disable-component-update", "--disable-default-apps",
                "--disable-sync", "--disable-domain-reliability", "--no-first-run", "--no-pings"],
        });
        zoo = makePuzzle("zoo", animals, ["--width", "15", "--height", "15", "--title", "ZOO ANIMALS"]);
    });

    after(async () => {
        await browser?.close();
        fs.rmSync(work, { recursive: true, force: true });
    });

    test("it loads from file:// without a single network request or error", async () => {
        const { context, page, seen } = await open(zoo);
        assert.equal(await page.locator("#grid [role=gridcell]").count(), 15 * 15);
        assert.equal(await page.locator("#words li").count(), animals.length);
        assert.equal(await page.title(), "ZOO ANIMALS");
        await mouseDrag(page, zoo.words[0].start, zoo.words[0].end);
        assert.deepEqual(seen.requests, []);
        assert.deepEqual(seen.errors, []);
        await context.close();
    });

    test("a whole puzzle played by mouse drags; a wrong drag finds nothing", async () => {
        const { context, page } = await open(zoo);
        const [first] = zoo.words;
        await mouseDrag(page, first.end, first.start);
        await mouseDrag(page, first.start, [first.start[0], first.start[1]]);
        assert.equal(await foundCount(page), 0);
        await playAll(page, zoo.words, mouseDrag);
        await context.close();
    });

    test("a whole puzzle played by touch drags, and the page does not scroll under them", async () => {
        // A phone on which the whole grid is in view, so that any scrolling would be the browser's.
        const { context, page } = await open(zoo, { viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
        for (const [index, word] of zoo.words.entries()) {
            const { before, during } = await touchDrag(page, word.start, word.end);
            assert.deepEqual(during, before, "no scrolling during the drag");
            assert.equal(await foundCount(page), index + 1, `${word.word} found`);
        }
        await page.locator("#done").waitFor();
        await context.close();
    });

    test("a whole puzzle played by tapping first and last letters", async () => {
        const { context, page } = await open(zoo, { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
        const [first] = zoo.words;
        await tapTap(page, first.end, first.start);
        assert.equal(await foundCount(page), 0);
        await playAll(page, zoo.words, tapTap);
        await context.close();
    });

    test("a whole puzzle played by keyboard only", async () => {
        const { context, page } = await open(zoo);
        await playAll(page, zoo.words, keyboardSelect);
        assert.deepEqual(await seriousViolations(page), []);
        await context.close();
    });

    test("a reload keeps the found words, and Start again clears them", async () => {
        const { context, page } = await open(zoo);
        await mouseDrag(page, zoo.words[0].start, zoo.words[0].end);
        await mouseDrag(page, zoo.words[3].start, zoo.words[3].end);
        await page.reload();
        assert.equal(await foundCount(page), 2);
        assert.deepEqual(await page.locator("#words li.found").evaluateAll((items) => items.map((item) => item.firstChild.textContent)),
            [zoo.words[0].word, zoo.words[3].word]);
        assert.equal(await page.locator("svg.bands line.band").count(), 2);
        await page.locator("#restart").click();
        await page.reload();
        assert.equal(await foundCount(page), 0);
        await context.close();
    });

    test("the clock: time allowed as the window allows it, pause, untimed and out of time", async () => {
        const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
        // The page's clock runs only as the test moves it.
        await context.clock.install({ time: 0 });
        await context.clock.pauseAt(1000);
        const page = await context.newPage();
        await page.goto(zoo.url);
        // The window's allowance at the default level with the words shown: N x W x 3 / 20 + 15.
        const setCells = 15 * 15;
        const allowance = Math.round((setCells * animals.length * 3) / 20) + 15;
        const clockText = () => page.locator("#clock").textContent();
        const mss = (seconds) => `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
        assert.equal(await clockText(), mss(allowance));
        await page.clock.runFor(10_000);
        assert.equal(await clockText(), mss(allowance - 10));

        await page.locator("#pause").click();
        assert.ok(await page.locator("#cover").isVisible());
        assert.equal(await page.locator("#paused").textContent(), "Game Paused.");
        assert.equal(await page.locator("#sheet").evaluate((sheet) => getComputedStyle(sheet).visibility), "hidden");
        await page.clock.runFor(30_000);
        await page.locator("#resume").click();
        assert.equal(await clockText(), mss(allowance - 10));

        await page.locator("#hint").click();
        const [first] = zoo.words;
        const quarter = `${first.start[1] < Math.floor(15 / 2) ? "TOP" : "BOTTOM"}-${first.start[0] < Math.floor(15 / 2) ? "LEFT" : "RIGHT"}`;
        assert.equal(await page.locator("#status").textContent(), `'${first.word}' is located somewhere in the ${quarter} of the word search grid.`);

        await page.locator("#untimed").check();
        assert.equal(await page.locator("#clock-label").textContent(), "Time");
        assert.equal(await clockText(), mss(10));
        await page.locator("#untimed").uncheck();
        await page.clock.runFor((allowance - 10) * 1000);
        assert.equal(await clockText(), "0:00");
        assert.equal(await page.locator("#status").textContent(), "Out of time!");
        await mouseDrag(page, first.start, first.end);
        assert.equal(await foundCount(page), 0, "nothing is found after the time is out");
        await context.close();
    });

    test("markup and script in the title and words show as text and run nothing", async () => {
        const title = "<script>window.pwned=1</script>\"><a href=javascript:window.pwned=1>x</a>";
        const words = ["\"><a href=javascript:window.pwned=1>x</a>", "</script><script>window.pwned=1</script>",
            "<img src=x onerror=window.pwned=1>"];
        const hostile = hostilePuzzle(title, words);
        const { context, page, seen } = await open(hostile);
        assert.equal(await page.title(), title);
        assert.equal(await page.locator("h1").textContent(), title);
        assert.deepEqual(await page.locator("#words li").allTextContents(), words);
        await mouseDrag(page, hostile.words[2].start, hostile.words[2].end);
        assert.equal(await page.locator("#status").textContent(), `${words[2]}: 1 of 3.`.replace(": 1", " found: 1"));
        assert.equal(await page.evaluate(() => window.pwned), undefined);
        assert.equal(await page.evaluate(() => document.querySelectorAll("img, a, iframe, object, embed").length), 0);
        assert.equal(await page.evaluate(() => document.scripts.length), 2);
        assert.equal(seen.dialogs, 0);
        assert.deepEqual(seen.requests, []);
        await context.close();
    });

    test("a language written from right to left turns the page, not the grid", async () => {
        const rtl = { ...zoo, page: path.join(work, "rtl.html") };
        rtl.url = `file://${rtl.page}`;
        fs.writeFileSync(rtl.page, fs.readFileSync(zoo.page, "utf8").replace('"dir":"ltr"', '"dir":"rtl"').replace('"language":"en"', '"language":"he"'));
        const { context, page, seen } = await open(rtl);
        assert.equal(await page.evaluate(() => document.documentElement.dir), "rtl");
        assert.equal(await page.evaluate(() => document.documentElement.lang), "he");
        const first = await cell(page, [0, 0]).boundingBox();
        const second = await cell(page, [1, 0]).boundingBox();
        assert.ok(first.x < second.x, "column 0 stays on the left");
        await mouseDrag(page, zoo.words[0].start, zoo.words[0].end);
        assert.equal(await foundCount(page), 1);
        assert.deepEqual(seen.errors, []);
        await context.close();
    });

    test("phone and desktop, light and dark: no serious accessibility fault, screenshots to look at", async () => {
        for (const [device, viewport] of [["phone", { width: 360, height: 740 }], ["desktop", { width: 1280, height: 800 }]]) {
            for (const colorScheme of ["light", "dark"]) {
                const { context, page } = await open(zoo, { viewport, colorScheme, hasTouch: device === "phone" });
                await mouseDrag(page, zoo.words[0].start, zoo.words[0].end);
                await mouseDrag(page, zoo.words[4].start, zoo.words[4].end);
                await page.locator("#hint").click();
                assert.deepEqual(await seriousViolations(page), [], `${device}, ${colorScheme}`);
                await screenshot(page, `${device}-${colorScheme}`);
                await context.close();
            }
        }
    });

    test("printing shows the grid and the words, no buttons", async () => {
        const { context, page } = await open(zoo);
        await mouseDrag(page, zoo.words[0].start, zoo.words[0].end);
        await page.emulateMedia({ media: "print" });
        for (const control of ["#hint", "#pause", "#restart", "#print", "#clock"])
            assert.equal(await page.locator(control).isVisible(), false, `${control} is not printed`);
        assert.ok(await page.locator("#grid").isVisible());
        assert.ok(await page.locator("#words").isVisible());
        assert.equal(await page.locator("svg.bands").isVisible(), false, "no answers on the worksheet");
        await screenshot(page, "print");
        await context.close();
    });

    test("a 50 x 50 puzzle of 100 words: within 300 KB, and on a phone its grid pans", async () => {
        const large = makePuzzle("large", manyWords(100), ["--width", "50", "--height", "50", "--strategy", "dense"]);
        const sizes = { "15 x 15": fs.statSync(zoo.page).size, "50 x 50": fs.statSync(large.page).size };
        console.log(`page sizes: ${JSON.stringify(sizes)}`);
        assert.ok(sizes["50 x 50"] < 300_000);
        const { context, page, seen } = await open(large, { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
        const cellWidth = (await cell(page, [0, 0]).boundingBox()).width;
        assert.ok(cellWidth >= 24, `cells of ${cellWidth} px`);
        assert.ok(await page.locator("#scroller").evaluate((scroller) => scroller.scrollWidth > scroller.clientWidth));
        const far = large.words.reduce((best, word) => (word.start[0] + word.start[1] > best.start[0] + best.start[1] ? word : best));
        await tapTap(page, far.start, far.end);
        assert.equal(await foundCount(page), 1);
        await screenshot(page, "phone-50x50");
        assert.deepEqual(seen.errors, []);
        await context.close();
    });
});
