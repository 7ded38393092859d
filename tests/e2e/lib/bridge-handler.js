'use strict';
// A desktop default handler of the test's own for http, https, mailto and tel addresses: a
// .desktop file in XDG_DATA_HOME/applications whose Exec script appends each address it receives
// to a file, chosen in XDG_CONFIG_HOME/mimeapps.list. launchHost points XDG_* at `home`.
const fs = require('fs');
const path = require('path');

function installRecordingHandler(home) {
  const apps = path.join(home, 'applications');
  const config = path.join(home, 'config');
  fs.mkdirSync(apps, { recursive: true });
  fs.mkdirSync(config, { recursive: true });
  const log = path.join(home, 'opened.txt');
  const envLog = path.join(home, 'opened-env.txt');
  const script = path.join(home, 'record-opened.sh');
  // Also the drawing switches the host may set for itself, as the opened program received them
  // (written before the address, which tests wait for).
  fs.writeFileSync(script, '#!/bin/sh\n' +
    `printf 'GDK_GL=%s WEBKIT_SKIA_ENABLE_CPU_RENDERING=%s\\n' "\${GDK_GL-}" "\${WEBKIT_SKIA_ENABLE_CPU_RENDERING-}" >> '${envLog}'\n` +
    `printf '%s\\n' "$1" >> '${log}'\n`, { mode: 0o755 });
  fs.writeFileSync(path.join(apps, 'alv-test-opener.desktop'), [
    '[Desktop Entry]', 'Type=Application', 'Name=Alvorim test opener', `Exec=${script} %u`,
    'MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;x-scheme-handler/tel;',
    'NoDisplay=true', '',
  ].join('\n'));
  const schemes = ['http', 'https', 'mailto', 'tel', 'file', 'javascript', 'data'];
  fs.writeFileSync(path.join(config, 'mimeapps.list'), '[Default Applications]\n' +
    schemes.map((s) => `x-scheme-handler/${s}=alv-test-opener.desktop\n`).join('') +
    'text/html=alv-test-opener.desktop\ntext/plain=alv-test-opener.desktop\n');
  return {
    files: [apps, script, log, envLog],  // what the handler keeps in `home`
    opened() { try { return fs.readFileSync(log, 'utf8').split('\n').filter(Boolean); } catch { return []; } },
    // One line for each address opened, as above.
    openedEnv() { try { return fs.readFileSync(envLog, 'utf8').split('\n').filter(Boolean); } catch { return []; } },
  };
}

module.exports = { installRecordingHandler };
