// The browser test of the two web editions, as a player meets them (called by browser-test.js):
// - the sponsor's page: the preloader with its ad while the game's art arrives, Continue after
//   five seconds, the splash, the title, and a game started with New Game;
// - the sponsor's page whose art the server refuses: the preloader says so;
// - the portal's page: the title once the portal's game manager is ready, its portal button's link,
//   and a game started with New Game.
// Both pages run on a 1024 by 768 viewport, so design units are page pixels.
'use strict';

const path = require('path');

const SEA_DARK = [0x1c, 0x52, 0x60];    // the preloader's backdrop
const TITLE_SKY = [0x9f, 0xd8, 0xe3];   // the title's sky
const GREEN = [0x5e, 0xa8, 0x45];       // the Continue (Play!) and New Game buttons
const BANNER = [0x5f, 0x22, 0x23];      // a message of the game's own, over the sea's dark

// Waits until the canvas shows the colour at the point; false after the timeout.
async function until({ canvasPixel, near }, page, x, y, rgb, timeoutMs, tolerance = 24) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (near(await canvasPixel(page, x, y), rgb, tolerance)) return true;
    await page.waitForTimeout(100);
  }
  return false;
}

async function sponsor(context, base, helpers) {
  const { check, watch, shotDir, canvasPixel: pixel, near } = helpers;
  const page = await context.newPage();
  const log = watch(page, 'vandrosk-sponsor-web');
  // The game's art takes its time: the preloader has to wait for it.
  await helpers.slowDown(page, '**/vandrosk-sponsor-web-late.data', 1500);
  const opened = Date.now();
  await page.goto(`${base}/vandrosk-sponsor-web/index.html`);
  check(await until(helpers, page, 20, 20, SEA_DARK, 15000), 'sponsor: the preloader shows');
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shotDir, 'sponsor-preloader.png') });
  // The lower right of the Continue button, where the progress bar's dark wood lies meanwhile.
  check(!near(await pixel(page, 610, 566), GREEN, 24), 'sponsor: no Continue while loading');

  const ready = await until(helpers, page, 610, 566, GREEN, 20000);
  const waited = Date.now() - opened;
  check(ready && waited >= 4500, `sponsor: Continue comes after the five seconds (${waited} ms)`);
  await page.screenshot({ path: path.join(shotDir, 'sponsor-ready.png') });

  const init = log.next(/analytics \S+: Game \/ init/);
  await page.mouse.click(512, 540);
  check((await init) !== null, 'sponsor: Continue hands over to the game, which reports its start');
  check(await until(helpers, page, 512, 20, TITLE_SKY, 20000), 'sponsor: the splash leads to the title');
  await page.waitForTimeout(700);
  await page.screenshot({ path: path.join(shotDir, 'sponsor-title.png') });

  const started = log.next(/analytics \S+: Game \/ Start new game/);
  await page.mouse.click(512, 348);
  check((await started) !== null, 'sponsor: New Game starts a game');
  await page.waitForTimeout(1500);
  check(!near(await pixel(page, 512, 20), TITLE_SKY, 6), 'sponsor: the game is on the canvas');
  await page.screenshot({ path: path.join(shotDir, 'sponsor-game.png') });
  check(log.errors().length === 0, `sponsor: no page errors ${log.errors().join(' | ')}`);
  await page.close();
}

// The game's art refused by the server: the preloader says so instead of waiting for ever.
async function sponsorWithoutItsArt(context, base, helpers) {
  const { check, watch, shotDir, canvasPixel: pixel, near } = helpers;
  const page = await context.newPage();
  const log = watch(page, 'vandrosk-sponsor-web, art refused');
  await page.route('**/vandrosk-sponsor-web-late.data', (route) => route.fulfill({ status: 404, body: 'gone' }));
  const said = log.next(/could not be loaded: package \S+ not loaded: 404/);
  await page.goto(`${base}/vandrosk-sponsor-web/index.html`);
  check((await said) !== null, 'sponsor: a game file that will never arrive is reported');
  // The message's dark red, inside its right end beside the text, in the progress bar's place.
  check(await until(helpers, page, 790, 530, BANNER, 5000), 'sponsor: the preloader shows the player why');
  await page.screenshot({ path: path.join(shotDir, 'sponsor-art-refused.png') });
  await page.waitForTimeout(5500);
  check(!near(await pixel(page, 610, 566), GREEN, 24), 'sponsor: no Continue without the art');
  check(log.errors().length === 0, `sponsor: no page errors ${log.errors().join(' | ')}`);
  await page.close();
}

async function portal(context, base, outside, helpers) {
  const { check, watch, shotDir, canvasPixel: pixel, near } = helpers;
  const page = await context.newPage();
  const log = watch(page, 'vandrosk-portal-web');
  await page.goto(`${base}/vandrosk-portal-web/index.html`);
  check(await until(helpers, page, 512, 20, TITLE_SKY, 20000), 'portal: the title shows once the portal is ready');
  check(log.lines.some((l) => /SharedGuiManager|TelvarinLobby/.test(l)), 'portal: the portal\'s services started');
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(shotDir, 'portal-title.png') });

  // More Games opens the portal's home page in a new tab.
  const popup = context.waitForEvent('page', { timeout: 10000 }).catch(() => null);
  await page.mouse.click(694, 711);
  const tab = await popup;
  if (tab) await tab.close();
  await page.waitForTimeout(300);
  check(outside.some((u) => u.startsWith('http://www.telvarin.example/games')),
        `portal: More Games opens the portal (${outside.join(', ')})`);

  await page.mouse.click(512, 348);
  await page.waitForTimeout(1500);
  check(!near(await pixel(page, 512, 20), TITLE_SKY, 6) && !near(await pixel(page, 610, 370), GREEN, 24),
        'portal: New Game starts a game');
  await page.screenshot({ path: path.join(shotDir, 'portal-game.png') });
  check(log.errors().length === 0, `portal: no page errors ${log.errors().join(' | ')}`);
  await page.close();
}

// Runs both in a context of their own, with the page size the editions are laid out for.
async function editions(browser, base, helpers) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const outside = await helpers.refuseOutside(context);
  try {
    await sponsor(context, base, helpers);
    await sponsorWithoutItsArt(context, base, helpers);
    await portal(context, base, outside, helpers);
    helpers.check(outside.every((u) => u.startsWith('http://www.telvarin.example/')),
                  `editions: nothing else was asked of other machines (${outside.join(', ')})`);
  } finally {
    await context.close();
  }
}

module.exports = { editions };
