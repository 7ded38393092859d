'use strict';
// Settings the site shares with the host, read from the host's configuration file so that each
// is written in one place. Site scripts carry placeholders ("@ALV_PUBLIC_ORIGIN@") that the
// build, and the development server for www/ as it is, replace with the values.
const fs = require('fs');
const path = require('path');

const CONF = path.resolve(__dirname, '..', '..', 'app', 'desktop', 'alvorim.conf.json');

// The support page's and contact endpoint's settings (section "site"). They land inside quoted
// strings of scripts and of contato.php, so quotes, backslashes, angle brackets and control
// characters are refused here rather than escaped there.
const PLAIN = /^[^'"\\<>\x00-\x1f\x7f]*$/;
const MAILBOX = /^[^\s@,]+@[^\s@,]+\.[a-z]{2,}$/i;
const APP_ORIGIN = /^[a-z][a-z0-9+.-]*:\/\/[a-z0-9.-]+(:\d+)?$/i;

function siteSettings(site = {}) {
  const pix = site.pix || {}, contato = site.contato || {};
  const out = {
    PIX_CHAVE: String(pix.chave ?? ''), PIX_NOME: String(pix.nome ?? 'ALVORIM'),
    PIX_CIDADE: String(pix.cidade ?? 'BRASILIA'), PIX_ID: String(pix.id ?? 'REDENCAO'),
    CONTATO_EMAIL: String(contato.email ?? ''), CONTATO_REMETENTE: String(contato.remetente ?? ''),
    APP_ORIGINS: (site.appOrigins || []).map(String).join(','),
  };
  for (const [k, v] of Object.entries(out)) {
    if (!PLAIN.test(v)) throw new Error(`site: ${k} com caractere não permitido (aspas, barra invertida, < > ou controle)`);
  }
  for (const k of ['CONTATO_EMAIL', 'CONTATO_REMETENTE']) {
    if (!MAILBOX.test(out[k])) throw new Error(`site: ${k} não é um endereço de e-mail: "${out[k]}"`);
  }
  for (const o of site.appOrigins || []) {
    if (!APP_ORIGIN.test(o)) throw new Error(`site: origem do aplicativo inválida: "${o}"`);
  }
  return out;
}

function settings(conf = JSON.parse(fs.readFileSync(CONF, 'utf8'))) {
  if (!/^https:\/\/[a-z0-9.-]+$/i.test(conf.publicOrigin || '')) {
    throw new Error(`publicOrigin inválida em ${CONF}: ${conf.publicOrigin}`);
  }
  return { PUBLIC_ORIGIN: conf.publicOrigin, ...siteSettings(conf.site) };
}

// Replaces every known placeholder in a script's text; an unknown one is an error.
function fill(text, values = settings()) {
  return text.replace(/@ALV_([A-Z_]+)@/g, (m, name) => {
    if (!(name in values)) throw new Error(`marcador desconhecido ${m}`);
    return values[name];
  });
}

module.exports = { settings, fill, CONF };
