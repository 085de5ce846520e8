// Driving the game in a page as a player does: by touch, reading the state
// through window.poolCleanup.
import { setTimeout as sleep } from "node:timers/promises";

/// The page's size in the tests: the game's 16:9 at one pixel per pixel, so a
/// point of the game's view is the same point of the page.
export const VIEW = { width: 1280, height: 720 };
/// How long a finger rests on the glass in a tap.
const TAP_MS = 80;
const POLL_MS = 100;

/// A page in a browser context of its own (its own storage and service
/// worker), with every console error and page error it shows collected.
export async function newGamePage(browser, { touch = true } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...VIEW, hasTouch: touch });
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push("page error: " + error.message));
  return { context, page, errors, close: () => context.close() };
}

/// How often a page may load itself again on its way to the first frame (to
/// take a new version of its offline copy).
const MOST_RELOADS = 2;

/// The longest a page may take to its first frame in a test; a page that
/// shows its loading screen for ever fails then.
const FIRST_FRAME_TIMEOUT_MS = 30000;

/// Opens the page and waits for the game's first frame; its time in ms.
export async function openGame(page, url, { timeoutMs = FIRST_FRAME_TIMEOUT_MS } = {}) {
  await page.goto(url);
  const tooLate = sleep(timeoutMs).then(() => {
    throw new Error(`no first frame within ${timeoutMs / 1000} s of opening ${url}`);
  });
  tooLate.catch(() => {});
  for (let reloads = 0; ; reloads++) {
    try {
      return await Promise.race([page.evaluate(() => window.poolCleanup.ready), tooLate]);
    } catch (error) {
      if (reloads >= MOST_RELOADS || !/context was destroyed|navigat/i.test(error.message)) throw error;
      await page.waitForFunction(() => window.poolCleanup);
    }
  }
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => window.poolCleanup.dump()));
}

export function object(state, name) {
  const found = state.objects.find((o) => o.name === name);
  if (!found) throw new Error(`no object named ${name} in scene ${state.scene}`);
  return found;
}

/// Waits until `condition` (a function of the page, run in node) holds.
export async function waitUntil(what, condition, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(POLL_MS);
  }
}

export function waitForScene(page, scene, timeoutMs) {
  return waitUntil(
    `scene ${scene}`,
    async () => (await page.evaluate(() => window.poolCleanup.scene())) === scene,
    timeoutMs,
  );
}

/// Waits for the frame the page's ?frames holds the game at.
export function waitForFrames(page, frames, timeoutMs = 60000) {
  return waitUntil(
    `frame ${frames}`,
    async () => (await page.evaluate(() => window.poolCleanup.stats().frames)) >= frames,
    timeoutMs,
  );
}

/// Waits until the game time reaches `seconds`.
export function waitForTime(page, seconds, timeoutMs = 20000) {
  return waitUntil(`game time ${seconds} s`, async () => (await dump(page)).time >= seconds, timeoutMs);
}

/// Where the named object is on the page, in CSS pixels: its point of the
/// canvas, which fills the window, in the canvas's pixels.
export async function pagePosition(page, name) {
  const at = await page.evaluate((n) => window.poolCleanup.viewPosition(n), name);
  if (!at) throw new Error(`no object named ${name}`);
  const { deviceScaleFactor = 1 } = page.viewport();
  return { x: at.x / deviceScaleFactor, y: at.y / deviceScaleFactor };
}

/// Touches the named object with one finger and lifts it again.
export async function tap(page, name) {
  const at = await pagePosition(page, name);
  await tapAt(page, at.x, at.y);
}

/// Presses the finger on `from`, slides it to `to` over a few frames and lifts it.
export async function drag(page, from, to, steps = 12) {
  const finger = await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; i++) {
    await sleep(TAP_MS / 4);
    await finger.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
  }
  await sleep(TAP_MS);
  await finger.end();
}

export async function tapAt(page, x, y) {
  const finger = await page.touchscreen.touchStart(x, y);
  await sleep(TAP_MS);
  await finger.end();
}

/// Whether the page shows the element (not hidden, with a size).
export function shown(page, selector) {
  return page.$eval(selector, (e) => !e.hidden && e.getBoundingClientRect().width > 0);
}

const ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"];
const TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"];
/// A number below 100 in English words, as the gate says it on an English page.
function englishWords(n) {
  if (n < ONES.length) return ONES[n];
  const tens = TENS[Math.floor(n / 10)];
  return n % 10 === 0 ? tens : `${tens}-${ONES[n % 10]}`;
}

/// The grown-ups' gate as a grown-up answers it: reads its question (in
/// English) and taps the button of the number it names.
export async function answerGate(page) {
  const state = await dump(page);
  const question = object(state, "GateQuestion").text;
  for (let b = 1; b <= 4; b += 1) {
    const number = Number(object(state, `GateAnswer${b}Text`).text);
    if (question.endsWith(` ${englishWords(number)}`)) return tap(page, `GateAnswer${b}`);
  }
  throw new Error(`the gate asks for no number a button shows: ${question}`);
}
