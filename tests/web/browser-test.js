// The browser test of the web build: serves build-web/web from 127.0.0.1, opens its pages in one
// headless Chromium and checks what they write to the console and show on the canvas.
//   node browser-test.js <build-web>/web <folder for screenshots>
// 1. web-backend-tests: the backends' own tests, run inside the page (real canvas, audio, storage),
//    and the portal SDK's picture tests (its icons decoded and shown in the browser build).
// 2. platform-demo-web: the runtime demo as a player meets it: loading, taps with the mouse and a
//    finger, sound unlocked by the first tap, a link, a kept count across a reload, a resize.
// 3. vandrosk-sponsor-web and vandrosk-portal-web: the two web editions (editions.js).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');
const { editions } = require('./editions');

const [webRoot, shotDir] = process.argv.slice(2);
if (!webRoot || !shotDir) {
  console.error('usage: node browser-test.js <build-web>/web <screenshot folder>');
  process.exit(2);
}
const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const rel = path.normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const file = path.join(root, rel);
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// The console lines of a page, and a way to wait for the next one that matches.
function watch(page, name) {
  const lines = [];
  const waiters = [];
  const take = (text) => {
    lines.push(text);
    for (const w of waiters.slice()) {
      const m = w.re.exec(text);
      if (m) {
        waiters.splice(waiters.indexOf(w), 1);
        clearTimeout(w.timer);
        w.resolve(m);
      }
    }
  };
  page.on('console', (m) => take(m.text()));
  page.on('pageerror', (e) => take(`pageerror: ${e.message}`));
  return {
    lines,
    // Resolves with the match, or with null after the timeout.
    next(re, timeoutMs = 15000) {
      return new Promise((resolve) => {
        const w = { re, resolve };
        w.timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(w), 1);
          console.log(`     (${name}: no line like ${re} within ${timeoutMs} ms)`);
          resolve(null);
        }, timeoutMs);
        waiters.push(w);
      });
    },
    errors() {
      return lines.filter((l) => l.startsWith('pageerror:') || /^(RuntimeError|Aborted|exception)/.test(l));
    },
  };
}

// Files of the page that match the pattern arrive this many milliseconds late.
async function slowDown(page, pattern, ms) {
  await page.route(pattern, async (route) => {
    const response = await route.fetch();
    await new Promise((r) => setTimeout(r, ms));
    await route.fulfill({ response });
  });
}

// Nothing leaves this machine: every address but the test server's is refused; the list that
// comes back records them.
async function refuseOutside(context) {
  const outside = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (new URL(url).hostname === '127.0.0.1') return route.fallback();
    outside.push(url);
    return route.abort();
  });
  return outside;
}

async function canvasPixel(page, x, y) {
  return page.evaluate(([px, py]) => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(px, py, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, [x, y]);
}

function near(rgb, want, tolerance) {
  return rgb.every((v, i) => Math.abs(v - want[i]) <= tolerance);
}

async function backendTests(context, base) {
  const page = await context.newPage();
  const log = watch(page, 'web-backend-tests');
  const asked = log.next(/web-backend-tests: press the page/, 20000);
  const done = log.next(/web-backend-tests: exit (\d+)/, 120000);
  await page.goto(`${base}/web-backend-tests/index.html?case=a%26b&case=second`);
  check((await asked) !== null, 'backend tests: the page starts and asks for a press');
  await page.mouse.click(5, 5);
  const exit = await done;
  for (const line of log.lines) {
    if (/^\[  (FAILED|PASSED) |^\[==========\]|Failure|^Expected|^  Actual|Which is|^Value of/.test(line) ||
        /^\/.*:\d+: /.test(line))
      console.log(`     ${line}`);
  }
  check(exit !== null && exit[1] === '0', 'backend tests: every test passes in the browser');
  check(log.lines.some((l) => l.startsWith('[       OK ] VendorIconTest.DownloadsDecodesAndShowsThePicture')),
        'backend tests: the portal SDK decodes a downloaded icon and shows it');
  check(log.errors().length === 0, `backend tests: no page errors ${log.errors().join(' | ')}`);
  await page.close();
}

async function demo(context, base, outside) {
  const page = await context.newPage();
  const log = watch(page, 'platform-demo-web');
  // The game's art arrives late and slowly: the page must show the progress meanwhile.
  await slowDown(page, '**/platform-demo-web-late.data', 1200);
  const ready = log.next(/demo: ready (\d+)x(\d+) clicks=(\d+)/);
  const host = log.next(/demo: host os=(\S+) language=(\S+) params:(.*)/);
  const art = log.next(/demo: art in, (\d+) symbols, (\d+) of (\d+) bytes/, 20000);
  await page.goto(`${base}/platform-demo-web/index.html?level=3&name=a%20b`);

  const r = await ready;
  check(r !== null && r[1] === '800' && r[2] === '500' && r[3] === '0', 'demo: starts on an 800x500 stage');
  const h = await host;
  check(h !== null && h[1] === 'Linux' && h[3].trim() === 'level=3 name=a b',
        `demo: reads the system and the page's parameters (${h && h[0]})`);
  check(near(await canvasPixel(page, 400, 8), [0x9f, 0xd4, 0xf0], 6), 'demo: the sky is on the canvas');

  const a = await art;
  const loading = log.lines.map((l) => /demo: loading (\d+) of (\d+)/.exec(l)).filter(Boolean)
      .map((m) => [Number(m[1]), Number(m[2])]);
  check(a !== null && Number(a[1]) > 50 && a[2] === a[3], 'demo: the late art arrives whole and loads');
  check(loading.some(([l, t]) => l < t), 'demo: progress shows the late package still on its way');
  check(loading.every(([l], i) => i === 0 || l >= loading[i - 1][0]), 'demo: progress never goes back');

  // The scene is shown 1.25 times: its button's middle (85, 360) is at (106, 450).
  const audio = log.next(/demo: audio running/);
  let click = log.next(/demo: click btnGo at (\d+),(\d+) clicks=(\d+) point=(\d+)/);
  await page.mouse.click(106, 450);
  let c = await click;
  check(c !== null && c[1] === '106' && c[2] === '450' && c[3] === '1' && c[4] === '0',
        'demo: a mouse click reaches the button at its stage pixel');
  check((await audio) !== null, 'demo: the first press lets the sound out');
  click = log.next(/demo: click btnGo at (\d+),(\d+) clicks=(\d+) point=(\d+)/);
  await page.touchscreen.tap(106, 450);
  c = await click;
  check(c !== null && c[3] === '2' && c[4] === '1', 'demo: a tap with a finger is a touch point of its own');
  const saved = await page.evaluate(() => localStorage.getItem('vandrosk:platform-demo'));
  check(saved !== null && saved.includes('"clicks":2'), 'demo: the count is in the page\'s storage');

  const reloaded = log.next(/demo: ready (\d+)x(\d+) clicks=(\d+)/);
  await page.reload();
  const again = await reloaded;
  check(again !== null && again[3] === '2', 'demo: the count is still there after a reload');
  await log.next(/demo: art in/, 20000);

  const resized = log.next(/demo: resize (\d+)x(\d+)/);
  await page.setViewportSize({ width: 640, height: 400 });
  const z = await resized;
  check(z !== null && z[1] === '640' && z[2] === '400', 'demo: the stage follows the page\'s size');

  const linked = log.next(/demo: link (\w+)/);
  const popup = context.waitForEvent('page', { timeout: 10000 }).catch(() => null);
  await page.mouse.click(470, 298);  // the flower's middle
  const l = await linked;
  await popup;
  await page.waitForTimeout(200);
  const links = log.lines.filter((line) => line.startsWith('demo: link')).length;
  check(l !== null && l[1] === 'opened' && links === 1 && outside.includes('https://example.org/flowers'),
        `demo: the flower opens its link in a new tab (${outside.join(', ')})`);

  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(shotDir, 'platform-demo-web.png') });
  check(log.errors().length === 0, `demo: no page errors ${log.errors().join(' | ')}`);
  await page.close();
}

(async () => {
  const started = Date.now();
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve(webRoot);
  const base = `http://127.0.0.1:${server.address().port}`;
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const browser = await chromium.launch({
    executablePath,
    headless: true,
    // The sandbox cannot start as root; everywhere else it stays on.
    chromiumSandbox: !root,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--disable-quic'],
  });
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 500 }, hasTouch: true });
    const outside = await refuseOutside(context);
    await backendTests(context, base);
    await demo(context, base, outside);
    check(new Set(outside).size === 1, `nothing else was asked of other machines (${outside.join(', ')})`);
    await context.close();
    await editions(browser, base, { check, watch, shotDir, canvasPixel, near, slowDown, refuseOutside });
  } catch (e) {
    check(false, `the browser test ran through: ${e.stack || e}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`browser tests: ${failures ? failures + ' failed' : 'all passed'} in ${(Date.now() - started) / 1000} s`);
  process.exit(failures ? 1 : 0);
})();
