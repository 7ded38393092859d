#!/usr/bin/env bash
# Installs what building and testing Alvorim needs on Debian 12 (as root or through sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi

# The installers' progress goes to a log; the reader sees one line per step, and on a failure the
# log's last lines and where to find the rest.
mkdir -p build
LOG=$PWD/build/deps.log
: >"$LOG"
step() {  # step TEXT COMMAND...: runs one step, its output into the log
  local what=$1; shift
  echo "deps: $what"
  echo "== $what: $*" >>"$LOG"
  if "$@" >>"$LOG" 2>&1 </dev/null; then return 0; fi
  echo "deps: falhou: $what; últimas linhas do registro:"
  tail -n 25 "$LOG" | sed 's/^/  /'
  echo "deps: registro completo em $LOG"
  exit 1
}

# Build: compiler, CMake, GTK 3 + WebKitGTK 4.1, Brotli, curl, JSON, sodium, Node.js.
BUILD_PKGS=(build-essential cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev
  libcurl4-openssl-dev nlohmann-json3-dev libsodium-dev nodejs npm
  librsvg2-bin icnsutils icoutils)
# Tests: GoogleTest, Benchmark, clang's libFuzzer, Xvfb, WebKitWebDriver, Chromium, PHP, minisign,
# sqlite3 (reads the web view's storage database), poppler-utils (reads printed PDFs),
# apache2-bin (serves the published site with its .htaccess rules; no service is started),
# x11-utils (xprop reads the icons of the host's window), clang-format (checks the host's C++ layout).
TEST_PKGS=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb
  webkit2gtk-driver chromium php-cli minisign openssl xauth xdotool sqlite3 poppler-utils apache2-bin x11-utils
  clang-format)

# Packaging: the package's validators (dpkg-dev brings dpkg-shlibdeps for its dependencies).
PACKAGE_PKGS=(dpkg-dev desktop-file-utils appstream lintian)

want=("${BUILD_PKGS[@]}")
if [[ ${1:-} == --test ]]; then want+=("${TEST_PKGS[@]}" "${PACKAGE_PKGS[@]}"); fi
if [[ ${1:-} == --package ]]; then want+=("${PACKAGE_PKGS[@]}"); fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node.js may come from elsewhere than Debian; keep it if it is there.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=(); for p in "${missing[@]}"; do [[ $p == nodejs || $p == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi
if ((${#missing[@]})); then
  step "atualizando a lista de pacotes" $SUDO apt-get update -q
  step "instalando ${#missing[@]} pacotes do Debian (os nomes no registro)" \
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
      -o Dpkg::Progress-Fancy=0 -o Dpkg::Use-Pty=0 "${missing[@]}"
else
  echo "deps: pacotes do sistema já instalados"
fi

# npm ci wipes node_modules, so run it only when the lock file changed since the last install.
if ! cmp -s package-lock.json node_modules/.alv-installed-lock 2>/dev/null; then
  step "instalando os módulos do Node (npm ci)" npm ci --no-audit --no-fund --no-progress
  cp package-lock.json node_modules/.alv-installed-lock
else
  echo "deps: módulos do Node já instalados"
fi
