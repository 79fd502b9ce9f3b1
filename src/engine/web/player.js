// The page's player: draws the puzzle of the page's data as a grid of cells and
// plays it by mouse, touch and keyboard, with the rules of logic.js.
(() => {
    const data = JSON.parse(document.getElementById("puzzle").textContent);
    const answers = WordSearch.decodeAnswers(data.answers, data.key);
    const { width, height } = data;
    const byId = (id) => document.getElementById(id);
    const grid = byId("grid");
    const scroller = byId("scroller");
    const status = byId("status");
    const svgNamespace = "http://www.w3.org/2000/svg";

    document.documentElement.lang = data.language;
    document.documentElement.dir = data.dir;

    // Progress lives in the browser's storage under the puzzle's own name; where
    // storage is refused (a private window, a locked-down browser) the game
    // lasts as long as the page.
    const storageKey = `lexigrove:${data.id}`;
    function readStore() {
        try {
            return localStorage.getItem(storageKey);
        } catch {
            return null;
        }
    }
    function writeStore(text) {
        try {
            localStorage.setItem(storageKey, text);
        } catch {
            // Nothing to do: the game goes on unsaved.
        }
    }

    let game = WordSearch.loadGame(readStore(), answers.length) ?? WordSearch.newGame(data.timed);
    let paused = false;
    let marked = null; // the first letter, marked by a tap or a key
    let cursor = { col: 0, row: 0 };
    let drag = null; // { pointerId, start, end, x, y }
    let pan = null; // the midpoint of a two-finger pan
    const pointers = new Map();

    const completed = () => game.found.size === answers.length;
    const over = () => completed() || WordSearch.outOfTime(game, data.seconds);
    const playing = () => !paused && !over();
    const sameCell = (a, b) => a.col === b.col && a.row === b.row;

    function announce(text) {
        status.textContent = text;
    }

    // ---- The grid ---------------------------------------------------------
    grid.style.setProperty("--cols", width);
    grid.style.setProperty("--rows", height);
    grid.setAttribute("aria-label", `Letter grid, ${width} columns by ${height} rows`);
    grid.setAttribute("aria-colcount", width);
    grid.setAttribute("aria-rowcount", height);
    const cells = data.letters.map((letters, row) => {
        const rowElement = document.createElement("div");
        rowElement.setAttribute("role", "row");
        rowElement.setAttribute("aria-rowindex", row + 1);
        const rowCells = letters.map((letter, col) => {
            const cell = document.createElement("div");
            cell.setAttribute("role", "gridcell");
            cell.setAttribute("aria-colindex", col + 1);
            cell.tabIndex = -1;
            cell.textContent = letter;
            if (letter === "")
                cell.classList.add("clear");
            rowElement.append(cell);
            return cell;
        });
        grid.append(rowElement);
        return rowCells;
    });
    const cellOf = ({ col, row }) => cells[row][col];
    cellOf(cursor).tabIndex = 0;

    const bands = document.createElementNS(svgNamespace, "svg");
    bands.setAttribute("viewBox", `0 0 ${width} ${height}`);
    bands.setAttribute("aria-hidden", "true");
    bands.classList.add("bands");
    byId("sheet").append(bands);

    function line(start, end, className) {
        const element = document.createElementNS(svgNamespace, "line");
        element.setAttribute("x1", start.col + 0.5);
        element.setAttribute("y1", start.row + 0.5);
        element.setAttribute("x2", end.col + 0.5);
        element.setAttribute("y2", end.row + 0.5);
        element.classList.add(className);
        return element;
    }

    // The bands of the found words, and the line of a selection being made.
    function drawBands() {
        const lines = answers.filter((answer, index) => game.found.has(index)).map((answer) => line(answer.start, answer.end, "band"));
        if (drag)
            lines.push(line(drag.start, drag.end, "pick"));
        bands.replaceChildren(...lines);
    }

    function showMark() {
        for (const cell of grid.querySelectorAll("[aria-selected]"))
            cell.removeAttribute("aria-selected");
        if (marked)
            cellOf(marked).setAttribute("aria-selected", "true");
    }

    // The one tab stop of the grid follows the cursor, which takes the focus;
    // Scroll brings it into view.
    function setCursor(cell, scroll) {
        cellOf(cursor).tabIndex = -1;
        cursor = cell;
        const element = cellOf(cursor);
        element.tabIndex = 0;
        element.focus({ preventScroll: !scroll });
    }

    // ---- The words --------------------------------------------------------
    const list = byId("words");
    function drawWords() {
        list.replaceChildren(
            ...data.words.map((word, index) => {
                const item = document.createElement("li");
                item.textContent = word;
                if (game.found.has(index)) {
                    item.classList.add("found");
                    const note = document.createElement("span");
                    note.className = "visually-hidden";
                    note.textContent = " (found)";
                    item.append(note);
                }
                return item;
            }),
        );
        byId("count").textContent = `(${game.found.size} of ${answers.length} found)`;
    }

    // ---- The clock --------------------------------------------------------
    const clock = byId("clock");
    const untimed = byId("untimed");
    let lastTick = null;
    let savedSecond = -1;

    function drawClock() {
        byId("clock-label").textContent = game.timed ? "Time left" : "Time";
        clock.textContent = WordSearch.clockText(game, data.seconds);
        untimed.checked = !game.timed;
    }

    function save() {
        writeStore(WordSearch.saveGame(game));
    }

    function tick() {
        const now = performance.now();
        if (lastTick !== null && playing())
            game.elapsed += (now - lastTick) / 1000;
        lastTick = now;
        if (WordSearch.outOfTime(game, data.seconds))
            game.elapsed = data.seconds;
        drawClock();
        if (Math.floor(game.elapsed) !== savedSecond) {
            savedSecond = Math.floor(game.elapsed);
            save();
        }
        if (WordSearch.outOfTime(game, data.seconds) && !document.body.classList.contains("over"))
            finish();
    }

    // ---- The game ---------------------------------------------------------
    function finish() {
        document.body.classList.add("over");
        document.body.classList.toggle("completed", completed());
        drag = null;
        marked = null;
        showMark();
        drawBands();
        if (!completed()) {
            announce(data.texts.outOfTime);
            return;
        }
        const done = byId("done");
        byId("done-heading").textContent = data.texts.completed;
        byId("taken").textContent = `Time taken: ${WordSearch.formatClock(game.elapsed)}`;
        const message = byId("message");
        message.textContent = data.message;
        message.hidden = data.message === "";
        done.hidden = false;
        announce(data.texts.completed);
        done.focus();
    }

    function select(start, end) {
        const index = WordSearch.matchSelection(answers, game.found, start, end);
        if (index < 0)
            return;
        game.found.add(index);
        save();
        drawBands();
        drawWords();
        announce(`${data.words[index]} found: ${game.found.size} of ${answers.length}.`);
        if (completed())
            finish();
    }

    function restart() {
        game = WordSearch.newGame(game.timed);
        paused = false;
        marked = null;
        drag = null;
        document.body.classList.remove("over", "completed");
        byId("done").hidden = true;
        byId("cover").hidden = true;
        save();
        showMark();
        drawBands();
        drawWords();
        drawClock();
        announce("");
    }

    function setPaused(value) {
        paused = value;
        drag = null;
        drawBands();
        byId("pause").setAttribute("aria-pressed", String(paused));
        byId("cover").hidden = !paused;
        document.body.classList.toggle("paused", paused);
        if (paused)
            byId("resume").focus();
        else
            cellOf(cursor).focus();
    }

    // ---- Mouse and touch --------------------------------------------------
    // The cell under a point of the window; a point beside the grid counts as
    // the nearest edge cell.
    function cellAt(x, y) {
        const box = grid.getBoundingClientRect();
        const clamp = (value, size) => Math.min(Math.max(value, 0), size - 1);
        return {
            col: clamp(Math.floor(((x - box.left) / box.width) * width), width),
            row: clamp(Math.floor(((y - box.top) / box.height) * height), height),
        };
    }

    function midpoint() {
        const [a, b] = [...pointers.values()];
        return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
    }

    function endDrag(event) {
        if (!drag || drag.pointerId !== event.pointerId)
            return null;
        const ended = drag;
        drag = null;
        drawBands();
        return ended;
    }

    grid.addEventListener("pointerdown", (event) => {
        if (!playing() || (event.pointerType === "mouse" && event.button !== 0))
            return;
        event.preventDefault();
        pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
        if (pointers.size === 2) {
            // A second finger pans a grid larger than the screen instead.
            drag = null;
            drawBands();
            pan = midpoint();
            return;
        }
        if (pointers.size > 2)
            return;
        grid.setPointerCapture(event.pointerId);
        const cell = cellAt(event.clientX, event.clientY);
        drag = { pointerId: event.pointerId, start: cell, end: cell, x: event.clientX, y: event.clientY };
        setCursor(cell, false);
        drawBands();
    });

    grid.addEventListener("pointermove", (event) => {
        if (pointers.has(event.pointerId))
            pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
        if (pan && pointers.size === 2) {
            const next = midpoint();
            scroller.scrollBy(pan.x - next.x, pan.y - next.y);
            pan = next;
            return;
        }
        if (!drag || drag.pointerId !== event.pointerId)
            return;
        drag.x = event.clientX;
        drag.y = event.clientY;
        const cell = cellAt(event.clientX, event.clientY);
        if (!sameCell(cell, drag.end)) {
            drag.end = cell;
            drawBands();
        }
    });

    grid.addEventListener("pointerup", (event) => {
        pointers.delete(event.pointerId);
        if (pointers.size < 2)
            pan = null;
        const ended = endDrag(event);
        if (!ended || !playing())
            return;
        if (!sameCell(ended.start, ended.end)) {
            marked = null;
            showMark();
            select(ended.start, ended.end);
            return;
        }
        // A tap marks a word's first letter, the next tap its last.
        if (marked) {
            const first = marked;
            marked = null;
            showMark();
            select(first, ended.end);
        } else {
            marked = ended.end;
            showMark();
        }
    });

    grid.addEventListener("pointercancel", (event) => {
        pointers.delete(event.pointerId);
        pan = null;
        endDrag(event);
    });

    // A long press would open the browser's menu in the middle of a drag.
    grid.addEventListener("contextmenu", (event) => event.preventDefault());

    // While a drag rests within a cell of the scrolled view's edge, the view
    // scrolls a cell at a time and the selection's end goes along.
    setInterval(() => {
        if (!drag)
            return;
        const view = scroller.getBoundingClientRect();
        const step = grid.getBoundingClientRect().width / width;
        const dx = drag.x < view.left + step ? -step : drag.x > view.right - step ? step : 0;
        const dy = drag.y < view.top + step ? -step : drag.y > view.bottom - step ? step : 0;
        if (dx === 0 && dy === 0)
            return;
        scroller.scrollBy(dx, dy);
        drag.end = cellAt(drag.x, drag.y);
        drawBands();
    }, 200);

    // ---- Keyboard ---------------------------------------------------------
    grid.addEventListener("keydown", (event) => {
        if (!playing())
            return;
        const moved = WordSearch.moveCursor(cursor, event.key, event.ctrlKey || event.metaKey, width, height);
        if (moved) {
            event.preventDefault();
            setCursor(moved, true);
        } else if (event.key === " " || event.key === "Enter") {
            event.preventDefault();
            if (marked) {
                const first = marked;
                marked = null;
                showMark();
                select(first, cursor);
            } else {
                marked = cursor;
                showMark();
            }
        } else if (event.key === "Escape" && marked) {
            marked = null;
            showMark();
        }
    });

    // ---- The controls -----------------------------------------------------
    untimed.addEventListener("change", () => {
        game.timed = !untimed.checked;
        save();
        tick();
    });
    const hint = byId("hint");
    hint.hidden = !data.hints;
    hint.addEventListener("click", () => {
        const index = WordSearch.hintWord(answers, game.found);
        if (playing() && index >= 0)
            announce(answers[index].hint);
    });
    const pause = byId("pause");
    pause.hidden = !data.pause;
    pause.addEventListener("click", () => playing() && setPaused(true));
    byId("resume").addEventListener("click", () => setPaused(false));
    byId("paused").textContent = data.texts.paused;
    byId("restart").addEventListener("click", restart);
    byId("print").addEventListener("click", () => window.print());

    drawBands();
    drawWords();
    drawClock();
    if (over())
        finish();
    tick();
    setInterval(tick, 250);
})();
