#!/usr/bin/env bash
# Builds the Debian package of the application from a release build:
#   bash scripts/package.sh --pubkey release.pub [--build DIR]
# release.pub is the minisign public-key file whose secret key signs the releases; the package
# refuses to build without it. Prints the path of the .deb on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
pub="" build=build-pkg
while (($#)); do
  case $1 in
    --pubkey) pub=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "package: opção desconhecida $1" >&2; exit 2 ;;
  esac
done
[[ -n $pub && -r $pub ]] || { echo "package: informe a chave pública de lançamento com --pubkey ARQUIVO" >&2; exit 2; }
bash scripts/deps.sh --package >&2
node tools/build-site.js >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DALVORIM_RELEASE=ON -DALVORIM_TESTS=OFF \
  -DALVORIM_BENCH=OFF -DALVORIM_RELEASE_PUBKEY="$(base64 -w0 "$pub")" >&2
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >&2)
ls "$PWD/$build"/*.deb
