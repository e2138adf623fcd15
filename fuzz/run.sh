#!/usr/bin/env bash
# Builds one fuzzer, seeds it from the examples and runs it: fuzz/run.sh NAME [libFuzzer options]
# The corpus grows in build/fuzz/corpus/NAME, and what makes it fail is left in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

name=${1:?usage: fuzz/run.sh NAME [libFuzzer options]}
shift
root=$PWD
build=$root/build/fuzz
corpus=$build/corpus/$name

scripts/install-packages.sh build fuzz
cmake --preset fuzz
cmake --build --preset fuzz --target "fuzz_$name" story_runner

mkdir -p "$corpus" "$build/findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/orvel/* fuzz/every_statement.orvel "$work"
cd "$work"

case $name in
story_source)
    cp ./*.orvel "$corpus"
    set -- -dict="$root/fuzz/story.dict" "$@"
    ;;
compiled_story)
    "$build/bin/story_runner" --compile silvester.orvel
    "$build/bin/story_runner" --compile every_statement.orvel
    cp ./*.data "$corpus"
    ;;
saved_story)
    (head -n 10 loesung.txt && echo speichern && echo seed) | "$build/bin/story_runner" silvester.orvel &>/dev/null
    cp seed.memo "$corpus"
    ;;
story_commands)
    cp loesung.txt "$corpus"
    printf '%s\n' w 'huch o' pronomen speichern a zurück laden typed neustart ende n >"$corpus/meta"
    ;;
esac

"$build/fuzz/fuzz_$name" -max_total_time=300 -timeout=25 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$name-" "$@" "$corpus"
