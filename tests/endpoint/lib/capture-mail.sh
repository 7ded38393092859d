#!/bin/sh
# Stands in for sendmail in the endpoint tests: PHP's mail() runs it as
#   capture-mail.sh DIR [-fSENDER]
# with the message on standard input. Each message lands in DIR as mail-*.eml with its
# arguments in the matching .args file. A file "refuse" in DIR refuses every message, and
# "refuse-f" refuses those handed over with an envelope sender (both exit 1, as a failing
# mail service does). A file "slow" makes each delivery take a moment, to widen races.
dir=$1; shift
[ -e "$dir/slow" ] && sleep 0.2
if [ -e "$dir/refuse" ]; then cat >/dev/null; exit 1; fi
for a in "$@"; do
  case $a in -f*) if [ -e "$dir/refuse-f" ]; then cat >/dev/null; exit 1; fi ;; esac
done
f=$(mktemp "$dir/mail-XXXXXXXX") || exit 1
cat >"$f.part" && printf '%s\n' "$@" >"$f.args" && mv "$f.part" "$f.eml" && rm -f "$f"
