#!/bin/sh
# F2 and F3 from a real keyboard, in the window under Xvfb (keys typed with
# xdotool): F3 turns automatic speech on, the title says so and the settings
# file keeps it; the animals consultation's sentence is then said as it
# appears and F2 says it again; a new start finds the switch still on, and
# only Ctrl+Pause (not Pause) breaks.
#   window_keys.sh LEXITUT DATA        (77: skipped, no Xvfb or xdotool)
set -eu
bin="$1"
data="$2"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "no xvfb-run or xdotool"
  exit 77
fi
if [ -z "${LEXITUT_UNDER_XVFB:-}" ]; then
  exec env LEXITUT_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

dir="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME="$dir/config" LEXITUT_DATA="$data" LEXITUT_TRACE="$dir/trace.jsonl"
export SDL_AUDIODRIVER=dummy
# Under the sanitizers, what libdbus keeps for SDL is no leak of ours
# (lsan.supp); the full unwinder names the library in every such stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
unset LEXITUT_KEYS LEXITUT_VIDEO LEXITUT_SHOTS SDL_VIDEODRIVER
cd "$dir"

fail() {
  echo "FAIL: $*"
  echo "--- stderr"; cat "$dir/err" 2>/dev/null || true
  exit 1
}
# Waits until FILE has at least N lines containing TEXT.
wait_for() {
  text="$1" file="$2" n="${3:-1}" i=0
  until [ "$(grep -c -F -- "$text" "$file" 2>/dev/null || true)" -ge "$n" ]; do
    i=$((i + 1))
    [ "$i" -le 400 ] || fail "no $text in $file"
    sleep 0.05
  done
}
title() { xdotool getwindowfocus getwindowname; }
start() {
  : >"$dir/trace.jsonl"
  "$bin" 2>"$dir/err" &
  pid=$!
  wait_for '"ev":"wait"' "$dir/trace.jsonl"
  xdotool search --sync --classname lexitut windowfocus --sync >/dev/null
}
stop() {
  kill "$pid"
  wait "$pid" || fail "exit code $?"
  pid=""
}

start
case "$(title)" in *"écoute automatique"*) fail "title $(title) before F3" ;; esac
xdotool key F3
wait_for "autospeech=on" "$dir/config/lexitut/settings"
case "$(title)" in *"écoute automatique (F3)"*) ;; *) fail "title $(title) after F3" ;; esac
xdotool key x
wait_for '"text":"1 DICTIONNAIRE"' "$dir/trace.jsonl"
xdotool key Return
wait_for '"text":"3 LES ANIMAUX"' "$dir/trace.jsonl"
xdotool key 3 Return
wait_for '"text":"ANIMAUX"' "$dir/trace.jsonl" 2
xdotool key 1 Return
wait_for '{"ev":"speak","text":"This animal is a dog."}' "$dir/trace.jsonl"
xdotool key F2
wait_for '{"ev":"speak","text":"This animal is a dog."}' "$dir/trace.jsonl" 2
grep -q '"ev":"key","code":0' "$dir/trace.jsonl" && fail "F2 or F3 reached the program"
stop

start
case "$(title)" in *"écoute automatique (F3)"*) ;; *) fail "title $(title) after a new start" ;; esac
# Pause alone is no Ctrl-Break: the menu takes the next key; Ctrl+Pause ends
# the course with 255.
xdotool key x
wait_for '"text":"1 DICTIONNAIRE"' "$dir/trace.jsonl"
xdotool key Pause 2
wait_for '"ev":"key","code":50' "$dir/trace.jsonl"
kill -0 "$pid" 2>/dev/null || fail "Pause alone ended the course"
xdotool key ctrl+Pause
code=0
wait "$pid" || code=$?
pid=""
[ "$code" -eq 255 ] || fail "Ctrl+Pause ended with $code, not 255"
echo "ok"
