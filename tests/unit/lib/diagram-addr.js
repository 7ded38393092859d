'use strict';
// Resolves diagram addresses "<flow>/<node>" (the `go` fields of other views) against the
// diagram's own data: the flow must exist in FLOWS, show that node, and the content base must
// hold the node's record.
const { load } = require('./load.js');

const ctx = load(['js/base.js', 'js/flows.js'], { innerWidth: 1280 });
const flows = new Map(ctx.FLOWS.map((f) => [f.id, new Set(f.nodes.map((n) => n.id.split('#')[0]))]));
const baseIds = new Set();
(function walk(v, seen) {
  if (!v || typeof v !== 'object' || seen.has(v)) return;
  seen.add(v);
  if (typeof v.id === 'string') baseIds.add(v.id);
  for (const k of Object.keys(v)) walk(v[k], seen);
})(ctx.HR_DATA, new Set());

// Returns null when the address resolves, else what is wrong with it.
function problem(go) {
  const m = /^([^/]+)\/([^/]+)$/.exec(String(go));
  if (!m) return `endereço malformado: ${go}`;
  const nodes = flows.get(m[1]);
  if (!nodes) return `fluxo inexistente: ${m[1]}`;
  if (!nodes.has(m[2])) return `o fluxo ${m[1]} não mostra ${m[2]}`;
  if (!baseIds.has(m[2])) return `${m[2]} não está na base de conteúdo`;
  return null;
}

module.exports = { problem };
