// What a game frame costs in the browser, printed (a figure, not a test): the portal edition at
// 1280x720 on a screen of device pixel ratio 1 and at 844x390 on one of ratio 3 (a phone held
// sideways), a game started with New Game; ten seconds with the hero standing, then some seconds
// of him walking to and fro with the camera following. The page gives the milliseconds of every
// game frame (update and picture, the drawing waited for) and the frames dropped after stalls.
'use strict';

const REST_MS = 10000;
const WALK_MS = 8000;

function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

function summary(work) {
  const sorted = work.slice().sort((a, b) => a - b);
  return `median ${percentile(sorted, 0.5).toFixed(2)} ms, 95th percentile ${percentile(sorted, 0.95).toFixed(2)} ms` +
         ` over ${work.length} frames`;
}

async function measure(browser, base, helpers, width, height, ratio) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: ratio });
  await helpers.refuseOutside(context);
  const page = await context.newPage();
  const log = helpers.watch(page, `frames ${width}x${height}`);
  try {
    const ready = log.next(/gamemanager_game_ready|SharedGuiManager|TelvarinLobby/, 20000);
    await page.goto(`${base}/vandrosk-portal-web/index.html`);
    await ready;
    // The design canvas fills the page's height, centred: New Game stands at (512, 350) of it.
    const scale = height / 768;
    await page.waitForTimeout(1500);
    await page.mouse.click(width / 2, 350 * scale);
    await page.waitForTimeout(2500);
    // The page counts dropped frames from its start: the figures are what the span added.
    const take = () => page.evaluate(() => {
      const f = globalThis.vandroskFrames;
      globalThis.vandroskFrames = { work: [], dropped: f.dropped };
      return f;
    });
    await page.evaluate(() => { globalThis.vandroskFrames = { work: [], dropped: 0 }; });
    await page.waitForTimeout(200);
    const before = (await take()).dropped;
    await page.waitForTimeout(REST_MS);
    const rest = await take();
    // On the ground, clear of the village's exits and of the bar.
    for (let t = 0, right = true; t < WALK_MS; t += 2000, right = !right) {
      await page.mouse.click(width / 2 + (right ? 1 : -1) * 360 * scale, 620 * scale);
      await page.waitForTimeout(2000);
    }
    const walk = await take();
    const pixels = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width}x${c.height}`;
    });
    console.log(`frame work ${width}x${height} at ratio ${ratio} (${pixels} pixels): at rest ${summary(rest.work)}, ` +
                `${rest.dropped - before} dropped in ${REST_MS / 1000} s; walking ${summary(walk.work)}, ` +
                `${walk.dropped - rest.dropped} dropped`);
    helpers.check(log.errors().length === 0, `frames ${width}x${height}: no page errors ${log.errors().join(' | ')}`);
  } finally {
    await context.close();
  }
}

async function frameWork(browser, base, helpers) {
  await measure(browser, base, helpers, 1280, 720, 1);
  await measure(browser, base, helpers, 844, 390, 3);
}

module.exports = { frameWork };
