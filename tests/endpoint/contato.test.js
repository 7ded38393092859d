'use strict';
// The contact endpoint on a real PHP server; every message handed to the mail service is
// captured and read back.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { spawn } = require('child_process');
const { start, decodeWords, header } = require('./lib/endpoint');

const MSG = 'Uma correção no diagrama: o nó do decreto cita Ed 7.';
const OK = { ok: true, msg: 'ok' };
const RATE = { ok: false, msg: 'Muitas mensagens seguidas. Tente de novo em alguns minutos.' };
const SHORT = { ok: false, msg: 'Escreva a mensagem (pelo menos algumas palavras).' };
const BAD_EMAIL = { ok: false, msg: 'Confira o e-mail: ele parece incompleto.' };
const HEADER_NAMES = ['To', 'Subject', 'From', 'MIME-Version', 'Content-Type', 'Content-Transfer-Encoding', 'Reply-To'];
const SOON = { ok: false, msg: 'Espere alguns segundos e envie de novo.' };
const NOT_FORM = { ok: false, msg: 'Use o formulário da página Apoie o projeto.' };

let ep;
test.before(async () => { ep = await start(); });
test.after(async () => { if (ep) await ep.stop(); });
test.beforeEach(() => { ep.reset(); for (const f of ['all', '-f', 'slow']) ep.set(f, false); });

function assertJsonHeaders(r) {
  assert.strictEqual(r.headers.get('content-type'), 'application/json; charset=utf-8');
  assert.strictEqual(r.headers.get('x-content-type-options'), 'nosniff');
  assert.strictEqual(r.headers.get('cache-control'), 'no-store');
}

// Every message: the fixed recipient, only the headers the endpoint writes, each once.
function assertClean(mail) {
  const names = mail.headers.map(([n]) => n);
  for (const n of names) assert.ok(HEADER_NAMES.includes(n), `unexpected header ${JSON.stringify(n)} in\n${mail.raw}`);
  assert.strictEqual(new Set(names).size, names.length, 'a header appears twice');
  assert.deepStrictEqual(header(mail, 'To'), [ep.settings.CONTATO_EMAIL]);
  for (const [, v] of mail.headers) assert.ok(!/\r\n(?![ \t])/.test(v), 'a header value ends its line');
}

test('a valid message is delivered once, with its headers and body', async () => {
  const r = await ep.post({ tipo: 'correcao', pagina: 'diagrama', nome: 'Zé da Silva', email: 'ze@example.com',
    mensagem: MSG + '\r\nSegunda linha.', t: '4000', site: '' });
  assert.strictEqual(r.status, 200);
  assertJsonHeaders(r);
  assert.deepStrictEqual(r.json, OK);
  assert.ok(!r.headers.has('access-control-allow-origin'));
  const mails = ep.mails();
  assert.strictEqual(mails.length, 1);
  const m = mails[0];
  assertClean(m);
  assert.strictEqual(decodeWords(header(m, 'Subject')[0]), '[Alvorim] Correção — A História da Redenção');
  for (const w of header(m, 'Subject')[0].split(/\r\n[ \t]/)) assert.ok(w.length <= 75, `encoded word too long: ${w}`);
  assert.strictEqual(header(m, 'From')[0], `=?UTF-8?B?${Buffer.from('Site Alvorim').toString('base64')}?= <${ep.settings.CONTATO_REMETENTE}>`);
  assert.deepStrictEqual(header(m, 'MIME-Version'), ['1.0']);
  assert.deepStrictEqual(header(m, 'Content-Type'), ['text/plain; charset=UTF-8']);
  assert.deepStrictEqual(header(m, 'Content-Transfer-Encoding'), ['8bit']);
  assert.strictEqual(decodeWords(header(m, 'Reply-To')[0]), 'Zé da Silva <ze@example.com>');
  assert.deepStrictEqual(m.args, ['-f' + ep.settings.CONTATO_REMETENTE], 'envelope sender set');
  const lines = m.body.split('\n');
  assert.deepStrictEqual(lines.slice(0, 4), ['Tipo: Correção', 'Parte do site: A História da Redenção',
    'Nome: Zé da Silva', 'E-mail: ze@example.com']);
  assert.match(lines[4], /^Enviado em: \d\d\/\d\d\/\d{4} \d\d:\d\d$/);
  const local = new Date().toLocaleString('pt-BR', { timeZone: 'America/Sao_Paulo', day: '2-digit', month: '2-digit', year: 'numeric' });
  assert.ok(lines[4].includes(local), `${lines[4]} on ${local}`);
  assert.deepStrictEqual(lines.slice(5, 8), ['', MSG, 'Segunda linha.'], 'message lines end with a line feed');
  assert.ok(!m.body.replace(/\r\n$/, '').includes('\r'), 'no carriage return in the body');
});

test('answers in the order the endpoint decides', async (t) => {
  const cases = [
    { what: 'GET', method: 'GET', status: 405, json: { ok: false, msg: 'Use o formulário da página Apoie o projeto.' } },
    { what: 'PUT with a valid message', method: 'PUT', f: { mensagem: MSG }, status: 405, json: { ok: false, msg: 'Use o formulário da página Apoie o projeto.' } },
    { what: 'trap field filled', f: { mensagem: MSG, site: 'http://spam.example' }, status: 200, json: OK, mails: 0 },
    // `t`: how long the form was on the page, by the page's clock. Too soon is said, never a
    // success that sends nothing; a form without a time is not the site's.
    { what: 'sent 2 s after the form was ready', f: { mensagem: MSG, t: '2000' }, status: 422, json: SOON },
    { what: 'sent 4 s after', f: { mensagem: MSG, t: '4000' }, status: 200, json: OK, mails: 1 },
    { what: 'no time at all', f: { mensagem: MSG, t: null }, status: 422, json: NOT_FORM },
    { what: 'a time that is no number', f: { mensagem: MSG, t: '-5' }, status: 422, json: NOT_FORM },
    { what: 'a time sent as a list', f: 't[]=9000&mensagem=' + encodeURIComponent(MSG), status: 422, json: NOT_FORM },
    { what: 'a clock reading, as an older page sent it', f: { mensagem: MSG, t: String(Date.now() + 60000) }, status: 200, json: OK, mails: 1 },
    { what: 'trap field filled and too soon', f: { mensagem: MSG, site: 'x', t: '10' }, status: 200, json: OK, mails: 0 },
    { what: 'message of 9 characters', f: { mensagem: '  curtinho  ' }, status: 422, json: SHORT },
    { what: 'message missing', f: {}, status: 422, json: SHORT },
    { what: 'message sent as a list', f: 'mensagem[]=' + encodeURIComponent(MSG), status: 422, json: SHORT },
    { what: 'an incomplete address', f: { mensagem: MSG, email: 'ze@example' }, status: 422, json: BAD_EMAIL },
    { what: 'a short message wins over a bad address', f: { mensagem: 'oi', email: 'x' }, status: 422, json: SHORT },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      ep.reset();
      const r = await ep.post(c.f || {}, { method: c.method });
      assert.strictEqual(r.status, c.status, r.text);
      assertJsonHeaders(r);
      assert.deepStrictEqual(r.json, c.json);
      assert.strictEqual(ep.mails().length, c.mails || 0);
    });
  }
});

test('subjects, pages, name and address as the mail shows them', async (t) => {
  const cases = [
    { what: 'unknown subject and page', f: { tipo: 'spam', pagina: 'x' }, subject: '[Alvorim] Outro — O site em geral' },
    { what: 'subject sent as a list', f: 'tipo[]=correcao&mensagem=' + encodeURIComponent(MSG), subject: '[Alvorim] Outro — O site em geral' },
    { what: 'every known label', f: { tipo: 'colaborar', pagina: 'santuario' }, subject: '[Alvorim] Quero colaborar — O santuário' },
    { what: 'no name, no address', f: {}, nome: '(não informado)', email: '(não informado)', replyTo: null },
    { what: 'address without name', f: { email: 'a@b.org' }, nome: '(não informado)', email: 'a@b.org', replyTo: '<a@b.org>' },
    { what: 'a name with a line break stays one line', f: { nome: 'Ana\r\n\tMaria', email: 'a@b.org' }, nome: 'Ana Maria', replyTo: 'Ana Maria <a@b.org>' },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      ep.reset();
      const f = typeof c.f === 'string' ? c.f : { mensagem: MSG, ...c.f };
      const r = await ep.post(f);
      assert.deepStrictEqual(r.json, OK);
      const [m] = ep.mails();
      assertClean(m);
      if (c.subject) assert.strictEqual(decodeWords(header(m, 'Subject')[0]), c.subject);
      if (c.nome) assert.ok(m.body.includes('\nNome: ' + c.nome + '\n'), m.body);
      if (c.email) assert.ok(m.body.includes('\nE-mail: ' + c.email + '\n'), m.body);
      if (c.replyTo !== undefined) assert.deepStrictEqual(header(m, 'Reply-To').map(decodeWords), c.replyTo ? [c.replyTo] : []);
    });
  }
});

test('header injection through any field adds no header and no recipient', async (t) => {
  const evil = 'Bcc: vitima@example.net';
  const cases = [
    { what: 'CRLF in the name', f: { nome: `Ana\r\n${evil}`, email: 'a@b.org' }, status: 200 },
    { what: 'bare LF in the name', f: { nome: `Ana\n${evil}\nSubject: x`, email: 'a@b.org' }, status: 200 },
    { what: 'encoded line break %0a in the name', raw: `nome=Ana%0a${encodeURIComponent(evil)}&email=a%40b.org`, status: 200 },
    { what: 'a literal "%0a" in the name', f: { nome: `Ana%0a${evil}`, email: 'a@b.org' }, status: 200 },
    { what: 'CRLF inside a quoted name', f: { nome: `"Ana\r\n${evil}" <x@y.org>`, email: 'a@b.org' }, status: 200 },
    { what: 'CRLF after the address', f: { email: `a@b.org\r\n${evil}` }, status: 422 },
    { what: 'encoded line break in the address', raw: `email=a%40b.org%0d%0a${encodeURIComponent(evil)}`, status: 422 },
    { what: 'line break in the middle of the address', f: { email: 'a@b.\norg' }, status: 422 },
    { what: 'a second address', f: { email: 'a@b.org, vitima@example.net' }, status: 422 },
    { what: 'a second address in brackets', f: { email: 'a@b.org>,<vitima@example.net' }, status: 422 },
    { what: 'CRLF inside a quoted local part', f: { email: `"a\r\n${evil}"@b.org` }, status: 'either' },
    { what: 'CRLF in the subject and page', f: { tipo: `contato\r\n${evil}`, pagina: `geral\r\n${evil}` }, status: 200 },
    { what: 'CRLF in the message', f: { mensagem: `${MSG}\r\n\r\n${evil}` }, status: 200 },
  ];
  for (const c of cases) {
    await t.test(c.what, async () => {
      ep.reset();
      const f = c.raw ? `${c.raw}&mensagem=${encodeURIComponent(MSG)}` : { mensagem: MSG, ...c.f };
      const r = await ep.post(f);
      if (c.status !== 'either') assert.strictEqual(r.status, c.status, r.text);
      const mails = ep.mails();
      assert.strictEqual(mails.length, r.status === 200 ? 1 : 0);
      for (const m of mails) {
        assertClean(m);
        const head = m.raw.slice(0, m.raw.indexOf('\r\n\r\n'));
        assert.ok(!/^bcc:/im.test(head) && !head.includes('vitima@'), head);
        assert.ok(!/^Subject: x/m.test(head));
      }
    });
  }
});

test('fields over their limits are cut, counted in characters', async () => {
  const name = 'ã'.repeat(130), msg = 'ç'.repeat(4100);
  const r = await ep.post({ nome: name, email: 'a@b.org', mensagem: msg, tipo: 'correcao' + 'x'.repeat(30) });
  assert.deepStrictEqual(r.json, OK);
  const [m] = ep.mails();
  assert.ok(m.body.includes('\nNome: ' + 'ã'.repeat(120) + '\n'));
  assert.ok(m.body.includes('\n\n' + 'ç'.repeat(4000) + '\n'));
  assert.ok(!m.body.includes('ç'.repeat(4001)));
  assert.strictEqual(decodeWords(header(m, 'Reply-To')[0]), 'ã'.repeat(120) + ' <a@b.org>');
  // An address cut at 160 characters is no longer whole.
  const r2 = await ep.post({ email: 'a'.repeat(150) + '@exemplo.org', mensagem: MSG });
  assert.deepStrictEqual(r2.json, BAD_EMAIL);
  // Bytes that are not UTF-8 are dropped, never split into a broken character.
  ep.reset();
  const r3 = await ep.post(`nome=Jo%E3o%C3%A3&mensagem=${encodeURIComponent(MSG)}&email=a%40b.org`);
  assert.deepStrictEqual(r3.json, OK);
  assert.strictEqual(decodeWords(header(ep.mails()[0], 'Reply-To')[0]), 'Jooã <a@b.org>');
});

test('rate limit: five accepted messages per address in ten minutes', async () => {
  for (let i = 0; i < 5; i++) assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK, `message ${i + 1}`);
  const sixth = await ep.post({ mensagem: MSG });
  assert.strictEqual(sixth.status, 429);
  assertJsonHeaders(sixth);
  assert.deepStrictEqual(sixth.json, RATE);
  assert.strictEqual(ep.mails().length, 5);
  // Refusals for robots, for a short message or a bad address count for nothing.
  ep.reset();
  await ep.post({ mensagem: MSG, site: 'x' });
  await ep.post({ mensagem: 'curto' });
  await ep.post({ mensagem: MSG, email: 'x@' });
  assert.deepStrictEqual(ep.kept().todos, []);
});

test('rate limit: the state is one private file of the site, never the shared temporary folder', async () => {
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK);
  assert.deepStrictEqual(fs.readdirSync(ep.tempDir), []);
  assert.strictEqual(fs.statSync(ep.store).mode & 0o777, 0o600);
  const kept = ep.kept();
  assert.strictEqual(Object.keys(kept.redes).length, 1);
  assert.ok(!fs.readFileSync(ep.store, 'utf8').includes('127.0.0.1'), 'no address is kept');
});

test('rate limit: times older than 600 s, or ahead of now, drop out', async () => {
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK);
  const key = Object.keys(ep.kept().redes)[0];
  const now = Math.floor(Date.now() / 1000);
  const recent = [now - 500, now - 400, now - 300, now - 200];
  const plant = (mine, todos = mine) => fs.writeFileSync(ep.store, JSON.stringify({ redes: { [key]: mine }, todos }));
  plant([now - 601, ...recent]);
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK);
  const kept = ep.kept().redes[key];
  assert.deepStrictEqual(kept.slice(0, 4), recent, 'rewritten without the old time');
  assert.ok(Math.abs(kept[4] - now) <= 2 && kept.length === 5);
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, RATE);
  // Times planted in the future would block the address for ever: they count for nothing.
  plant([now + 1000, now + 2000, now + 3000, now + 4000, now + 10 ** 9]);
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK);
  assert.strictEqual(ep.kept().redes[key].length, 1);
  // A state that is not what the endpoint writes counts as empty.
  for (const junk of ['lixo,,-5,abc', '{"redes":[1,2],"todos":"x"}', '{"redes":{"x":[1]},"todos":[null,"9"]}']) {
    fs.writeFileSync(ep.store, junk);
    assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK, junk);
  }
});

test('rate limit: one cap for everyone in the window as well', async () => {
  const now = Math.floor(Date.now() / 1000);
  const others = (n) => fs.writeFileSync(ep.store, JSON.stringify({ redes: {}, todos: Array.from({ length: n }, (_, i) => now - 500 + i) }));
  others(39);
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK, 'the 40th message passes');
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, RATE, 'the 41st does not');
  others(40);
  const r = await ep.post({ mensagem: MSG });
  assert.strictEqual(r.status, 429);
  assert.strictEqual(ep.mails().length, 1);
});

test('rate limit: one IPv4 address or one IPv6 /64 network is one client', async (t) => {
  const peered = await start({ peers: true, workers: 1 });
  t.after(() => peered.stop());
  const cases = [
    ['2001:db8:1:2::1', '2001:db8:1:2:ffff:ffff:ffff:9', true],
    ['2001:db8:1:2::1', '2001:db8:1:3::1', false],
    ['::ffff:10.1.2.3', '10.1.2.3', true],
    ['10.1.2.3', '::FFFF:10.1.2.3', true],
    ['10.1.2.3', '10.1.2.4', false],
    ['::1', '::2', true],
  ];
  for (const [first, second, same] of cases) {
    await t.test(`${first} then ${second}`, async () => {
      peered.reset();
      for (let i = 0; i < 5; i++) assert.deepStrictEqual((await peered.post({ mensagem: MSG }, { peer: first })).json, OK);
      assert.deepStrictEqual((await peered.post({ mensagem: MSG }, { peer: second })).json, same ? RATE : OK);
      assert.strictEqual(peered.mails().length, same ? 5 : 6);
    });
  }
});

test('rate limit under 20 simultaneous clients: exactly five delivered', async () => {
  ep.set('slow');
  const answers = await Promise.all(Array.from({ length: 20 }, (_, i) => ep.post({ mensagem: `${MSG} (${i})` })));
  const by = (s) => answers.filter((a) => a.status === s);
  assert.strictEqual(by(200).length, 5, answers.map((a) => a.status).join(' '));
  assert.strictEqual(by(429).length, 15);
  for (const a of by(429)) assert.deepStrictEqual(a.json, RATE);
  assert.strictEqual(ep.mails().length, 5);
  assert.strictEqual(ep.kept().todos.length, 5, 'the state holds every accepted time');
});

// A request that waited for the state while others wrote it counts what they wrote, even when
// the clock passed a second meanwhile: its own clock is read after the wait. Here the lock is
// held by flock(1) while five times of the second after the request's arrival are written.
test('rate limit: times written while a request waited for the state count against it', async () => {
  assert.deepStrictEqual((await ep.post({ mensagem: MSG })).json, OK);
  const key = Object.keys(ep.kept().redes)[0];
  const holder = spawn('flock', [ep.store, 'sh', '-c', 'echo held; read x'], { stdio: ['pipe', 'pipe', 'inherit'] });
  const exited = new Promise((r) => holder.on('exit', r));
  try {
    await new Promise((r) => holder.stdout.once('data', r));
    const arrived = Math.floor(Date.now() / 1000);
    const waiting = ep.post({ mensagem: MSG });
    // The next second has begun: the waiting request's own start is before it.
    const later = arrived + 2;
    while (Date.now() < later * 1000) await new Promise((r) => setTimeout(r, later * 1000 - Date.now()));
    const five = Array(5).fill(later);
    fs.writeFileSync(ep.store, JSON.stringify({ redes: { [key]: five }, todos: five }));
    holder.stdin.end();
    await exited;
    const r = await waiting;
    assert.deepStrictEqual([r.status, r.json], [429, RATE]);
    assert.strictEqual(ep.mails().length, 1, 'only the first message went out');
  } finally {
    holder.kill();
  }
});

test('a refusing mail service: one retry without the envelope sender, then the failure answer', async () => {
  ep.set('-f');
  const r = await ep.post({ mensagem: MSG });
  assert.deepStrictEqual(r.json, OK);
  const [m] = ep.mails();
  assert.deepStrictEqual(m.args, [], 'the retry sets no envelope sender');
  ep.reset();
  ep.set('all');
  const f = await ep.post({ mensagem: MSG });
  assert.strictEqual(f.status, 500);
  assertJsonHeaders(f);
  assert.deepStrictEqual(f.json, { ok: false,
    msg: `O servidor não conseguiu enviar agora. Tente mais tarde ou escreva para ${ep.settings.CONTATO_EMAIL}.` });
  assert.strictEqual(ep.mails().length, 0);
  assert.deepStrictEqual(ep.kept().todos, [], 'a message not sent is not counted');
});

test('cross-origin headers only for the desktop application', async (t) => {
  const app = ep.settings.APP_ORIGINS.split(',');
  assert.strictEqual(app.length, 3);
  for (const [origin, allowed] of [...app.map((o) => [o, true]), ['https://outro.example', false],
    ['null', false], [app[0] + '.evil.example', false], [app[1].replace('http:', 'ftp:'), false]]) {
    await t.test(origin, async () => {
      ep.reset();
      for (const method of ['POST', 'GET']) {
        const r = await ep.post({ mensagem: MSG }, { origin, method });
        assert.strictEqual(r.headers.get('access-control-allow-origin'), allowed ? origin : null, method);
        assert.strictEqual(r.headers.get('vary'), allowed ? 'Origin' : null, method);
      }
    });
  }
});

test('posts only from the pages of the site and of the application', async (t) => {
  const app = ep.settings.APP_ORIGINS.split(',');
  const cases = [
    // [what, Origin, Sec-Fetch-Site, accepted]
    ['the public site', ep.settings.PUBLIC_ORIGIN, 'cross-site', true],
    ...app.map((o) => [`the application ${o}`, o, 'cross-site', true]),
    ['a page of this server, by its fetch metadata', ep.origin, 'same-origin', true],
    ['another site', 'https://evil.example', 'cross-site', false],
    ['another site without fetch metadata', 'https://evil.example', null, false],
    ['an opaque origin', 'null', 'cross-site', false],
    ['a subdomain of the site that serves no page', ep.settings.PUBLIC_ORIGIN.replace('://', '://x.'), 'same-site', false],
    ['neither origin nor fetch metadata', null, null, false],
  ];
  for (const [what, origin, site, accepted] of cases) {
    await t.test(what, async () => {
      ep.reset();
      const r = await ep.post({ mensagem: MSG }, { origin, site });
      assert.strictEqual(r.status, accepted ? 200 : 403, r.text);
      assertJsonHeaders(r);
      assert.deepStrictEqual(r.json, accepted ? OK : NOT_FORM);
      assert.strictEqual(ep.mails().length, accepted ? 1 : 0);
    });
  }
});

test('a rate-limit state that cannot be written gives the failure answer and sends nothing', async (t) => {
  const cases = [['a folder where the state file should be', 'folder']];
  if (process.getuid && process.getuid() !== 0) cases.push(['a read-only site folder', 'readonly']);
  for (const [what, state] of cases) {
    await t.test(what, async () => {
      const bad = await start({ state, workers: 1 });
      try {
        const r = await bad.post({ mensagem: MSG });
        assert.strictEqual(r.status, 500, r.text);
        assertJsonHeaders(r);
        assert.strictEqual(r.json.ok, false);
        assert.match(r.json.msg, /^O servidor não conseguiu enviar agora\./);
        assert.strictEqual(bad.mails().length, 0);
      } finally { await bad.stop(); }
    });
  }
});
