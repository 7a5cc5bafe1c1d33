#!/usr/bin/env bash
# The tempo finder on a five-minute song in a fresh process, as BPM 찾기 and
# `stepwright-cli analyze` meet it: wall time, CPU time and peak memory of
# three runs (the first one cold). Goal: under 1 s and 64 MB.
# Usage: bench/analyze_song.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/tests/songs/make_songs.py" "$work/set" --only mix_pop_128,mix_trance_142,mix_eurobeat_155 >/dev/null
# The three songs over and over, cut at five minutes, as one Ogg file.
songs=()
for _ in 1 2 3 4; do songs+=("$work/set/mix_pop_128.ogg" "$work/set/mix_trance_142.ogg" "$work/set/mix_eurobeat_155.ogg"); done
sox "${songs[@]}" "$work/song.ogg" trim 0 300
sync
echo "song: $(soxi -D "$work/song.ogg") s, $(soxi -r "$work/song.ogg") Hz, $(soxi -c "$work/song.ogg") channels"
for run in 1 2 3; do
    /usr/bin/time -f "run $run: %e s wall, %U s user, %S s system, %M KB peak" \
        "$build/src/cli/stepwright-cli" analyze "$work/song.ogg" >"$work/answer.txt"
done
head -1 "$work/answer.txt"
