'use strict';
// Every page as built, served with the site's content policy (what the public server's
// .htaccess sends): nothing of the page is refused, and its scripts run without error.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { useSite, DIST } = require('./lib/site');

const site = useSite();
const POLICY = fs.readFileSync(path.join(DIST, '.content-policy'), 'utf8').trim();
const PAGES = fs.readdirSync(DIST).filter((f) => f.endsWith('.html')).sort();

test('the pages under the content policy', async (t) => {
  assert.ok(PAGES.length >= 9, PAGES.join(' '));
  assert.match(fs.readFileSync(path.join(DIST, '.htaccess'), 'utf8'),
    new RegExp('Header always set Content-Security-Policy "' + POLICY.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&') + '"'));
  for (const name of PAGES) {
    await t.test(name, async () => {
      const page = await site.page();
      await page.route('**/*', async (route) => {
        const res = await route.fetch();
        await route.fulfill({ response: res, headers: { ...res.headers(), 'content-security-policy': POLICY } });
      });
      await page.addInitScript(() => {
        window.__refused = [];
        document.addEventListener('securitypolicyviolation', (e) => window.__refused.push(`${e.effectiveDirective} ${e.blockedURI}`));
      });
      await page.goto(site.url + name, { waitUntil: 'load' });
      await page.waitForFunction(() => document.readyState === 'complete' && !!document.querySelector('header'));
      await page.evaluate(() => document.fonts.ready);
      assert.deepStrictEqual(await page.evaluate(() => window.__refused), [], name);
      assert.deepStrictEqual(page.errors.map(String), [], name);
      assert.deepStrictEqual(page.consoleErrors.filter((m) => /Content Security Policy/i.test(m)), [], name);
    });
  }
});
