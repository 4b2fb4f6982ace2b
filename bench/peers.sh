#!/usr/bin/env bash
# Times fpdf against the tools people use to turn PDF pages into images and
# text, on the same pages in one run: each round runs every tool once, in a
# rotating order, and the median of the rounds is reported.
#
# Usage: bench/peers.sh [-n ROUNDS] [-d DPI] [-p RANGE] [-f FPDF] FILE.pdf
#
# Needs mutool (Debian's mupdf-tools) and pdftoppm/pdftotext (poppler-utils);
# a tool that is missing is left out with a note. Writes only to a temporary
# folder, removed at the end.
set -euo pipefail

rounds=5
dpi=150
range=""
fpdf="build/tools/fpdf/fpdf"
while getopts "n:d:p:f:" option; do
  case $option in
  n) rounds=$OPTARG ;;
  d) dpi=$OPTARG ;;
  p) range=$OPTARG ;;
  f) fpdf=$OPTARG ;;
  *) sed -n '6p' "$0" >&2 && exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  sed -n '6p' "$0" >&2
  exit 2
fi
file=$(realpath "$1")
fpdf=$(realpath "$fpdf")

pages=$("$fpdf" info "$file" --json | sed -n 's/.*"pageCount": *\([0-9]*\).*/\1/p' | head -n 1)
first=1
last=$pages
if [ -n "$range" ]; then
  first=${range%-*}
  last=${range#*-}
fi
count=$((last - first + 1))

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name|command; every command renders or extracts pages first..last of $file.
cases=()
add() { cases+=("$1|$2"); }
add "fpdf render png" "\"$fpdf\" render \"$file\" --pages $first-$last --dpi $dpi -o \"$scratch/f-%d.png\""
add "fpdf render png -j1" "\"$fpdf\" render \"$file\" --pages $first-$last --dpi $dpi --jobs 1 -o \"$scratch/g-%d.png\""
add "fpdf render ppm" "\"$fpdf\" render \"$file\" --pages $first-$last --dpi $dpi --format ppm -o \"$scratch/f-%d.ppm\""
add "fpdf render pnm" "\"$fpdf\" render \"$file\" --pages $first-$last --dpi $dpi --format pnm -o \"$scratch/f-%d.pnm\""
if command -v mutool >/dev/null; then
  add "mutool draw png" "mutool draw -q -r $dpi -o \"$scratch/m-%d.png\" \"$file\" $first-$last"
  add "mutool draw -P png" "mutool draw -q -P -r $dpi -o \"$scratch/p-%d.png\" \"$file\" $first-$last"
  add "mutool draw ppm" "mutool draw -q -r $dpi -o \"$scratch/m-%d.ppm\" \"$file\" $first-$last"
  # mutool's PNM is grey, colour pages too: a third of the bytes of RGB.
  add "mutool draw pnm" "mutool draw -q -r $dpi -o \"$scratch/m-%d.pnm\" \"$file\" $first-$last"
else
  echo "mutool not found (apt-get install mupdf-tools): left out" >&2
fi
if command -v pdftoppm >/dev/null; then
  add "pdftoppm -png" "pdftoppm -png -r $dpi -f $first -l $last \"$file\" \"$scratch/t\""
else
  echo "pdftoppm not found (apt-get install poppler-utils): left out" >&2
fi
add "fpdf text" "\"$fpdf\" text \"$file\" --pages $first-$last > \"$scratch/f.txt\""
# A word of most pages of most documents; a miss is no failure.
add "fpdf search" "\"$fpdf\" search \"$file\" the --pages $first-$last > \"$scratch/f.found\" || true"
if command -v mutool >/dev/null; then
  add "mutool draw -F txt" "mutool draw -q -F txt -o \"$scratch/m.txt\" \"$file\" $first-$last"
fi
if command -v pdftotext >/dev/null; then
  add "pdftotext" "pdftotext -f $first -l $last \"$file\" \"$scratch/t.txt\""
fi

# Seconds of one run of a command, as a decimal. Peers exit non-zero over
# damage they render past (mutool does), so a failure is noted, not fatal;
# the page count written says whether the work was done.
seconds() {
  local start end status=0
  start=$(date +%s.%N)
  bash -c "$1" >/dev/null 2>&1 || status=$?
  end=$(date +%s.%N)
  [ $status -eq 0 ] || echo "exit status $status: $1" >&2
  echo "$end - $start" | bc
}

declare -A times
total=${#cases[@]}
for ((round = 0; round < rounds; round++)); do
  for ((i = 0; i < total; i++)); do
    entry=${cases[$(((i + round) % total))]}
    name=${entry%%|*}
    times[$name]+="$(seconds "${entry#*|}") "
    rm -f "$scratch"/*
  done
done

median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "$(basename "$file"): pages $first-$last ($count), $dpi dpi, median of $rounds rounds, $(nproc) cores"
printf '%-20s %10s %10s\n' "tool" "seconds" "pages/s"
declare -A rate
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  m=$(echo "${times[$name]}" | median)
  rate[$name]=$(echo "scale=2; $count / $m" | bc)
  printf '%-20s %10.3f %10s\n' "$name" "$m" "${rate[$name]}"
done

ratio() {
  if [ -n "${rate[$1]:-}" ] && [ -n "${rate[$2]:-}" ]; then
    printf '%-42s %6.2f\n' "$1 / $2" "$(echo "scale=4; ${rate[$1]} / ${rate[$2]}" | bc)"
  fi
}
echo
echo "pages per second, fpdf against the others:"
ratio "fpdf render png" "mutool draw png"
ratio "fpdf render png" "mutool draw -P png"
ratio "fpdf render png" "pdftoppm -png"
ratio "fpdf render png -j1" "mutool draw png"
ratio "fpdf render ppm" "mutool draw ppm"
ratio "fpdf render ppm" "mutool draw pnm"
ratio "fpdf render pnm" "mutool draw pnm"
ratio "fpdf text" "mutool draw -F txt"
ratio "fpdf text" "pdftotext"
ratio "fpdf search" "mutool draw -F txt"
