'use strict';
// Memory of a program and its WebKit processes, for the benchmarks: the summed PSS
// (proportional set size, so shared libraries count once) of a process and all its
// descendants, read from /proc/<pid>/smaps_rollup.
const fs = require('fs');

// Parent pid -> child pids, from /proc/<pid>/stat.
function children() {
  const kids = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!kids.has(ppid)) kids.set(ppid, []);
      kids.get(ppid).push(Number(d));
    } catch { /* gone */ }
  }
  return kids;
}

function tree(pid, kids = children()) {
  return [pid, ...(kids.get(pid) || []).flatMap((c) => tree(c, kids))];
}

function pssKb(pid) {
  try {
    const m = /^Pss:\s+(\d+) kB/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
    return m ? Number(m[1]) : 0;
  } catch { return 0; }
}

function comm(pid) {
  try { return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim(); } catch { return '?'; }
}

// The programs a WebKitWebDriver process started (the host or the bare program) with all their
// descendants: { pids, mb, detail } where detail names each process with its MB.
function driverPrograms(driverPid) {
  const kids = children();
  const pids = (kids.get(driverPid) || []).flatMap((p) => tree(p, kids));
  const kb = pids.map(pssKb);
  return {
    pids,
    mb: kb.reduce((s, k) => s + k, 0) / 1024,
    detail: pids.map((p, i) => `${comm(p)}=${(kb[i] / 1024).toFixed(1)}`).join(' '),
  };
}

const median = (a) => { const s = [...a].sort((p, q) => p - q); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };

module.exports = { driverPrograms, median };
