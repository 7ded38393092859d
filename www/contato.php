<?php
// Contact endpoint of the public site: the form "Fale com a gente" of colaboradores.html
// posts here (from the site itself, or from the desktop application, whose pages live on a
// private origin). Accepts posts only from those pages, filters robots, limits the rate per
// client network and for the whole site, validates the fields and hands one plain-text e-mail
// to the server's mail service. Answers JSON {ok, msg}.
//
// The settings below are filled in by the site build (tools/build-steps/06-contato.js) from
// the "site" section of app/desktop/alvorim.conf.json.
declare(strict_types=1);

// A warning printed into the answer would break its JSON.
ini_set('display_errors', '0');

const DESTINO = '@ALV_CONTATO_EMAIL@';
const REMETENTE = '@ALV_CONTATO_REMETENTE@';
const ORIGENS_APP = '@ALV_APP_ORIGINS@';
const ORIGEM_SITE = '@ALV_PUBLIC_ORIGIN@';

const JANELA_S = 600;     // rate-limit window
const LIMITE = 5;         // accepted messages per client network in the window
const LIMITE_GERAL = 40;  // accepted messages from everyone in the window
const ROBO_MS = 3000;     // a form sent sooner than this after it was ready is a robot's
// The rate-limit state: one file of this site's own, beside this script, never in the shared
// temporary folder (where any other user could read it, or plant times). Apache refuses every
// ".ht*" name to the web; the site's .htaccess says so again.
const ESTADO = __DIR__ . DIRECTORY_SEPARATOR . '.ht-contato-estado';

const ASSUNTOS = [
    'sugestao' => 'Sugestão', 'correcao' => 'Correção', 'contato' => 'Contato',
    'colaborar' => 'Quero colaborar', 'apoiador' => 'Apoiador', 'outro' => 'Outro',
];
const PAGINAS = [
    'geral' => 'O site em geral', 'diagrama' => 'A História da Redenção',
    'genealogia' => 'Genealogia de Adão a Jesus', 'profecias' => 'Daniel e Apocalipse',
    'imperios' => 'A sequência dos impérios', 'santuario' => 'O santuário',
];
const LIMITES = ['t' => 20, 'site' => 200, 'tipo' => 20, 'pagina' => 20, 'nome' => 120, 'email' => 160, 'mensagem' => 4000];

function responde(int $status, bool $ok, string $msg): void
{
    http_response_code($status);
    echo json_encode(['ok' => $ok, 'msg' => $msg], JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    exit;
}

function falha(): void
{
    responde(500, false, 'O servidor não conseguiu enviar agora. Tente mais tarde ou escreva para ' . DESTINO . '.');
}

// Keeps only well-formed UTF-8 sequences (a stray byte is dropped), so that the cut below and
// the encoded words of the mail never split or carry a broken character.
function utf8(string $s): string
{
    if (preg_match('//u', $s)) return $s;
    return preg_replace('/\G(?:((?:[\x00-\x7F]|[\xC2-\xDF][\x80-\xBF]|\xE0[\xA0-\xBF][\x80-\xBF]|[\xE1-\xEC\xEE\xEF][\x80-\xBF]{2}'
        . '|\xED[\x80-\x9F][\x80-\xBF]|\xF0[\x90-\xBF][\x80-\xBF]{2}|[\xF1-\xF3][\x80-\xBF]{3}|\xF4[\x80-\x8F][\x80-\xBF]{2})+)|.)/s', '$1', $s);
}

// A posted field: only a single string counts; trimmed and cut to its limit in characters.
function campo(string $nome): string
{
    $v = $_POST[$nome] ?? '';
    if (!is_string($v)) return '';
    $v = trim(utf8($v));
    return preg_match('/^.{0,' . LIMITES[$nome] . '}/su', $v, $m) ? $m[0] : '';
}

// Name and address are single-line: runs of CR, LF and tab become one space.
function linha(string $v): string
{
    return trim(preg_replace('/[\r\n\t]+/', ' ', $v));
}

// RFC 2047 encoded words (UTF-8, Base64), at most 75 characters each, folded onto
// continuation lines when the text needs more than one. Nothing of the text can end the
// header line: it travels as Base64.
function palavra(string $texto): string
{
    $partes = [];
    $atual = '';
    foreach (preg_split('//u', $texto, -1, PREG_SPLIT_NO_EMPTY) as $c) {
        if (strlen($atual) + strlen($c) > 45) {
            $partes[] = $atual;
            $atual = '';
        }
        $atual .= $c;
    }
    $partes[] = $atual;
    return implode("\r\n ", array_map(fn ($p) => '=?UTF-8?B?' . base64_encode($p) . '?=', $partes));
}

// The client's network, as the rate limit counts it: an IPv4 address (also when it arrives
// written as an IPv4-mapped IPv6 address), or the /64 prefix of an IPv6 address, which one
// subscriber usually holds whole. Hashed with this script's path: the state keeps no address.
function rede(string $ip): string
{
    $b = @inet_pton($ip);
    if ($b !== false && strlen($b) === 16 && substr($b, 0, 12) === str_repeat("\0", 10) . "\xff\xff") $b = substr($b, 12);
    $chave = $b === false ? 'x:' . $ip : (strlen($b) === 4 ? 'v4:' . inet_ntop($b) : 'v6:' . bin2hex(substr($b, 0, 8)));
    return substr(hash('sha256', $chave . __FILE__), 0, 24);
}

// Where the post comes from: the public site's pages, the desktop application's, or (for a
// browser that names no origin the endpoint knows) a page of this same server.
function origem_aceita(string $origem): bool
{
    if ($origem !== '' && (in_array($origem, explode(',', ORIGENS_APP), true) || $origem === ORIGEM_SITE)) return true;
    return ($_SERVER['HTTP_SEC_FETCH_SITE'] ?? '') === 'same-origin';
}

// The kept times: those inside the window and not ahead of now (a time from the future would
// hold a limit for ever), per network and for everyone; networks with no time left drop out.
function le_estado(string $texto, int $agora): array
{
    $vivos = fn ($l) => is_array($l) ? array_values(array_filter($l, fn ($x) => is_int($x) && $x > $agora - JANELA_S && $x <= $agora)) : [];
    $e = json_decode($texto, true);
    $redes = [];
    foreach ((is_array($e) && is_array($e['redes'] ?? null)) ? $e['redes'] : [] as $k => $l) {
        if (is_string($k) && preg_match('/^[0-9a-f]{24}$/', $k) && ($v = $vivos($l))) $redes[$k] = $v;
    }
    return ['redes' => $redes, 'todos' => $vivos(is_array($e) ? ($e['todos'] ?? []) : [])];
}

// ---- 1. Fixed headers, and the cross-origin ones for the desktop application ----
header_remove('X-Powered-By');
header('Content-Type: application/json; charset=utf-8');
header('X-Content-Type-Options: nosniff');
header('Cache-Control: no-store');
$origem = $_SERVER['HTTP_ORIGIN'] ?? '';
if ($origem !== '' && in_array($origem, explode(',', ORIGENS_APP), true)) {
    header('Access-Control-Allow-Origin: ' . $origem);
    header('Vary: Origin');
}

// ---- 2. Method ----
if (($_SERVER['REQUEST_METHOD'] ?? '') !== 'POST') {
    header('Allow: POST');
    responde(405, false, 'Use o formulário da página Apoie o projeto.');
}

// ---- 2b. Origin: only the site's and the application's pages post here ----
if (!origem_aceita($origem)) {
    responde(403, false, 'Use o formulário da página Apoie o projeto.');
}

// ---- 3. Robots. The trap field filled: a robot, which sees a success. The form's `t` is the
// time it was on the reader's page, in milliseconds, measured by the page's own clock (never
// compared with the server's); a form without it is not the site's. A real reader who sends
// too soon is told so, and the page keeps the message. ----
$agora = time();
if (campo('site') !== '') {
    responde(200, true, 'ok');
}
$t = campo('t');
if (!preg_match('/^\d{1,15}$/', $t)) {
    responde(422, false, 'Use o formulário da página Apoie o projeto.');
}
if ((int) $t < ROBO_MS) {
    responde(422, false, 'Espere alguns segundos e envie de novo.');
}

// ---- 4. Rate: the kept times, read under an exclusive lock that is held until the new time is
// written (step 9), so that simultaneous requests are counted one after the other. Without a
// writable state there is no limit to keep: nothing is sent. ----
$rede = rede((string) ($_SERVER['REMOTE_ADDR'] ?? ''));
$mascara = umask(0077);
$trava = @fopen(ESTADO, 'c+');
umask($mascara);
if ($trava === false || !flock($trava, LOCK_EX)) falha();
// The clock after the wait: a time another request wrote meanwhile is not in this one's future
// (which would drop it, and let one message too many through).
$agora = time();
$estado = le_estado((string) stream_get_contents($trava), $agora);
if (count($estado['redes'][$rede] ?? []) >= LIMITE || count($estado['todos']) >= LIMITE_GERAL) {
    responde(429, false, 'Muitas mensagens seguidas. Tente de novo em alguns minutos.');
}

// ---- 5. Subject and page through their tables ----
$assunto = ASSUNTOS[campo('tipo')] ?? 'Outro';
$pagina = PAGINAS[campo('pagina')] ?? 'O site em geral';

// ---- 6. Validation ----
$nome = linha(campo('nome'));
$email = linha(campo('email'));
$mensagem = str_replace(["\r\n", "\r"], "\n", campo('mensagem'));
if (!preg_match('/^.{10}/su', $mensagem)) {
    responde(422, false, 'Escreva a mensagem (pelo menos algumas palavras).');
}
if ($email !== '' && filter_var($email, FILTER_VALIDATE_EMAIL) === false) {
    responde(422, false, 'Confira o e-mail: ele parece incompleto.');
}

// ---- 7. The mail ----
$titulo = palavra('[Alvorim] ' . $assunto . ' — ' . $pagina);
$corpo = 'Tipo: ' . $assunto . "\n"
    . 'Parte do site: ' . $pagina . "\n"
    . 'Nome: ' . ($nome !== '' ? $nome : '(não informado)') . "\n"
    . 'E-mail: ' . ($email !== '' ? $email : '(não informado)') . "\n"
    . 'Enviado em: ' . date('d/m/Y H:i', $agora) . "\n"
    . "\n"
    . $mensagem . "\n";
$cabecalhos = [
    'From: ' . palavra('Site Alvorim') . ' <' . REMETENTE . '>',
    'MIME-Version: 1.0',
    'Content-Type: text/plain; charset=UTF-8',
    'Content-Transfer-Encoding: 8bit',
];
if ($email !== '') {
    $cabecalhos[] = 'Reply-To: ' . ($nome !== '' ? palavra($nome) . ' ' : '') . '<' . $email . '>';
}
$cabecalhos = implode("\r\n", $cabecalhos);

// ---- 8. Hand it over; once more without the envelope sender if refused ----
if (!mail(DESTINO, $titulo, $corpo, $cabecalhos, '-f' . REMETENTE) && !mail(DESTINO, $titulo, $corpo, $cabecalhos)) {
    falha();
}

// ---- 9. Keep the time (older entries drop out), release the lock, answer ----
$estado['redes'][$rede][] = $agora;
$estado['todos'][] = $agora;
$texto = json_encode($estado, JSON_UNESCAPED_SLASHES);
if (!ftruncate($trava, 0) || !rewind($trava) || fwrite($trava, $texto) === false || !fflush($trava)) {
    // The message is out: saying otherwise would only make the reader send it again.
    error_log('contato.php: não foi possível gravar ' . ESTADO);
}
flock($trava, LOCK_UN);
fclose($trava);
responde(200, true, 'ok');
