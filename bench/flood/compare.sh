#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Floods the real Orvex program and HexChat in turn, each in a real window on
# one Xvfb, and compares what a line costs them. The in-process benchmark
# (orvex_flood_bench) runs offscreen, where nothing reaches an X server, so it
# cannot say what drawing costs the display; this one counts the X server too.
#
#   bench/flood/compare.sh [N [R [BUILD [CLIENTS]]]]
#       N lines (20000), R rounds (3), BUILD the build tree (build), CLIENTS
#       the clients to run ("orvex hexchat"; "orvex" alone needs no hexchat)
#
# Per client and round it prints lines/s (N over pong - start, both stamped
# by the flood server), the CPU seconds of the client and of Xvfb between the
# flood's start and its pong, their sum per line, and the client's VmHWM; then
# the medians of the R rounds. Needs Xvfb, xwininfo and, to run it, hexchat
# (scripts/setup.sh --bench).
set -eu

lines=${1:-20000}
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${3:-$root/build}
clients=${4:-orvex hexchat}
orvex=$build/shell/orvex
server=$here/flood_server.py
ticks=$(getconf CLK_TCK)

for name in $clients; do
  case $name in orvex|hexchat) ;; *) echo "compare: no client $name (orvex, hexchat)" >&2; exit 1 ;; esac
done
tools="Xvfb xwininfo python3"
case " $clients " in *" hexchat "*) tools="$tools hexchat" ;; esac
for tool in $tools; do
  command -v "$tool" >/dev/null || { echo "compare: $tool is missing (scripts/setup.sh --bench)" >&2; exit 1; }
done
[ -x "$orvex" ] || { echo "compare: $orvex is not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# utime + stime of a process in clock ticks (fields 14 and 15 of its stat;
# the name in parentheses may hold spaces, so count from after it).
cpu_ticks() {
  local stat fields
  stat=$(cat "/proc/$1/stat")
  read -ra fields <<<"${stat##*) }"
  echo $(( fields[11] + fields[12] ))
}

hwm_kib() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# -displayfd lets Xvfb pick a display no other X server holds.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "compare: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
# No session bus of this machine's: a running HexChat there would take the URL
# over instead of this one starting.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

# HexChat run by root stops at a modal warning before it connects, so as root
# both clients run as nobody (the same user for both, to be fair).
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 "$work"
fi

# A fresh home for one client run: nothing of a previous run or of the user's
# own profile is read.
fresh_profile() {
  local dir=$1
  mkdir -p "$dir/config" "$dir/data" "$dir/cache" "$dir/runtime"
  chmod 700 "$dir/runtime"
  [ "${#as_user[@]}" -eq 0 ] || chown -R nobody:nogroup "$dir"
}

start_orvex() {
  local dir=$1 port=$2
  fresh_profile "$dir"
  HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
    XDG_RUNTIME_DIR=$dir/runtime ORVEX_PLATFORM=Desktop QT_QPA_PLATFORM=xcb \
    "${as_user[@]}" "$orvex" "irc://flooder@127.0.0.1:$port" >"$dir/client.log" 2>&1 &
  client=$!
}

# gui_slist_skip: straight to the URL's server, no network list; the join
# dialog would otherwise open over the channel after the welcome. The window
# gets the size Orvex's first window has, so both draw the same area.
start_hexchat() {
  local dir=$1 port=$2
  mkdir -p "$dir/hexchat"
  cat >"$dir/hexchat/hexchat.conf" <<EOF
irc_nick1 = flooder
irc_nick2 = flooder2
irc_nick3 = flooder3
irc_user_name = flooder
gui_slist_skip = 1
gui_join_dialog = 0
irc_logging = 0
gui_win_width = 1000
gui_win_height = 700
EOF
  fresh_profile "$dir"
  HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_CACHE_HOME=$dir/cache \
    XDG_RUNTIME_DIR=$dir/runtime \
    "${as_user[@]}" hexchat --no-plugins --cfgdir="$dir/hexchat" --url="irc://127.0.0.1:$port/" >"$dir/client.log" 2>&1 &
  client=$!
}

# The flood counts only with #flood the shown tab; both put the shown tab's
# name into the window title. The window must also be mapped, or nothing of
# the flood is drawn. Its title and size go to NAME.window for the summary.
check_shown_tab() {
  local name=$1 line id
  line=$(xwininfo -root -tree | grep -m 1 '"[^"]*#flood[^"]*"' | sed 's/^ *//' || true)
  id=${line%% *}
  if [ -z "$line" ] || ! xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
    echo "compare: $name: no mapped window titled with #flood; its windows:" >&2
    xwininfo -root -tree | grep '"' >&2
    return 1
  fi
  echo "$line" >"$work/$name.window"
}

# One round of one client: prints "lines/s client-cpu xvfb-cpu us-per-line hwm-MiB".
run_once() {
  local name=$1 dir=$work/$1.$2 event ns port="" start="" pong="" c0 x0 c1 x1
  client="" flood=""
  mkdir -p "$dir"
  mkfifo "$dir/events"
  python3 "$server" "$lines" >"$dir/events" &
  flood=$!
  # Each round runs in a subshell of its own; whatever way it ends, its
  # client and server end with it.
  trap 'kill "$client" "$flood" 2>/dev/null || true' EXIT
  exec 8<"$dir/events"
  read -r event port <&8
  [ "$event" = port ] || { echo "compare: server said $event $port" >&2; return 1; }
  "start_$name" "$dir" "$port"
  while read -r event ns _ <&8; do
    case $event in
      start) c0=$(cpu_ticks "$client"); x0=$(cpu_ticks "$xvfb"); start=$ns ;;
      pong) c1=$(cpu_ticks "$client"); x1=$(cpu_ticks "$xvfb"); pong=$ns; break ;;
      error|closed) echo "compare: $name: server: $event $ns" >&2; break ;;
    esac
  done
  [ -n "$pong" ] || { echo "compare: $name: no pong; its log:" >&2; cat "$dir/client.log" >&2; return 1; }
  check_shown_tab "$name"
  local hwm
  hwm=$(hwm_kib "$client")
  kill "$client" "$flood" 2>/dev/null || true
  wait "$client" "$flood" 2>/dev/null || true
  exec 8<&-
  awk -v n="$lines" -v s="$start" -v p="$pong" -v c="$((c1 - c0))" -v x="$((x1 - x0))" \
      -v t="$ticks" -v h="$hwm" 'BEGIN {
    printf "%.0f %.2f %.2f %.2f %.1f\n", n / ((p - s) / 1e9), c / t, x / t, (c + x) / t / n * 1e6, h / 1024 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "N=$lines rounds=$rounds display=$DISPLAY $(uptime | sed 's/.*load/load/')"
printf '%-8s %5s %10s %10s %9s %12s %9s\n' client round lines/s client-cpu xvfb-cpu us/line VmHWM-MiB
for name in $clients; do
  : >"$work/$name.results"
  for round in $(seq "$rounds"); do
    result=$(run_once "$name" "$round")
    echo "$result" >>"$work/$name.results"
    read -ra r <<<"$result"
    printf '%-8s %5s %10s %9ss %8ss %12s %9s\n' "$name" "$round" "${r[@]}"
  done
done
echo "medians:"
for name in $clients; do
  m=()
  for column in 1 2 3 4 5; do
    m+=("$(awk -v c="$column" '{ print $c }' "$work/$name.results" | median)")
  done
  printf '%-8s %5s %10s %9ss %8ss %12s %9s\n' "$name" - "${m[@]}"
done
for name in $clients; do
  echo "$name's window at the last pong: $(cat "$work/$name.window")"
done
