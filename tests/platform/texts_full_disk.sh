#!/bin/sh
# STEXTE on a full disk of its own while the run directory has room: writing
# a text must say "PAS ASSEZ DE PLACE SUR LE DISQUE" instead of taking a
# line it cannot keep. The full disk is a small tmpfs in a private mount
# namespace (unshare), so nothing on the machine is touched; without one the
# test is skipped (77).
set -eu
bin="$1"
data="$2"
if ! unshare -r -m true 2>/dev/null; then
  echo "no private mount namespace here: skipped"
  exit 77
fi
dir="$(mktemp -d "${TMPDIR:-/tmp}/lexitut-full-disk-XXXXXX")"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
mkdir texts
printf 'x3<Enter>2<Enter>\nessai<Enter>o<Enter>\n<Esc><Esc><Esc>\n' >keys
code=0
unshare -r -m sh -c '
  mount -t tmpfs -o size=16k lexitut-full texts
  mkdir texts/STEXTE
  dd if=/dev/zero of=texts/filler bs=1024 2>/dev/null || true
  LEXITUT_KEYS=keys LEXITUT_TRACE=trace.jsonl LEXITUT_DATA="$1" exec "$2" --texts texts
' sh "$data" "$bin" 2>err.txt || code=$?
fail() { echo "texts on a full disk: $1"; cat err.txt; exit 1; }
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q '"text":"PAS ASSEZ DE PLACE SUR LE DISQUE"' trace.jsonl || fail "no full-disk message"
if grep -q '"op":"create"' trace.jsonl; then fail "a text file was created"; fi
echo "texts on a full disk: refused as it should be"
