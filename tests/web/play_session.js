// Plays a headless script on the built page in headless chromium (puppeteer-core over the
// DevTools protocol): the page's clock is made the script's (`clock`, `at`, `wait` move it), its
// keys and pointer go through the browser's input events, and each `shot` must equal the headless
// backend's PNG pixel for pixel. At the end the results files the session left in the browser's
// storage must equal the native program's byte for byte.
// Then RELEVO's page, over the same storage, must list them in its class export.
// Usage: node play_session.js URL SCRIPT SHOTS_DIR EXPECTED_DIR CHROMIUM [RELEVO_URL]
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {storedFiles} = require('./page_storage');

const [url, scriptPath, shotsDir, expectedDir, chromium, relevoUrl] = process.argv.slice(2);
let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failed++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}

// Key names of the scripts as the browser's keys (US layout, as headless chromium types).
const NAMED = {Enter: 'Enter', Esc: 'Escape', Right: 'ArrowRight', Left: 'ArrowLeft',
  Up: 'ArrowUp', Down: 'ArrowDown', Tab: 'Tab', Backspace: 'Backspace', Space: ' ',
  Home: 'Home', End: 'End', PgUp: 'PageUp', PgDn: 'PageDown', Del: 'Delete', Ins: 'Insert',
  Alt: 'Alt', Ctrl: 'Control', Shift: 'Shift'};
function browserKey(name) {
  if (NAMED[name]) return NAMED[name];
  if (/^F\d+$/.test(name)) return name;
  if (name.length === 1) return name;
  throw new Error('no browser key for ' + name);
}

function parse(text) {
  return text.split('\n').map(l => l.trim()).filter(l => l && !l.startsWith('#'))
      .map(l => l.split(/\s+/));
}

(async () => {
  const steps = parse(fs.readFileSync(scriptPath, 'utf8'));
  const clock = steps.find(s => s[0] === 'clock');
  const [y, mo, d] = clock[1].split('-').map(Number);
  const [h, mi, s] = clock[2].split(':').map(Number);
  const base = new Date(y, mo - 1, d, h, mi, Math.floor(s), Math.round((s % 1) * 1000)).getTime();

  const browser = await puppeteer.launch({executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=800,600']});
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  const noise = [];
  page.on('console', m => noise.push(m.type() + ': ' + m.text()));
  page.on('pageerror', e => noise.push('error: ' + e.message + (process.env.WEB_FAILED_SHOTS ? ' ' + e.stack : '')));
  // The page's clock stands still but for what the script lets pass.
  await page.evaluateOnNewDocument(b => {
    window.zrVirtualMs = 0;
    performance.now = () => window.zrVirtualMs;
    Date.now = () => b + window.zrVirtualMs;
  }, base);
  await page.goto(url);
  await page.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
  const box = await (await page.$('#screen')).boundingBox();

  let now = 0;
  async function passTo(t) {
    // In steps of 10 ms, each given a moment of real time for the program to run.
    while (now < t) {
      now = Math.min(t, now + 10);
      await page.evaluate(v => { window.zrVirtualMs = v; if (Module.zrWake) Module.zrWake(); }, now);
      await new Promise(r => setTimeout(r, 2));
    }
  }
  async function shot(name) {
    const file = path.join(shotsDir, name.endsWith('.png') ? name : name + '.png');
    const png = fs.readFileSync(file).toString('base64');
    const diff = await page.evaluate(async data => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 640;
      c.height = 480;
      const wantCtx = c.getContext('2d', {willReadFrequently: true});
      wantCtx.drawImage(img, 0, 0);
      const want = wantCtx.getImageData(0, 0, 640, 480).data;
      // A copy of the screen is read, not the page's canvas itself.
      const copy = document.createElement('canvas');
      copy.width = 640;
      copy.height = 480;
      const ctx = copy.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(document.getElementById('screen'), 0, 0);
      const got = ctx.getImageData(0, 0, 640, 480).data;
      let count = 0, first = -1;
      for (let i = 0; i < want.length; i += 4)
        if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
          if (first < 0) first = i / 4;
          count++;
        }
      return {count, first};
    }, png);
    // What the page showed instead, for a person to look at.
    if (diff.count !== 0 && process.env.WEB_FAILED_SHOTS)
      await (await page.$('#screen')).screenshot({path: path.join(process.env.WEB_FAILED_SHOTS, path.basename(file))});
    check(diff.count === 0, `shot ${name}: ` + (diff.count === 0 ? 'the same pixels' :
        `${diff.count} pixels differ, the first at (${diff.first % 640}, ${Math.floor(diff.first / 640)})`));
  }

  for (const step of steps) {
    const [verb, a, b] = step;
    if (verb === 'clock') continue;
    if (verb === 'at') await passTo(Number(a));
    else if (verb === 'wait') await passTo(now + Number(a));
    else if (verb === 'key') await page.keyboard.press(browserKey(a));
    else if (verb === 'type') await page.keyboard.type(step.slice(1).join(' '));
    else if (verb === 'down') await page.keyboard.down(browserKey(a));
    else if (verb === 'up') await page.keyboard.up(browserKey(a));
    else if (verb === 'move')  // the middle of the screen pixel, at the page's scale
      await page.mouse.move(box.x + (Number(a) + 0.5) * box.width / 640,
                            box.y + (Number(b) + 0.5) * box.height / 480);
    else if (verb === 'press') await page.mouse.down({button: a});
    else if (verb === 'release') await page.mouse.up({button: a});
    else if (verb === 'shot') {
      // What the step did reaches the canvas with the next frame.
      await passTo(now + 40);
      await shot(a);
    } else throw new Error('step not played: ' + step.join(' '));
    // The program takes each input in before the next one comes, as the script's runner lets it.
    await passTo(now + 1);
  }
  // The session ends: the storage is written, the page offers the results files.
  for (let i = 0; i < 200; i++) {
    if (await page.evaluate(() => window.zrEnded !== undefined)) break;
    await passTo(now + 100);
  }
  const ended = await page.evaluate(() => window.zrEnded);
  if (process.env.WEB_FAILED_SHOTS) await page.screenshot({path: path.join(process.env.WEB_FAILED_SHOTS, 'end.png')});
  check(ended && ended.code === 0, 'the program ends with status 0' + (ended ? ' ' + JSON.stringify(ended) : ''));
  const stored = await storedFiles(page);
  for (const name of fs.readdirSync(expectedDir)) {
    const want = fs.readFileSync(path.join(expectedDir, name));
    const got = stored['/classe/' + name];
    check(got && Buffer.from(got).equals(want),
          `${name} in the browser's storage: ` + (got ? `${got.length} bytes` : 'missing') +
          `, the native program's ${want.length}`);
    const offered = await page.$$eval('a.download', links => links.map(l => l.download));
    check(offered.includes(name), `${name} offered for download`);
  }
  if (relevoUrl) {
    // A reload of the storage by the other program: its export names the pupils it found.
    await page.goto(relevoUrl + '?csv=1');
    for (let i = 0; i < 100 && !(await page.evaluate(() => window.zrEnded !== undefined)); i++)
      await passTo(now + 100);
    const csv = await page.evaluate(async () => {
      const link = [...document.querySelectorAll('a.download')].find(l => l.download === 'classe.csv');
      return link ? await (await fetch(link.href)).text() : null;
    });
    const ended = await page.evaluate(() => window.zrEnded);
    check(ended && ended.code === 0, 'RELEVO\'s export ends with status 0' + (ended ? ' ' + JSON.stringify(ended) : ' (it did not end)'));
    for (const name of fs.readdirSync(expectedDir)) {
      const pupil = name.replace(/\d\d\.NOT$/i, '');
      check(csv !== null && csv.includes(pupil),
            `RELEVO's export, offered for download, lists ${pupil}` + (csv === null ? ' (none offered)' : ''));
    }
  }
  if (relevoUrl) {
    // The teacher's page lists the files and gives them in one archive that unzips to them.
    await page.goto(relevoUrl.replace(/relevo\.html$/, 'enseignant.html'));
    await page.waitForFunction(() => window.zrResults !== undefined, {timeout: 10000});
    const listed = await page.evaluate(() => window.zrResults);
    const archive = Buffer.from(await page.evaluate(async () =>
        Array.from(new Uint8Array(await window.zrArchive().arrayBuffer()))));
    const zipPath = path.join(require('os').tmpdir(), `web-test-${process.pid}.zip`);
    fs.writeFileSync(zipPath, archive);
    for (const name of fs.readdirSync(expectedDir)) {
      check(listed.includes(name), `the teacher's page lists ${name}`);
      let unzipped = null;
      try {
        unzipped = require('child_process').execFileSync('python3', ['-c',
          'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; ' +
          'sys.stdout.buffer.write(z.read(sys.argv[2]))', zipPath, name]);
      } catch (e) {}
      check(unzipped && unzipped.equals(fs.readFileSync(path.join(expectedDir, name))),
            `${name} unzipped from the teacher's archive is the native program's`);
    }
    fs.unlinkSync(zipPath);
  }
  if (relevoUrl) {
    // A French keyboard on a text screen (the drawing viewer's question): Q's place types a,
    // and the accented keys their letters, each its own glyph where the line is echoed.
    await page.goto(url.replace(/\?.*$/, '?option=%40&scale=1'));
    await page.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
    await passTo(now + 500);
    const cdp = await page.target().createCDPSession();
    for (const [code, key] of [['KeyQ', 'a'], ['Digit2', 'é'], ['Digit7', 'è'], ['Digit0', 'à'],
                               ['Digit9', 'ç']]) {
      await cdp.send('Input.dispatchKeyEvent', {type: 'keyDown', code, key, text: key});
      await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', code, key});
      await passTo(now + 50);
    }
    const cells = await page.evaluate(() => {
      const copy = document.createElement('canvas');
      copy.width = 640;
      copy.height = 480;
      const ctx = copy.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(document.getElementById('screen'), 0, 0);
      // The 8 x 16 cell at (column, row) as a string of lit pixels, rows of 25 from y = 40.
      const cell = (c, r) => {
        const d = ctx.getImageData(c * 8, 40 + r * 16, 8, 16).data;
        let bits = '';
        for (let i = 0; i < d.length; i += 4) bits += d[i] + d[i + 1] + d[i + 2] > 0 ? '#' : '.';
        return bits;
      };
      return {typed: [25, 26, 27, 28, 29].map(c => cell(c, 9)), after: cell(30, 9),
              a: cell(49, 7)};
    });
    const blank = '.'.repeat(128);
    check(cells.typed[0] === cells.a, 'the key at Q\'s place of a French keyboard types a');
    check(cells.typed.every(c => c !== blank) && new Set(cells.typed).size === 5 &&
          cells.after === '.'.repeat(112) + '#'.repeat(16),
          'é, è, à and ç are echoed, each its own glyph, the cursor after them');
  }
  if (relevoUrl) {
    // F11 is the page's: fullscreen and back.
    const screenBefore = await page.evaluate(() => document.getElementById('screen').style.width);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 3000})
        .catch(() => {});
    const full = await page.evaluate(() => document.fullscreenElement !== null);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 3000})
        .catch(() => {});
    const back = await page.evaluate(() => document.fullscreenElement === null);
    const screenAfter = await page.evaluate(() => document.getElementById('screen').style.width);
    check(full && back && screenAfter === screenBefore, 'F11 enters fullscreen and leaves it');
  }
  check(noise.length === 0, 'no console output' + (noise.length ? ': ' + noise.join(' | ') : ''));
  await browser.close();
  console.log(`web session: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})().catch(e => {
  console.log('FAIL ' + e.message);
  process.exit(1);
});
