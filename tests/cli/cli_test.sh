#!/usr/bin/env bash
# stepwright-cli, command by command, on the fixture charts.
# usage: cli_test.sh PATH/TO/stepwright-cli FIXTURE_FOLDER
set -u
cli=$1
fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# expect NAME EXPECTED_STATUS EXPECTED_STDOUT -- COMMAND...
expect() {
    local name=$1 status=$2 output=$3
    shift 4
    local actual actual_status
    actual=$("$@" 2>"$work/stderr")
    actual_status=$?
    if [ "$actual_status" != "$status" ] || [ "$actual" != "$output" ]; then
        echo "FAIL: $name"
        echo "  status $actual_status (expected $status)"
        echo "  stdout: $actual"
        echo "  expected: $output"
        echo "  stderr: $(cat "$work/stderr")"
        failures=$((failures + 1))
    else
        passes=$((passes + 1))
    fi
}
# expect_stderr NAME PATTERN: the last command's stderr matches PATTERN
expect_stderr() {
    if grep -q -- "$2" "$work/stderr"; then passes=$((passes + 1)); else
        echo "FAIL: $1: stderr does not say \"$2\": $(cat "$work/stderr")"
        failures=$((failures + 1))
    fi
}

six=$fixtures/six-rows.ptn
korean=$fixtures/korean-double.ptn
invalid=$fixtures/invalid-short-row.ptn

expect "check valid and invalid" 1 "$six: ok
$invalid: invalid" -- "$cli" check "$six" "$invalid"
expect_stderr "check says why" "line 3"
expect "check missing file" 1 "$work/none.ptn: invalid" -- "$cli" check "$work/none.ptn"
expect_stderr "missing file reason" "No such file"
expect "dump a missing file" 1 "" -- "$cli" dump "$work/none.ptn"
expect_stderr "... says so, not that it is no chart" "none.ptn: No such file$"

# A chart saved as UTF-8 by a Linux editor reads as UTF-8, with a note;
# resaving writes code page 949. Bytes that are neither stay refused.
utf8=$work/utf8.ptn
printf '#TITLE:봄날 UTF-8;\n#PLAYER:SINGLE;\n#STEP:\n1000000000000\n2222222222222' >"$utf8"
expect "check a UTF-8 chart" 0 "$utf8: ok" -- "$cli" check "$utf8"
expect_stderr "check notes UTF-8" "read as UTF-8"
expect "resave a UTF-8 chart" 0 "" -- "$cli" resave "$utf8" "$work/utf8-resaved.ptn"
expect_stderr "resave notes UTF-8" "saving writes code page 949"
expect "the resaved chart is code page 949" 0 "#TITLE:봄날 UTF-8;" -- bash -c "iconv -f CP949 -t UTF-8 \"$work/utf8-resaved.ptn\" | head -n 1 | tr -d '\r'"
printf '#TITLE:\377\377;\n#STEP:\n1000000000000' >"$work/neither.ptn"
expect "bytes that are neither" 1 "$work/neither.ptn: invalid" -- "$cli" check "$work/neither.ptn"
expect_stderr "neither says why" "byte 7 is not code page 949 text (nor is it UTF-8)"

expect "times of the worked example" 0 "0
0
1100
1200
1800
2100
2200" -- "$cli" times "$six"
expect "heard times of the worked example" 0 "1000
1100
1200
1800
2100
2200" -- "$cli" times "$six" --heard
# With a start time, row 0 is heard at it and row 1 one interval later;
# the timing table keeps its two leading zeros.
started=$work/started.ptn
printf '#TITLE:start;\r\n#BPM:120;\r\n#STARTTIME:30;\r\n#TICKCOUNT:4;\r\n#PLAYER:SINGLE;\r\n#STEP:\r\n1000000000000\r\n0010000000000\r\n0000000000000\r\n0000100000000\r\n2222222222222' >"$started"
expect "heard times with a start time" 0 "300
425
550
675" -- "$cli" times "$started" --heard
expect "timing table with a start time" 0 "0
0
425
550
675" -- "$cli" times "$started"

expect "dump" 0 '{"header": {"TITLE": "봄날", "PLAYER": "DOUBLE", "BPM": "120", "STARTTIME": 0, "TICKCOUNT": 4, "INTROFILE": "", "SONGFILE": "song.ogg", "DISCFILE": "", "TITLEFILE": "", "DIFFICULTY": 7, "BPM2": "", "BPM3": "", "BUNKI": -1, "BUNKI2": -1, "STARTTIME2": -1, "STARTTIME3": -1},
"rows": ["1000000001000",
"0000000000000",
"4000000000000",
"4000000000000",
"0000000000000",
"0000000000000",
"0000010000000",
"0000000000000"],
"commands": {"0": ["|B120|"],
"7": ["#TICKCOUNT:8;"]}}' -- "$cli" dump "$korean"
expect "dump refuses an invalid chart" 1 "" -- "$cli" dump "$invalid"
expect_stderr "dump says why" "not a valid chart"

# Doubles mode from the player field: columns 176 wide; the tick command on
# row 7 comes after the last row's position is set.
expect "layout in the chart's own mode" 0 "width 192
0 0
0 4
0 8
0 12
0 16
0 20
0 24
0 28" -- "$cli" layout "$korean" --height 600
expect "layout single at speed 2" 0 "width 112
0 0
0 8
0 16
0 24
0 32
0 40" -- "$cli" layout "$six" --height 600 --speed 2 --single
expect "layout height without a measure" 1 "" -- "$cli" layout "$six" --height 64
expect_stderr "layout says why" "holds no measure"
expect "layout needs a height" 2 "" -- "$cli" layout "$six"
expect "layout refuses speed 0" 2 "" -- "$cli" layout "$six" --height 600 --speed 0

"$cli" resave "$six" "$work/six.ptn"
if cmp -s "$six" "$work/six.ptn"; then passes=$((passes + 1)); else
    echo "FAIL: resave of a canonical chart is not byte-identical"; failures=$((failures + 1)); fi
expect "resave into a missing folder" 1 "" -- "$cli" resave "$six" "$work/missing/out.ptn"
expect_stderr "resave says why" "No such file"

"$cli" rotate "$six" "$work/rotated.ptn" --player 1P --kind 0 --rows 0:1
expect "rotate left-right on rows 0 and 1" 0 '"rows": ["0000100000000",
"0001000000000",
"0010000000000",' -- bash -c "\"$cli\" dump \"$work/rotated.ptn\" | sed -n 2,4p"
expect "rotate refuses a player" 2 "" -- "$cli" rotate "$six" "$work/x.ptn" --player 3P --kind 0
expect "rotate refuses rows outside the chart" 2 "" -- "$cli" rotate "$six" "$work/x.ptn" --player 1P --kind 0 --rows 4:9

"$cli" respace "$korean" "$work/respaced.ptn" --interval 1 --rows 0:6
expect "respace keeps rows with notes, one empty row between" 0 '"rows": ["1000000001000",
"0000000000000",
"4000000000000",
"0000000000000",
"4000000000000",
"0000000000000",
"0000010000000",
"0000000000000"],' -- bash -c "\"$cli\" dump \"$work/respaced.ptn\" | sed -n 2,9p"
expect "respace refuses a chart past a million rows" 1 "" -- "$cli" respace "$six" "$work/x.ptn" --interval 4000000000
expect "respace needs an interval" 2 "" -- "$cli" respace "$six" "$work/x.ptn"

cp "$six" "$work/--odd.ptn"
expect "a file named like an option after --" 0 "--odd.ptn: ok" -- bash -c "cd \"$work\" && \"$cli\" check -- --odd.ptn"
expect "unknown command" 2 "" -- "$cli" frobnicate
expect "unknown option" 2 "" -- "$cli" times "$six" --fast
"$cli" --help | grep -q "usage: stepwright-cli" && passes=$((passes + 1)) || { echo "FAIL: --help"; failures=$((failures + 1)); }

# convert: all six directions; the times of a chart through .ssc or .ucs and
# back are the times of the original.
long=$fixtures/long-notes-commands.ptn
exchange=$fixtures/exchange
"$cli" times "$long" >"$work/long.times"
expect "convert .ptn to .ssc" 0 "" -- "$cli" convert "$long" "$work/long.ssc"
expect "convert .ssc to .ptn" 0 "" -- "$cli" convert "$work/long.ssc" "$work/from-ssc.ptn"
expect "times through .ssc" 0 "$(cat "$work/long.times")" -- "$cli" times "$work/from-ssc.ptn"
# A new tick count at the same tempo writes no tempo entry of its own.
printf '#TITLE:t;\n#BPM:120;\n#STEP:\n0010000000000\n0000000000000\n|T8|\n0000000000000\n0000000000000\n' >"$work/ticks.ptn"
expect "ptn to .ssc: one tempo entry for a tick change" 0 "" -- "$cli" convert "$work/ticks.ptn" "$work/ticks.ssc"
expect "... and the last row's" 0 "#BPMS:0=120,
0.625=120;" -- grep -A1 "^#BPMS" "$work/ticks.ssc"
expect "convert .ptn to .ucs" 0 "" -- "$cli" convert "$long" "$work/long.ucs"
expect_stderr "convert names what .ucs leaves out" "left out: TITLE, SONGFILE, DIFFICULTY"
expect "convert .ucs to .ptn" 0 "" -- "$cli" convert "$work/long.ucs" "$work/from-ucs.ptn"
expect "times through .ucs" 0 "$(cat "$work/long.times")" -- "$cli" times "$work/from-ucs.ptn"
expect "convert .ssc to .ucs" 0 "" -- "$cli" convert "$work/long.ssc" "$work/via-ssc.ucs"
expect "convert .ucs to .ssc" 0 "" -- "$cli" convert "$work/via-ssc.ucs" "$work/via-ucs.ssc"
expect "convert .ssc to .ptn after both" 0 "" -- "$cli" convert "$work/via-ucs.ssc" "$work/both.ptn"
expect "times through both" 0 "$(cat "$work/long.times")" -- "$cli" times "$work/both.ptn"
expect "convert picks the second pump chart" 0 "" -- "$cli" convert "$exchange/holds-stops.ssc" "$work/second.ptn" --chart 2
expect "the second chart is the double one" 0 "$work/second.ptn: ok" -- "$cli" check "$work/second.ptn"
grep -q "^#PLAYER:DOUBLE;" "$work/second.ptn" && passes=$((passes + 1)) || { echo "FAIL: --chart 2 is double"; failures=$((failures + 1)); }
expect "convert warns and succeeds" 0 "" -- "$cli" convert "$exchange/offsets-and-kinds.ssc" "$work/kinds.ptn"
expect_stderr "convert warns on stderr" "1 mines are left out"
expect "convert refuses a chart that is not there" 1 "" -- "$cli" convert "$exchange/holds-stops.ssc" "$work/none.ptn" --chart 3
expect_stderr "convert says why" "there is no chart 3"
expect "convert wrote nothing when refused" 1 "" -- test -e "$work/none.ptn"
printf ':Format=1\n:Mode=Single\n:BPM=120\n:Split=0\nX....\n' >"$work/broken.ucs"
expect "convert refuses a broken .ucs" 1 "" -- "$cli" convert "$work/broken.ucs" "$work/broken.ptn"
expect_stderr "convert says what is broken" "line 4: the Split is not"
expect "convert: unknown extension" 2 "" -- "$cli" convert "$long" "$work/long.txt"
expect "convert: --chart of a .ucs" 2 "" -- "$cli" convert "$work/long.ucs" "$work/x.ptn" --chart 1

# A simfile of several charts: listed, converted all at once, and charts
# written back as one song pack. Two charts would share a name; one pump
# chart is broken, one chart is for another game.
night=$work/night.ssc
printf '%s\n' '#TITLE:AC/DC Night;' '#MUSIC:night.ogg;' '#BPMS:0=150;' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-single;' '#DIFFICULTY:Hard;' '#METER:17;' '#NOTES:' 10000 01000 00100 00010 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:dance-single;' '#DIFFICULTY:Easy;' '#METER:3;' '#NOTES:' 1000 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-double;' '#DIFFICULTY:Crazy;' '#METER:21;' '#DESCRIPTION:Mina;' '#BPMS:0=180;' \
    '#NOTES:' 1000000001 0000M00000 0000100000 0000000000 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-single;' '#DIFFICULTY:Easy;' '#METER:5;' '#BPMS:0=-5;' '#NOTES:' 100 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-single;' '#DIFFICULTY:Hard;' '#METER:17;' '#NOTES:' 00001 00000 00001 00000 ';' >"$night"
tab=$(printf '\t')
expect "charts lists the pump charts" 0 "1${tab}pump-single${tab}Hard${tab}17${tab}4${tab}
2${tab}pump-double${tab}Crazy${tab}21${tab}3${tab}Mina
3${tab}pump-single${tab}Easy${tab}5${tab}1${tab}
4${tab}pump-single${tab}Hard${tab}17${tab}2${tab}" -- "$cli" charts "$night"
expect "charts --json" 0 '{"title": "AC/DC Night", "charts": [{"number": 1, "stepsType": "pump-single", "difficulty": "Hard", "meter": 17, "description": null, "notes": 4},
{"number": 2, "stepsType": "pump-double", "difficulty": "Crazy", "meter": 21, "description": "Mina", "notes": 3},
{"number": 3, "stepsType": "pump-single", "difficulty": "Easy", "meter": 5, "description": null, "notes": 1},
{"number": 4, "stepsType": "pump-single", "difficulty": "Hard", "meter": 17, "description": null, "notes": 2}]}' -- "$cli" charts "$night" --json
printf '#TITLE:Night;\n#BPMS:0=150;\n#NOTES:pump-double:Night D9:Normal:9:0,0,0,0,0:\n1000000001\n0000000000\n;\n' >"$work/night.sm"
expect "charts of an .sm file" 0 "1${tab}pump-double${tab}Normal${tab}9${tab}2${tab}Night D9" -- "$cli" charts "$work/night.sm"
expect "charts of a .ucs file" 0 "1${tab}pump-single${tab}${tab}${tab}7${tab}" -- "$cli" charts "$exchange/blocks.ucs"
expect "charts --json of a .ucs file" 0 '{"title": "blocks", "charts": [{"number": 1, "stepsType": "pump-single", "difficulty": null, "meter": null, "description": null, "notes": 7}]}' -- "$cli" charts "$exchange/blocks.ucs" --json
# Half-double charts follow the single and double ones; charts for two
# players are listed last, with why they cannot be read.
halves=$work/halves.ssc
printf '%s\n' '#TITLE:Halves;' '#BPMS:0=120;' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-couple;' '#NOTES:' 1000000000 '&' 0000000001 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-halfdouble;' '#DIFFICULTY:Hard;' '#METER:12;' '#NOTES:' '{1|v|1|0}00001' 100000 ';' \
    '#NOTEDATA:;' '#STEPSTYPE:pump-double;' '#DIFFICULTY:Hard;' '#METER:14;' '#NOTES:' 1000000001 ';' >"$halves"
expect "charts lists half-double and two-player charts" 0 "1${tab}pump-double${tab}Hard${tab}14${tab}2${tab}
2${tab}pump-halfdouble${tab}Hard${tab}12${tab}2${tab}
3${tab}pump-couple${tab}${tab}${tab}2${tab}${tab}not importable: a pump-couple chart holds two players' notes in one chart, which a chart of ours cannot hold" -- "$cli" charts "$halves"
expect "charts --json says what cannot be read" 0 '{"title": "Halves", "charts": [{"number": 1, "stepsType": "pump-double", "difficulty": "Hard", "meter": 14, "description": null, "notes": 2},
{"number": 2, "stepsType": "pump-halfdouble", "difficulty": "Hard", "meter": 12, "description": null, "notes": 2},
{"number": 3, "stepsType": "pump-couple", "difficulty": null, "meter": null, "description": null, "notes": 2, "importable": false, "reason": "a pump-couple chart holds two players'"'"' notes in one chart, which a chart of ours cannot hold"}]}' -- "$cli" charts "$halves" --json
expect "convert --chart of a half-double chart" 0 "" -- "$cli" convert "$halves" "$work/half.ptn" --chart 2
expect_stderr "convert of a half-double chart names the fake note" "1 fake notes are left out"
expect "the half-double chart is a double chart on its six panels" 0 "0000000100000
0010000000000" -- bash -c "tr -d '\r' <\"$work/half.ptn\" | grep -E '^[0-9]{13}\$' | grep -vE '^(0+|2+)\$'"
expect "convert --chart of a couple chart" 1 "" -- "$cli" convert "$halves" "$work/couple.ptn" --chart 3
expect_stderr "convert of a couple chart says why not" "holds two players' notes"
expect "charts of a .ptn file" 2 "" -- "$cli" charts "$six"
expect "charts of a missing file" 1 "" -- "$cli" charts "$work/missing.ssc"

# The chart information of the worked example: rows heard at 1000, 1100, 1200,
# 1800 (a delay), 2100 (a delay beat) and 2200 ms; one measure to 2300 ms.
expect "stats of the worked example" 0 "행: 6
화살표: 7
스텝: 6 (단타 5, 점프 1, 트리플 이상 0)
롱노트: 0 (0박, 0:00.000)
패널별: 2 1 1 1 2
길이: 0:02.200 (마지막 노트), 0:02.200 (마지막 행)
BPM: 150
평균 NPS: 5.83
최고 NPS: 5.38 (행 0-5, 0:01.000)
스트림: 없음
밀도 분포:
  0-2 NPS: 0마디
  2-4 NPS: 0마디
  4-6 NPS: 1마디" -- "$cli" stats "$six"
expect "stats --json" 0 '{"panels": 5, "rows": 6, "arrows": 7, "stepRows": 6, "singleTaps": 5, "jumps": 1, "triplesOrMore": 0,
"arrowsPerPanel": [2, 1, 1, 1, 2],
"longNotes": 0, "longNoteBeats": 0, "longNoteMs": 0, "padCrossings": 0,
"firstArrowMs": 1000, "lastArrowMs": 2200, "lastNoteMs": 2200, "lastRowMs": 2200,
"minBpm": 150, "maxBpm": 150, "averageNps": 5.83,
"peak": {"nps": 5.38, "firstRow": 0, "lastRow": 5, "startMs": 1000, "endMs": 2300},
"stream": {"breakdown": "", "measures": 0},
"histogram": [{"fromNps": 0, "measures": 0}, {"fromNps": 2, "measures": 0}, {"fromNps": 4, "measures": 1}]}' -- "$cli" stats "$six" --json
expect "stats --double counts ten panels" 0 "패널별: 2 1 1 1 2 | 0 0 0 0 0
패드 건너기: 0" -- bash -c "\"$cli\" stats \"$six\" --double | grep -e 패널별 -e 패드"
# Two measures of 16ths, one empty measure, one more of 16ths.
streamed=$work/stream.ptn
{ printf '#TITLE:stream;\r\n#BPM:150;\r\n#TICKCOUNT:4;\r\n#PLAYER:SINGLE;\r\n#STEP:\r\n'
  for i in $(seq 32); do printf '0100000000000\r\n'; done
  for i in $(seq 16); do printf '0000000000000\r\n'; done
  for i in $(seq 16); do printf '0010000000000\r\n'; done
  printf '2222222222222'; } >"$streamed"
expect "stats: stream breakdown" 0 "스트림: 2 (1) 1 (모두 3마디)" -- bash -c "\"$cli\" stats \"$streamed\" | grep 스트림"
expect "stats of a missing file" 1 "" -- "$cli" stats "$work/none.ptn"
expect_stderr "... says so" "none.ptn: No such file"
expect "stats of an invalid chart" 1 "" -- "$cli" stats "$invalid"
expect "stats without a file" 2 "" -- "$cli" stats
# Several charts: a line each, the file name first; 64 rows 100 ms apart.
six_line="$six	행 6	화살표 7	점프 1	트리플 이상 0	롱노트 0	길이 0:02.200	BPM 150	평균 NPS 5.83	최고 NPS 5.38	스트림 없음"
stream_line="$streamed	행 64	화살표 48	점프 0	트리플 이상 0	롱노트 0	길이 0:06.300	BPM 150	평균 NPS 7.62	최고 NPS 10	스트림 2 (1) 1"
expect "stats of two charts" 0 "$six_line
$stream_line" -- "$cli" stats "$six" "$streamed"
expect "stats of two charts, a bad one between" 1 "$six_line
$stream_line" -- "$cli" stats "$six" "$work/none.ptn" "$streamed"
expect_stderr "... names the bad one" "none.ptn: No such file"
six_json='"panels": 5, "rows": 6, "arrows": 7, "stepRows": 6, "singleTaps": 5, "jumps": 1, "triplesOrMore": 0, "arrowsPerPanel": [2, 1, 1, 1, 2], "longNotes": 0, "longNoteBeats": 0, "longNoteMs": 0, "padCrossings": 0, "firstArrowMs": 1000, "lastArrowMs": 2200, "lastNoteMs": 2200, "lastRowMs": 2200, "minBpm": 150, "maxBpm": 150, "averageNps": 5.83, "peak": {"nps": 5.38, "firstRow": 0, "lastRow": 5, "startMs": 1000, "endMs": 2300}, "stream": {"breakdown": "", "measures": 0}, "histogram": [{"fromNps": 0, "measures": 0}, {"fromNps": 2, "measures": 0}, {"fromNps": 4, "measures": 1}]}'
expect "stats --json of charts: JSON Lines naming each file" 1 "{\"file\": \"$six\", $six_json
{\"file\": \"$six\", $six_json" -- "$cli" stats --json "$six" "$invalid" "$six"
expect_stderr "... says why the invalid one is refused" "invalid-short-row.ptn: not a valid chart: line 3"

expect "convert --all writes every chart that reads" 0 "$work/all/AC_DC Night - pump-single Hard 17.ptn
$work/all/AC_DC Night - pump-double Crazy 21.ptn
$work/all/AC_DC Night - pump-single Hard 17 (2).ptn" -- "$cli" convert "$night" "$work/all" --all
expect_stderr "convert --all names the chart it could not read" "night.ssc: chart 3 (pump-single Easy 5): line 37: the tempo -5 at beat 0 is not above 0"
expect_stderr "convert --all names the chart of each warning" "night.ssc: chart 2 (pump-double Crazy 21): 1 mines are left out"
for n in 1 2; do
    "$cli" convert "$night" --chart $n "$work/alone-$n.ptn" 2>/dev/null
done
expect "--all writes what --chart 1 writes" 0 "" -- cmp "$work/all/AC_DC Night - pump-single Hard 17.ptn" "$work/alone-1.ptn"
expect "--all writes what --chart 2 writes" 0 "" -- cmp "$work/all/AC_DC Night - pump-double Crazy 21.ptn" "$work/alone-2.ptn"
expect "convert .sm --all" 0 "$work/all-sm/Night - pump-double Normal 9.ptn" -- "$cli" convert "$work/night.sm" "$work/all-sm" --all
printf '#TITLE:None;\n#BPMS:0=150;\n#NOTEDATA:;\n#STEPSTYPE:dance-single;\n#NOTES:\n1000\n;\n' >"$work/none.ssc"
expect "convert --all without pump charts" 1 "" -- "$cli" convert "$work/none.ssc" "$work/all-none" --all
expect "convert --all with --chart" 2 "" -- "$cli" convert "$night" "$work/all" --all --chart 1
expect "convert --all of a .ptn" 2 "" -- "$cli" convert "$six" "$work/all" --all

# The pack: each chart read from it keeps the note times of its own .ssc.
single=$work/all/"AC_DC Night - pump-single Hard 17.ptn"
double=$work/all/"AC_DC Night - pump-double Crazy 21.ptn"
expect "convert A B OUT.ssc writes a pack" 0 "" -- "$cli" convert "$single" "$double" "$long" "$work/pack.ssc"
expect_stderr "the pack names what it leaves out of a later chart" "chart 3: its TITLE is left out"
expect "the pack lists its charts" 0 "1${tab}pump-single${tab}Edit${tab}17${tab}4${tab}S17
2${tab}pump-double${tab}Edit${tab}21${tab}3${tab}D21" -- bash -c "\"$cli\" charts \"$work/pack.ssc\" | head -n 2"
i=0
for chart in "$single" "$double" "$long"; do
    i=$((i + 1))
    "$cli" convert "$chart" "$work/own-$i.ssc" 2>/dev/null && "$cli" convert "$work/own-$i.ssc" "$work/own-$i.ptn" 2>/dev/null
    "$cli" convert "$work/pack.ssc" --chart $i "$work/packed-$i.ptn" 2>/dev/null
    expect "pack chart $i times as its own .ssc" 0 "$("$cli" times "$work/own-$i.ptn")" -- "$cli" times "$work/packed-$i.ptn"
done
expect "a pack is written as .ssc only" 2 "" -- "$cli" convert "$single" "$double" "$work/pack.ucs"

# The picture: its PNG header gives the layout's width and the height plus the caption.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
layout_width=$("$cli" layout "$korean" --height 768 --speed 3 | head -n 1 | cut -d' ' -f2)
expect "export with the defaults" 0 "" -- "$cli" export "$korean" "$work/picture.png"
expect "export: width and height" 0 "$layout_width 788" -- png_size "$work/picture.png"
# Without a session's runtime folder (cron, ssh) Qt would warn on stderr; an
# unwritable output is named once.
stderr_says_nothing() {
    if [ -s "$work/stderr" ]; then echo "FAIL: $1: stderr: $(cat "$work/stderr")"; failures=$((failures + 1));
    else passes=$((passes + 1)); fi
}
expect "export without XDG_RUNTIME_DIR" 0 "" -- env -u XDG_RUNTIME_DIR "$cli" export "$six" "$work/quiet.png"
stderr_says_nothing "export without XDG_RUNTIME_DIR"
expect "thumbnail without XDG_RUNTIME_DIR" 0 "" -- env -u XDG_RUNTIME_DIR "$cli" thumbnail "$six" "$work/quiet-thumb.png" 32
stderr_says_nothing "thumbnail without XDG_RUNTIME_DIR"
expect "export into a missing folder" 1 "" -- "$cli" export "$six" "$work/missing/out.png"
if [ "$(grep -o 'missing/out.png' "$work/stderr" | wc -l)" = 1 ]; then passes=$((passes + 1)); else
    echo "FAIL: export names its output once: $(cat "$work/stderr")"
    failures=$((failures + 1))
fi
expect "export refuses speed 0" 1 "" -- "$cli" export "$korean" "$work/refused.png" --speed 0
expect_stderr "export says why" "speed must be at least 1"
expect "export: a height without a measure" 1 "" -- "$cli" export "$korean" "$work/refused.png" --height 192
expect_stderr "export says why the height" "holds no measure"
expect "export wrote nothing when refused" 1 "" -- test -e "$work/refused.png"

# The song analysis, on a click every beat at 150.25 BPM from 1,230 ms made by sox.
sox -n -r 44100 -c 2 "$work/beat.wav" synth 0.01 sine 1000 vol 0.6 pad 0 0.3893344426 repeat 60 \
    && sox "$work/beat.wav" "$work/song.wav" pad 1.23 0
expect "analyze finds the tempo and the first beat" 0 "tempo 150.25 BPM
first beat 1230 ms
confidence 0.99
alternatives 75.12 BPM, 300.50 BPM" -- "$cli" analyze "$work/song.wav"
expect "analyze a part of the song" 0 "tempo 150.25 BPM" -- bash -c "\"$cli\" analyze \"$work/song.wav\" --from 10000 --to 20000 | head -n 1"
expect "analyze --segments: a steady song is one stretch" 0 "tempo 150.25 BPM, first beat 1230 ms" -- bash -c "\"$cli\" analyze \"$work/song.wav\" --segments | sed 's/^[0-9]*-[0-9]* ms: //; s/, confidence.*//'"
# A low thump every half second and an equally loud high tick every third of
# one: 120 and 180 BPM are both the beat, and analyze names the other level.
sox -n -r 44100 -c 1 "$work/thump.wav" synth 0.04 sine 70 fade q 0 0.04 0.035 vol 0.45 pad 0 0.46 repeat 59 \
    && sox -n -r 44100 -c 1 "$work/tick.wav" synth 0.01 sine 3000 fade q 0 0.01 0.009 vol 0.45 pad 0 0.3233333333 repeat 89 \
    && sox -m "$work/thump.wav" "$work/tick.wav" "$work/both.wav" pad 0.25 0
expect "analyze names another plausible beat level" 0 "tempo 180.00 BPM
other level 120.00 BPM" -- bash -c "\"$cli\" analyze \"$work/both.wav\" | grep -E '^(tempo|other level)' | sed 's/, closeness.*//'"
sox -n -r 44100 -c 1 "$work/silence.wav" trim 0 3
expect "analyze: silence has no tempo" 1 "" -- "$cli" analyze "$work/silence.wav"
expect_stderr "analyze says why" "no steady beat"
expect "analyze: an unreadable song" 1 "" -- "$cli" analyze "$work/missing.wav"
expect "waveform" 0 "640 100" -- bash -c "\"$cli\" waveform \"$work/song.wav\" \"$work/wave.png\" --width 640 --height 100 && od -An -tu1 -j16 -N8 \"$work/wave.png\" | awk '{print \$1*16777216+\$2*65536+\$3*256+\$4, \$5*16777216+\$6*65536+\$7*256+\$8}'"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
