#!/bin/sh
# The configure check of the release key, with keys made by the real minisign: a public key file
# passes; nothing, a secret key file, a bare key line and other text stop it with its message.
#   release_key_check_test.sh CMAKE CHECK_SCRIPT
set -u
cmake=$1 check=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
minisign -G -W -f -p "$dir/k.pub" -s "$dir/k.key" >/dev/null 2>&1 || { echo "minisign -G falhou"; exit 1; }
b64() { base64 -w0 "$1"; }
sed -n 2p "$dir/k.pub" >"$dir/line"
printf 'untrusted comment: x\nRWQ%s\n' "$(head -c 60 /dev/zero | tr '\0' A)" >"$dir/long.pub"
fails=0
check() {  # name, value, expected output (a pattern) or "ok"
  out=$("$cmake" -DALVORIM_RELEASE=ON "-DALVORIM_RELEASE_PUBKEY=$2" -P "$check" 2>&1)
  rc=$?
  if [ "$3" = ok ]; then
    [ $rc -eq 0 ] || { echo "FALHOU ($1): $out"; fails=1; }
  else
    [ $rc -ne 0 ] && printf '%s' "$out" | grep -q "$3" || { echo "FALHOU ($1): rc=$rc $out"; fails=1; }
  fi
}
check "o arquivo .pub" "$(b64 "$dir/k.pub")" ok
check "vazio" "" "ALVORIM_RELEASE_PUBKEY está vazio"
check "a chave secreta" "$(b64 "$dir/k.key")" "não é uma chave pública do minisign"
check "só a linha da chave" "$(cat "$dir/line")" "não é uma chave pública do minisign"
check "uma linha longa demais" "$(b64 "$dir/long.pub")" "não é uma chave pública do minisign"
check "texto qualquer" "UldTa2V5" "não é uma chave pública do minisign"
check "base64 inválido" "não!" "não é uma chave pública do minisign"
exit $fails
