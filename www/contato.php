<?php
// Contact endpoint of the public site: the form "Fale com a gente" of colaboradores.html
// posts here (from the site itself, or from the desktop application, whose pages live on a
// private origin). Filters robots, limits the rate per client address, validates the fields
// and hands one plain-text e-mail to the server's mail service. Answers JSON {ok, msg}.
//
// The settings below are filled in by the site build (tools/build-steps/06-contato.js) from
// the "site" section of app/desktop/alvorim.conf.json.
declare(strict_types=1);

// A warning printed into the answer would break its JSON.
ini_set('display_errors', '0');

const DESTINO = '@ALV_CONTATO_EMAIL@';
const REMETENTE = '@ALV_CONTATO_REMETENTE@';
const ORIGENS_APP = '@ALV_APP_ORIGINS@';

const JANELA_S = 600;     // rate-limit window
const LIMITE = 5;         // accepted messages per address in the window
const ROBO_MS = 3000;     // a form sent sooner than this after it was ready is a robot's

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

// ---- 3. Robots: the trap field filled, or the form sent too soon; they see a success ----
$agora = time();
$t = (int) campo('t');
if (campo('site') !== '' || ($t > 0 && (int) floor(microtime(true) * 1000) - $t < ROBO_MS)) {
    responde(200, true, 'ok');
}

// ---- 4. Rate: the times kept for this address, read under an exclusive lock that is held
// until the new time is written (step 9), so that simultaneous requests are counted one after
// the other. Without a writable store there is no limit to keep: nothing is sent. ----
$ip = (string) ($_SERVER['REMOTE_ADDR'] ?? '');
$arquivo = rtrim(sys_get_temp_dir(), '/\\') . DIRECTORY_SEPARATOR . 'alv-contato-' . substr(hash('sha256', $ip . __FILE__), 0, 24);
$trava = @fopen($arquivo, 'c+');
if ($trava === false || !flock($trava, LOCK_EX)) falha();
$tempos = [];
foreach (explode(',', (string) stream_get_contents($trava)) as $x) {
    if (preg_match('/^\d+$/', trim($x)) && (int) $x > $agora - JANELA_S) $tempos[] = (int) $x;
}
if (count($tempos) >= LIMITE) {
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
$tempos[] = $agora;
if (!ftruncate($trava, 0) || !rewind($trava) || fwrite($trava, implode(',', $tempos)) === false || !fflush($trava)) {
    // The message is out: saying otherwise would only make the reader send it again.
    error_log('contato.php: não foi possível gravar ' . $arquivo);
}
flock($trava, LOCK_UN);
fclose($trava);
responde(200, true, 'ok');
