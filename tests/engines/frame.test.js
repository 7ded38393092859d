'use strict';
// The page frame where the engine matters, in Chromium and in the host's WebKitGTK: theme
// before the first paint, the theme switch, text size, the arrow keys, the link button's
// clipboard and its fallbacks, reduced motion and the fonts actually drawn.
const assert = require('node:assert');
const { useEngines } = require('../lib/engines');
const { PAGES, framePage, META } = require('../browser/frame-fixture');

const E = useEngines();

// Records the root's theme when the body element first appears and at the first animation
// frame, and whether the header was built before anything after it was parsed.
function recordFirstPaint() {
  window.__paint = {};
  new MutationObserver((list, obs) => {
    if (document.body && !('atBody' in window.__paint)) {
      window.__paint.atBody = document.documentElement.getAttribute('data-tema');
    }
    if (document.querySelector('main')) {
      window.__paint.header = !!document.querySelector('#site .s-nav');
      obs.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
  // The first frame that can draw the page: one before the body exists draws none of it (a
  // document written by script, as the host's fixture is, gets such frames while its style
  // sheets load; a navigation holds them back).
  const frame = () => {
    if (!document.body) return requestAnimationFrame(frame);
    window.__paint.atFrame = document.documentElement.getAttribute('data-tema');
  };
  requestAnimationFrame(frame);
}
async function firstPaint(p, stored, page) {
  await p.setStorage(stored === undefined ? {} : { 'fx.theme': stored });
  await p.openWithInit(page, recordFirstPaint);
  await p.waitFor(() => window.__paint && 'atFrame' in window.__paint && 'header' in window.__paint);
  return p.eval(() => ({ ...window.__paint, meta: document.querySelector('meta[name=theme-color]').content }));
}

E.test('the stored theme is on the root before the first paint, on every page', async (p) => {
  const cases = [
    [undefined, 'dark', 'absent'], ['"light"', 'light', 'JSON "light"'], ['"dark"', 'dark', 'JSON "dark"'],
    ['light', 'dark', 'a bare word is not JSON'], ['"blue"', 'dark', 'an unknown theme'], ['{"t":"light"}', 'dark', 'an object'], ['', 'dark', 'empty text'],
  ];
  for (const [stored, want, why] of cases) {
    const r = await firstPaint(p, stored, 'santuario.html');
    assert.deepStrictEqual([r.atBody, r.atFrame, r.header, r.meta],
      [want, want, true, want === 'light' ? '#f4f4f1' : '#141416'], why);
  }
  for (const f of Object.keys(PAGES)) {
    const r = await firstPaint(p, '"light"', f);
    assert.deepStrictEqual([r.atBody, r.header], ['light', true], f);
  }
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('the theme button switches, stores JSON, and sets icon and colour hint', async (p) => {
  await p.goto('imperios.html');
  const state = () => p.eval(() => ({
    tema: document.documentElement.getAttribute('data-tema'), stored: localStorage.getItem('fx.theme'),
    meta: document.querySelector('meta[name=theme-color]').content,
    icon: document.querySelector('.js-theme .ico svg circle') ? 'sun' : 'moon',
    bg: getComputedStyle(document.body).backgroundColor,
  }));
  // A page's own script may store the theme it starts with (it calls the switch once on load).
  const first = await state();
  assert.ok([null, '"dark"'].includes(first.stored), first.stored);
  assert.deepStrictEqual({ ...first, stored: null }, { tema: 'dark', stored: null, meta: '#141416', icon: 'sun', bg: 'rgb(20, 20, 22)' });
  await p.click('.js-theme');
  await p.waitFor(() => document.documentElement.getAttribute('data-tema') === 'light');
  assert.deepStrictEqual(await state(), { tema: 'light', stored: '"light"', meta: '#f4f4f1', icon: 'moon', bg: 'rgb(244, 244, 241)' });
  await p.reload();
  assert.strictEqual((await state()).tema, 'light');
});

async function withBar(p, url, meta) {
  await p.goto(url);
  await p.eval((m) => {
    // In a box of its own over the page, so that no page layout hides or moves the toolbars.
    document.body.insertAdjacentHTML('beforeend', '<div style="position:fixed;left:8px;top:90px;z-index:100;background:var(--bg)">' +
      fxBar(m) + '<div id="wrap" style="display:flow-root"><div class="fx-z" id="txt">texto</div></div>' + fxBar() + '</div>');
  }, meta || null);
}

E.test('text size: steps, notices, limits, storage and zoom; stored values clamped', async (p) => {
  await withBar(p, 'colaboradores.html');
  const state = () => p.eval(() => ({
    fs: document.documentElement.getAttribute('data-fs'), stored: localStorage.getItem('fx.fs'),
    minus: [...document.querySelectorAll('[data-fx="fs-"]')].map((b) => b.disabled),
    plus: [...document.querySelectorAll('[data-fx="fs+"]')].map((b) => b.disabled),
    zoom: getComputedStyle(document.getElementById('txt')).zoom,
    // What the engine lays out: the height the zoomed block takes in its (unzoomed) parent.
    h: document.getElementById('wrap').getBoundingClientRect().height,
    toast: (document.getElementById('fxToast') || {}).textContent,
  }));
  const h0 = (await state()).h;
  const steps = [['fs+', '1', 'Texto maior', 1.12], ['fs+', '2', 'Texto bem maior', 1.25],
    ['fs-', '1', 'Texto maior', 1.12], ['fs-', null, 'Texto normal', 1], ['fs-', '-1', 'Texto menor', 0.9]];
  for (const [btn, fs, toast, zoom] of steps) {
    await p.click(`.fx-bar [data-fx="${btn}"]`);
    const s = await state();
    assert.deepStrictEqual([s.fs, s.stored, s.toast, Number(s.zoom)], [fs, fs || '0', toast, zoom], btn + ' → ' + fs);
    assert.ok(Math.abs(s.h - h0 * zoom) <= 1.5, `${btn} → ${fs}: drawn ${s.h} px high, ${h0} × ${zoom} expected`);
  }
  const s = await state();
  assert.deepStrictEqual([s.minus, s.plus], [[true, true], [false, false]], 'A− disabled at -1 on every toolbar');

  for (const [stored, want] of [['5', '2'], ['-7', '-1'], ['abc', null], ['2.4', '2']]) {
    await p.setStorage({ 'fx.fs': stored });
    await withBar(p, 'imperios.html');
    const got = await p.eval(() => [document.documentElement.getAttribute('data-fs'),
      document.querySelector('[data-fx="fs+"]').disabled, document.querySelector('[data-fx="fs-"]').disabled]);
    assert.deepStrictEqual(got, [want, want === '2', want === '-1'], 'fx.fs = ' + JSON.stringify(stored));
  }
});

E.test('text size from the keyboard: a button that reaches its limit hands the focus to the other one', async (p) => {
  await withBar(p, 'santuario.html');
  const at = () => p.eval(() => {
    const a = document.activeElement;
    return [document.documentElement.getAttribute('data-fs'), a && a.getAttribute('data-fx'), !!(a && a.closest('.fx-bar'))];
  });
  await p.focus('.fx-bar [data-fx="fs+"]');
  await p.press('Enter');
  assert.deepStrictEqual(await at(), ['1', 'fs+', true], 'below the limit the focus stays');
  await p.press('Enter');
  assert.deepStrictEqual(await at(), ['2', 'fs-', true], 'at the largest size: on "Diminuir o texto"');
  for (let i = 0; i < 3; i++) await p.press('Enter');
  assert.deepStrictEqual(await at(), ['-1', 'fs+', true], 'at the smallest size: on "Aumentar o texto"');
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('arrow keys click the first displayed, enabled previous/next control, not while typing', async (p) => {
  await p.openHtml(framePage({
    tools: '<input type="search" id="busca" aria-label="Buscar">',
    body: '<button data-pnav="prev" id="p0" style="display:none">x</button>' +
      '<button data-pnav="prev" id="p1" disabled>x</button>' +
      '<button data-pnav="prev" id="p2">anterior</button><button data-pnav="next" id="n1">próximo</button>' +
      '<textarea id="ta" aria-label="t"></textarea><div id="ed" contenteditable="true">e</div>' +
      '<script>window.__hits=[];document.addEventListener("click",e=>{if(e.target.dataset.pnav)__hits.push(e.target.id)});' +
      'window.__keys=0;document.addEventListener("keydown",e=>{if(e.key.startsWith("Arrow"))__keys++});</script>',
  }));
  await p.focus('main h1');
  for (const k of ['ArrowLeft', 'ArrowRight', 'Control+ArrowRight', 'Alt+ArrowLeft']) await p.press(k);
  assert.deepStrictEqual(await p.eval(() => [window.__hits, window.__keys]), [['p2', 'n1'], 2],
    'handled keys stop propagating; keys with modifiers are left alone');
  for (const sel of ['#busca', '#ta', '#ed']) {
    await p.focus(sel);
    await p.press('ArrowRight');
  }
  assert.deepStrictEqual(await p.eval(() => window.__hits), ['p2', 'n1'], 'nothing while typing');
  // The note dialog over the page: its controls are out of reach.
  await p.eval(() => { document.activeElement.blur(); Estudos.openNote({ k: 'x:1', t: 'Item', href: 'x.html' }); });
  await p.focus('.es-dlg .es-cancel');
  await p.press('ArrowRight');
  assert.deepStrictEqual(await p.eval(() => window.__hits), ['p2', 'n1'], 'nothing behind a modal dialog');
  await p.press('Escape');
  await p.waitFor(() => !document.querySelector('.es-dlg').open);
  await p.press('ArrowRight');
  assert.deepStrictEqual(await p.eval(() => window.__hits), ['p2', 'n1', 'n1'], 'back to the page once it closes');
  // No enabled control: nothing happens and the key goes on.
  await p.eval(() => { document.getElementById('n1').disabled = true; document.activeElement.blur(); });
  const before = await p.eval(() => window.__keys);
  await p.press('ArrowRight');
  assert.deepStrictEqual(await p.eval(() => [window.__hits.length, window.__keys]), [3, before + 1]);
  assert.deepStrictEqual(await p.errors(), []);
});

// Pastes the system clipboard into a fresh text field with the keyboard, as a reader would.
async function pasted(p) {
  await p.eval(() => {
    const ta = document.createElement('textarea');
    ta.id = 'cola';
    ta.setAttribute('aria-label', 'colar');
    document.body.appendChild(ta);
    ta.focus();
  });
  await p.press('Control+v');
  return p.waitFor(() => { const ta = document.getElementById('cola'); const v = ta.value; if (v) ta.remove(); return v; }, null, 5000)
    .catch(() => null);
}

E.test('link button: clipboard, then the hidden-field fallback, then the share sheet, then the notice', async (p) => {
  const publicLink = () => p.eval(() => (typeof alvLink === 'function' ? alvLink() : location.href));
  // The system clipboard.
  await withBar(p, 'genealogia.html#p/adao', META);
  await p.click('.fx-link');
  await p.waitFor(() => document.getElementById('fxToast'));
  assert.strictEqual(await p.text('#fxToast'), 'Link copiado');
  const link = await publicLink();
  assert.match(link, /\/genealogia\.html#p\/adao$/);
  assert.strictEqual(await pasted(p), link, 'the clipboard holds the link');

  // Clipboard refused: the hidden field and the copy command, which really copies.
  await withBar(p, 'genealogia.html#p/eva');
  await p.eval(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
    window.__copied = [];
    document.addEventListener('copy', () => window.__copied.push(document.activeElement.value));
  });
  await p.click('.fx-link');
  await p.waitFor(() => document.getElementById('fxToast'));
  assert.strictEqual(await p.text('#fxToast'), 'Link copiado');
  const eva = await publicLink();
  assert.deepStrictEqual(await p.eval(() => [window.__copied, document.querySelectorAll('textarea').length]), [[eva], 0],
    'copied from the hidden field, which is removed');
  assert.strictEqual(await pasted(p), eva, 'the fallback reached the clipboard');

  // Both refused: the share sheet when there is one (no notice), else the failure notice.
  await withBar(p, 'colaboradores.html#pix');
  await p.eval(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
    document.execCommand = () => false;
    window.__shared = [];
    navigator.share = (d) => { window.__shared.push(d); return Promise.resolve(); };
  });
  await p.click('.fx-link');
  await p.waitFor(() => window.__shared.length === 1);
  assert.deepStrictEqual(await p.eval(() => [window.__shared, !!document.getElementById('fxToast')]),
    [[{ title: 'Alvorim · Colaboradores', url: await publicLink() }], false]);
  await p.goto('colaboradores.html');
  await p.eval(() => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('recusado'));
    document.execCommand = () => false;
    navigator.share = () => { throw new TypeError('não disponível'); };
    document.body.insertAdjacentHTML('beforeend', '<div style="position:fixed;left:8px;top:90px;z-index:100">' + fxBar() + '</div>');
  });
  await p.click('.fx-link');
  await p.waitFor(() => document.getElementById('fxToast'));
  assert.strictEqual(await p.text('#fxToast'), 'Não foi possível copiar o link');
  assert.deepStrictEqual(await p.errors(), []);
});

// Transition time of the notice and of a navigation balloon, in seconds.
const motion = () => {
  fxToast('teste');
  const dur = (el) => getComputedStyle(el).transitionDuration.split(',').map(parseFloat).reduce((a, b) => Math.max(a, b), 0);
  return { reduce: matchMedia('(prefers-reduced-motion: reduce)').matches,
    toast: dur(document.getElementById('fxToast')), balloon: dur(document.querySelector('.s-nav a > span')) };
};
E.test('without reduced motion the notice and the balloons move', async (p) => {
  await p.goto('santuario.html');
  const m = await p.eval(motion);
  assert.strictEqual(m.reduce, false);
  assert.ok(m.toast > 0 && m.balloon > 0, JSON.stringify(m));
});
E.test('with reduced motion nothing moves', async (p) => {
  await p.goto('santuario.html');
  assert.deepStrictEqual(await p.eval(motion), { reduce: true, toast: 0, balloon: 0 });
}, { page: { reducedMotion: true } });

E.test('the site\'s own Inter and JetBrains Mono are the fonts drawn', async (p) => {
  await p.goto('index.html');
  const r = await p.eval(async () => {
    const probe = (family, weight) => {
      const s = document.createElement('span');
      s.textContent = 'Redenção 2300 tardes e manhãs — Wiqg';
      s.style.cssText = `font:${weight} 40px ${family};position:absolute;white-space:nowrap;visibility:hidden`;
      document.body.appendChild(s);
      const w = s.getBoundingClientRect().width;
      s.remove();
      return w;
    };
    const want = [['Inter', 400], ['Inter', 600], ['Inter', 700], ['JetBrains Mono', 400]];
    await Promise.all(want.map(([f, w]) => document.fonts.load(`${w} 40px "${f}"`, 'Redenção')));
    await document.fonts.ready;
    const body = getComputedStyle(document.body).fontFamily;
    return {
      body: body.split(',')[0].replace(/["']/g, '').trim(),
      loaded: want.map(([f, w]) => [f, w, [...document.fonts].some((x) => x.family.replace(/["']/g, '') === f &&
        String(x.weight) === String(w) && x.status === 'loaded')]),
      // A family that is really drawn lays the same text out at another width than the fallback.
      // (Against serif and sans-serif: a monospaced fallback has the very advances of a mono face.)
      differs: want.map(([f, w]) => Math.abs(probe(`"${f}", serif`, w) - probe('serif', w)) > 1 &&
        Math.abs(probe(`"${f}", sans-serif`, w) - probe('sans-serif', w)) > 1),
    };
  });
  assert.strictEqual(r.body, 'Inter');
  for (const [f, w, ok] of r.loaded) assert.ok(ok, `${f} ${w} loaded from the site`);
  assert.deepStrictEqual(r.differs, [true, true, true, true], 'each face draws the text itself');
});

E.test('the header owns the theme button: one click is one switch and one fx-tema event on every page; its name stays', async (p) => {
  const seen = () => p.eval(() => {
    const b = document.querySelector('.js-theme');
    return [document.documentElement.getAttribute('data-tema'), window.__temas.join(','), b.getAttribute('aria-label'), b.title,
      b.querySelector('.ico svg circle') ? 'sun' : 'moon'];
  });
  for (const f of [...Object.keys(PAGES), 'diagrama.html#/2300']) {
    // A reader who has seen the home screen and the guides (while one shows, the header is inert).
    await p.setStorage({ 'fx.seen': 'true', 'fx.visited': 'true', 'fx.guia.genealogia': '1', 'fx.guia.profecias': '1' });
    await p.goto(f);
    await p.eval(() => { window.__temas = []; addEventListener('fx-tema', (e) => window.__temas.push(e.detail.tema)); });
    // The diagram names its button after the theme it offers; every other page keeps the header's name.
    const name = (t) => (f.startsWith('diagrama') ? (t === 'dark' ? 'Usar tema claro' : 'Usar tema escuro') : 'Alternar tema claro e escuro');
    const title = (t) => (f.startsWith('diagrama') ? name(t) : 'Tema claro / escuro');
    assert.deepStrictEqual(await seen(), ['dark', '', name('dark'), title('dark'), 'sun'], f);
    await p.click('.js-theme');
    assert.deepStrictEqual(await seen(), ['light', 'light', name('light'), title('light'), 'moon'], f);
    await p.click('.js-theme');
    assert.deepStrictEqual(await seen(), ['dark', 'light,dark', name('dark'), title('dark'), 'sun'], f);
  }
  assert.deepStrictEqual(await p.errors(), []);
});

E.test('keyboard: Tab reaches the navigation links, whose balloon label shows 9 px below, inside the window', async (p) => {
  await p.goto('index.html');
  // The welcome page's search field stands between the brand and the navigation.
  await p.focus(await p.eval(() => (document.querySelector('.s-tools input') ? '.s-tools input' : '.s-brand')));
  await p.press('Tab');
  const b = await p.eval(() => {
    const a = document.activeElement, s = a.querySelector('span');
    const ra = a.getBoundingClientRect(), rs = s.getBoundingClientRect();
    return { nav: !!a.closest('.s-nav'), vis: getComputedStyle(s).visibility, gap: Math.round(rs.top - ra.bottom), text: s.textContent };
  });
  assert.deepStrictEqual(b, { nav: true, vis: 'visible', gap: 9, text: 'Início' });
  // The last link's balloon stays inside the window.
  await p.focus('.s-nav a:last-child');
  await p.press('Shift+Tab');
  await p.press('Tab');
  const last = await p.eval(() => [document.activeElement === document.querySelector('.s-nav a:last-child'),
    document.querySelector('.s-nav a:last-child span').getBoundingClientRect().right, innerWidth]);
  assert.ok(last[0], 'Shift+Tab and Tab come back to the last link');
  assert.ok(last[1] <= last[2], `balloon ends at ${last[1]} px in a ${last[2]} px window`);
}, { page: { reducedMotion: true } });
