// The class folder from the browser: PLANOVIA's page with ?classe= on a WebDAV server of another
// origin (CORS), the session of tests/scenarios/planovia_web_session played on it. A wrong password
// is refused in the page's form and the right one taken; the results file on the server equals
// the native program's byte for byte (a copy in the browser's storage too); several pages at once
// get distinct names and whole files; a server stopped in the middle of a session and started
// again: its box shown once, the file arrives; a tab closed with a file kept: sent at the next
// visit; RELEVO's page and the teacher's page list the class's files.
// PAGES_AT_ONCE 0 plays the first session alone.
// Usage: node class_folder.js PAGES_URL CLASS_URL SERVER_ROOT SCRIPT EXPECTED_DIR CHROMIUM USER
//        PASSWORD PAGES_AT_ONCE
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');
const {storedFiles} = require('./page_storage');

const [pages, classUrl, serverRoot, scriptPath, expectedDir, chromium, user, password, atOnce] =
    process.argv.slice(2);
const served = path.join(serverRoot, 'served', 'classe');
let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failed++;
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}
function server(action) {
  execFileSync('bash', ['-c', `. tests/web/class_server.sh; class_server_${action} "$0"`, serverRoot]);
}

const NAMED = {Enter: 'Enter', Esc: 'Escape', Right: 'ArrowRight', Left: 'ArrowLeft',
  Up: 'ArrowUp', Down: 'ArrowDown', Tab: 'Tab', Backspace: 'Backspace', Space: ' '};
const steps = fs.readFileSync(scriptPath, 'utf8').split('\n').map(l => l.trim())
    .filter(l => l && !l.startsWith('#')).map(l => l.split(/\s+/));
const clock = steps.find(s => s[0] === 'clock');
const [y, mo, d] = clock[1].split('-').map(Number);
const [h, mi, s] = clock[2].split(':').map(Number);
const base = new Date(y, mo - 1, d, h, mi, Math.floor(s), Math.round((s % 1) * 1000)).getTime();
const expected = fs.readdirSync(expectedDir);
const want = fs.readFileSync(path.join(expectedDir, expected[0]));
const stem = expected[0].replace(/\d\d\.NOT$/, '');

// The band of the box "Le serveur de la classe ne répond pas." (warning red), at its title.
const KEPT_BAND = {x: 141, y: 174};

async function openPage(browser) {
  const context = await browser.createBrowserContext();  // a storage of its own, as a pupil's PC
  const page = await context.newPage();
  await page.setViewport({width: 800, height: 600});
  page.noise = [];
  // The browser's own lines about requests that failed or were refused are not the page's.
  page.on('console', m => {
    if (!/^Failed to load resource/.test(m.text())) page.noise.push(m.type() + ': ' + m.text());
  });
  page.on('pageerror', e => page.noise.push('error: ' + e.message));
  await page.evaluateOnNewDocument(b => {
    window.zrVirtualMs = 0;
    performance.now = () => window.zrVirtualMs;
    Date.now = () => b + window.zrVirtualMs;
  }, base);
  await page.goto(pages + 'planovia.html?serie=F&scale=1&classe=' + encodeURIComponent(classUrl));
  await page.waitForSelector('#classe-form');
  return page;
}

async function logIn(page, name, secret) {
  await page.$eval('#classe-form', f => { f.user.value = ''; f.password.value = ''; });
  await page.type('#classe-form input[name=user]', name);
  await page.type('#classe-form input[name=password]', secret);
  await page.click('#classe-form button');
}

// Plays the script on `page`; `during(i)` after each step. The page's own clock moves with it.
// With `stopAt`, the steps from that one on are left unplayed and the end is not waited for.
async function play(page, during, stopAt) {
  const box = await (await page.$('#screen')).boundingBox();
  let now = 0, shift = 0;
  // The page's clock moves on only while the program sends nothing to the server: what it
  // waits for comes in no time, as the native headless runner has it.
  const passTo = async t => {
    while (now < t) {
      const next = Math.min(t, now + 10);
      // A step is over once the program waits again (or sends, or has ended): on a busy
      // machine the page may need longer than the clock's step to get there.
      const busy = await page.evaluate(v => new Promise(resolve => {
        if (window.Module && Module.zrServerBusy) return resolve(true);
        window.zrVirtualMs = v;
        if (Module.zrWake) Module.zrWake();
        const over = () => window.zrEnded !== undefined || !window.Module || Module.zrWake ||
                           Module.zrServerBusy;
        const look = () => over() ? resolve(false) : setTimeout(look, 1);
        look();
      }), next);
      if (!busy) now = next;
      else await new Promise(r => setTimeout(r, 2));
    }
  };
  const idle = () => page.waitForFunction(() => !window.Module || !Module.zrServerBusy,
                                          {polling: 2, timeout: 60000});
  for (let i = 0; i < (stopAt === undefined ? steps.length : stopAt); i++) {
    const [verb, a, b] = steps[i];
    await idle();
    if (verb === 'at') await passTo(Number(a) + shift);
    else if (verb === 'wait') await passTo(now + Number(a));
    else if (verb === 'key') await page.keyboard.press(NAMED[a] || a);
    else if (verb === 'move')
      await page.mouse.move(box.x + (Number(a) + 0.5) * box.width / 640,
                            box.y + (Number(b) + 0.5) * box.height / 480);
    else if (verb === 'press') await page.mouse.down({button: a});
    else if (verb === 'release') await page.mouse.up({button: a});
    else if (verb === 'shot') await passTo(now + 40);
    await passTo(now + 1);
    // A wait of `during` moves the rest of the script as late.
    if (during) await during(i, ms => { shift += ms; return passTo(now + ms); });
  }
  if (stopAt !== undefined) return null;
  for (let i = 0; i < 300 && !(await page.evaluate(() => window.zrEnded !== undefined)); i++)
    await passTo(now + 100);
  return page.evaluate(() => window.zrEnded);
}

function onServer(name) {
  const file = path.join(served, name);
  return fs.existsSync(file) ? fs.readFileSync(file) : null;
}
function resultsOnServer() {
  return fs.readdirSync(served).filter(n => n.startsWith(stem) && n.endsWith('.NOT')).sort();
}

(async () => {
  const browser = await puppeteer.launch({executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=800,600']});

  // A URL that is no server's is refused before anything is asked.
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(pages + 'planovia.html?classe=' + encodeURIComponent('file:///etc/'));
    const said = await page.$eval('#status', e => e.textContent);
    check(/http:\/\/ ou https:\/\//.test(said) && !(await page.$('#classe-form')),
          'a ?classe= that is not http(s) is refused and said: ' + said);
    await context.close();
  }

  // One pupil: the wrong password refused in the form, the right one taken, the session played.
  const page = await openPage(browser);
  await logIn(page, user, 'faux');
  await page.waitForFunction(() => /refusé/.test(document.querySelector('#classe-form .said').textContent),
                             {timeout: 10000}).catch(() => {});
  const refused = await page.evaluate(() => document.querySelector('#classe-form .said').textContent);
  check(/refusé/.test(refused) && (await page.evaluate(() => !window.zrFramesPut)),
        'a wrong password is refused in the form, the program not started: ' + refused);
  await logIn(page, user, password);
  await page.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
  const stored = await page.evaluate(() => JSON.stringify(Object.keys(localStorage)) +
      document.cookie + location.href);
  check(!stored.includes(password), 'the password is in no local storage, cookie or URL');
  let ended = await play(page);
  if (process.env.WEB_FAILED_SHOTS) await page.screenshot({path: path.join(process.env.WEB_FAILED_SHOTS, 'class-end.png')});
  check(ended && ended.code === 0, 'the session on the class folder ends with status 0 ' + JSON.stringify(ended));
  const first = expected[0];
  check(onServer(first) && onServer(first).equals(want),
        `${first} on the server equals the native program's byte for byte`);
  const copies = await storedFiles(page);
  const copy = Object.keys(copies).find(k => /^\/classe\/serveur-[0-9a-f]{8}\//.test(k) &&
                                             k.endsWith('/' + first));
  check(copy && Buffer.from(copies[copy]).equals(want), `a copy of ${first} in the browser's storage`);
  check(page.noise.length === 0, 'no console output' + (page.noise.length ? ': ' + page.noise.join(' | ') : ''));
  await page.browserContext().close();

  // PAGES_AT_ONCE 0: the first session alone (the same server behind a proxy).
  if (Number(atOnce) > 0) {
  // Several pupils at once, each in a browser of their own, on the same pupil name.
    const count = Number(atOnce);
    const started = Date.now();
    const many = await Promise.all(Array.from({length: count}, () => openPage(browser)));
    for (const p of many) await logIn(p, user, password);
    for (const p of many) await p.waitForFunction(() => window.zrFramesPut > 0, {timeout: 30000});
    const ends = await Promise.all(many.map(p => play(p)));
    const names = resultsOnServer();
    check(ends.every(e => e && e.code === 0), `${count} pages at once all end with status 0`);
    check(names.length === count + 1 && names.every(n => onServer(n).equals(want)),
          `${count} pages at once: ${names.length} distinct names on the server, every file whole ` +
          `(${((Date.now() - started) / 1000).toFixed(1)} s)`);
    for (const n of names.filter(n => !onServer(n).equals(want)))
      console.log(`     ${n}: ${JSON.stringify(onServer(n).toString('latin1'))}\n     want ${JSON.stringify(want.toString('latin1'))}`);
    for (const p of many) await p.browserContext().close();

    // The server stopped in the middle of a session and started again before its end.
    const before = new Set(resultsOnServer());
    const lone = await openPage(browser);
    await logIn(lone, user, password);
    await lone.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
    const quit = steps.findIndex(st => st[0] === 'key' && st[1] === 'q');
    let shown = 0, wasShown = false, restarted = false;
    let arrivedWhileWorking = false;
    ended = await play(lone, async (i, wait) => {
      if (i === 0) server('stop');
      if (i === quit - 1 && !restarted) {
        // Back while the pupil thinks: the kept file is sent in the background, before the
        // program writes again.
        server('start');
        restarted = true;
        for (let t = 0; t < 50 && !arrivedWhileWorking; t++) {
          await wait(200);
          arrivedWhileWorking = resultsOnServer().some(n => !before.has(n));
        }
      }
      const red = await lone.evaluate(p => {
        const c = document.createElement('canvas');
        c.width = 640;
        c.height = 480;
        const ctx = c.getContext('2d');
        ctx.drawImage(document.getElementById('screen'), 0, 0);
        const d = ctx.getImageData(p.x, p.y, 1, 1).data;
        return d[0] > 150 && d[1] < 50 && d[2] < 50;
      }, KEPT_BAND);
      if (red && !wasShown) {
      shown++;
      if (process.env.WEB_FAILED_SHOTS)
        await (await lone.$('#screen')).screenshot({path: path.join(process.env.WEB_FAILED_SHOTS, 'kept-box.png')});
    }
      wasShown = red;
    });
    if (!restarted) server('start');
    const arrived = resultsOnServer().filter(n => !before.has(n));
    check(ended && ended.code === 0, 'the session with the server stopped ends with status 0 ' + JSON.stringify(ended));
    check(shown === 1, `the box of the silent server shown once (${shown})`);
    check(arrivedWhileWorking, 'the kept file reached the server while the pupil worked, once it was back');
    // The box took the pupil's time: the file is the program's own last write, kept in the browser.
    const loneCopies = await storedFiles(lone);
    const kept = Object.keys(loneCopies).filter(k => /^\/classe\/serveur-[0-9a-f]{8}\/.*\.NOT$/.test(k));
    const last = kept.length === 1 ? Buffer.from(loneCopies[kept[0]]) : null;
    check(arrived.length === 1 && last && onServer(arrived[0]).equals(last) &&
          /^2026 .* DUPONT\|.*\r\n$/s.test(last.toString('latin1')),
          'the results file reached the server whole once it was back: ' + arrived.join(' '));
    check(lone.noise.length === 0, 'no console output' + (lone.noise.length ? ': ' + lone.noise.join(' | ') : ''));
    await lone.browserContext().close();

    // The tab closed while the server was away: what it kept goes at the next visit.
    const earlier = new Set(resultsOnServer());
    const first = await openPage(browser);
    await logIn(first, user, password);
    await first.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
    await play(first, async i => { if (i === 0) server('stop'); }, quit);
    await new Promise(r => setTimeout(r, 500));  // the storage written (it syncs within 100 ms)
    const keptBefore = await storedFiles(first);
    const context = first.browserContext();
    await first.close();
    server('start');
    const next = await context.newPage();
    await next.goto(pages + 'planovia.html?serie=F&scale=1&classe=' + encodeURIComponent(classUrl));
    await next.waitForSelector('#classe-form');
    await logIn(next, user, password);
    await next.waitForFunction(() => window.zrFramesPut > 0, {timeout: 20000});
    const sent = resultsOnServer().filter(n => !earlier.has(n));
    const keptName = Object.keys(keptBefore).find(k => /^\/classe\/serveur-[0-9a-f]{8}\/.*\.NOT$/.test(k));
    check(sent.length === 1 && keptName && onServer(sent[0]).equals(Buffer.from(keptBefore[keptName])),
          'a file kept when the tab was closed is sent at the next visit: ' + sent.join(' '));
    await context.close();
  }

  // RELEVO's page on the class folder: its export lists the pupils of the collection.
  {
    const context = await browser.createBrowserContext();
    const relevo = await context.newPage();
    await relevo.goto(pages + 'relevo.html?csv=1&classe=' + encodeURIComponent(classUrl));
    await relevo.waitForSelector('#classe-form');
    await logIn(relevo, user, password);
    await relevo.waitForFunction(() => window.zrEnded !== undefined, {timeout: 20000}).catch(() => {});
    const csv = await relevo.evaluate(async () => {
      const link = [...document.querySelectorAll('a.download')].find(l => l.download === 'classe.csv');
      return link ? await (await fetch(link.href)).text() : null;
    });
    const rows = csv === null ? 0 : csv.split('\n').filter(l => l.includes(stem)).length;
    check(rows === resultsOnServer().length,
          `RELEVO's page exports the class folder's ${resultsOnServer().length} files (${rows} rows)`);
    await context.close();
  }
  // The teacher's page: the pupils' link built from the collection's URL, and the collection's
  // files listed once the credentials are given.
  {
    const context = await browser.createBrowserContext();
    const teacher = await context.newPage();
    await teacher.goto(pages + 'enseignant.html');
    await teacher.type('#link-form input[name=url]', classUrl.replace(/\/$/, ''));
    await teacher.select('#link-form select[name=serie]', 'F');
    await teacher.click('#link-form button');
    const link = await teacher.$eval('#pupils-link', a => a.href).catch(() => null);
    check(link === pages + 'planovia.html?classe=' + encodeURIComponent(classUrl) + '&serie=F',
          'the teacher\'s page builds the pupils\' link: ' + link);
    await teacher.goto(pages + 'enseignant.html?classe=' + encodeURIComponent(classUrl));
    await teacher.type('#classe-form input[name=user]', user);
    await teacher.type('#classe-form input[name=password]', password);
    await teacher.click('#classe-form button');
    await teacher.waitForFunction(() => window.zrClassResults !== undefined, {timeout: 10000})
        .catch(() => {});
    const listed = await teacher.evaluate(() => window.zrClassResults);
    check(JSON.stringify(listed) === JSON.stringify(resultsOnServer()),
          'the teacher\'s page lists the class folder\'s files: ' + JSON.stringify(listed));
    await context.close();
  }
  await browser.close();
  console.log(`class folder: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})().catch(e => {
  console.log('FAIL ' + e.message);
  process.exit(1);
});
