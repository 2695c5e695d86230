// Measures PLANOVIA's page in headless chromium, for docs/performance.md (not a test): the time
// from the start of the page's load to its first frame, the main thread's busy time while the
// page waits at the name question and at the working screen, and while the pointer moves over
// the working screen at 60 moves a second. The time is real here.
// Usage: node measure_page.js URL CHROMIUM
'use strict';
const puppeteer = require('puppeteer-core');
const [url, chromium] = process.argv.slice(2);
const sleep = ms => new Promise(r => setTimeout(r, ms));

async function busy(page, ms, during) {
  const before = (await page.metrics()).TaskDuration;
  const start = Date.now();
  if (during) await during(ms);
  else await sleep(ms);
  const after = (await page.metrics()).TaskDuration;
  return (after - before) / ((Date.now() - start) / 1000) * 100;
}

(async () => {
  const browser = await puppeteer.launch({executablePath: chromium, headless: true,
    args: ['--no-sandbox', '--disable-gpu']});
  const firsts = [];
  for (let i = 0; i < 5; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.zrFramesPut > 0);
    firsts.push(await page.evaluate(() => window.zrFirstFrameMs));
    await page.close();
  }
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 600});
  await page.goto(url);
  await sleep(10000);  // past the title, at the name question
  const idleQuestion = await busy(page, 10000);
  await page.keyboard.type('mesure');
  await page.keyboard.press('Enter');
  for (let i = 0; i < 3; i++) {
    await sleep(1000);
    await page.keyboard.press('Enter');
  }
  await sleep(3000);
  const idleWork = await busy(page, 10000);
  const box = await (await page.$('#screen')).boundingBox();
  const moving = await busy(page, 10000, async ms => {
    for (let t = 0; t < ms; t += 16) {
      const a = t / 500;
      await page.mouse.move(box.x + 220 + 150 * Math.cos(a), box.y + 240 + 150 * Math.sin(a));
      await sleep(16);
    }
  });
  await page.screenshot({path: process.env.MEASURE_SHOT || '/dev/null'});
  console.log(JSON.stringify({firstFrameMs: firsts.map(Math.round),
    idleAtQuestionPercent: idleQuestion.toFixed(2), idleAtWorkPercent: idleWork.toFixed(2),
    pointerMovingPercent: moving.toFixed(2)}));
  await browser.close();
})();
