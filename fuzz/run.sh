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
cmake --build --preset fuzz --target "fuzz_$name" story_runner kvz kvz_sample

mkdir -p "$corpus" "$build/findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/orvel/* fuzz/every_statement.orvel "$work"
cd "$work"

game=$build/examples/leuchtturm.krb
walkthrough=$root/examples/kvz/walkthrough.txt

# Seeds of keys behind the bytes of a file: each line of fuzz/game_commands.txt, whose "|" is Enter, and a
# visit to the line editor and the file dialog.
write_key_seeds() {
    local count=0 line
    while read -r line; do
        (cat "$1" && tr '|' '\n' <<<"$line" | iconv -f UTF-8 -t CP850) >"$corpus/commands$((++count))"
    done <"$root/fuzz/game_commands.txt"
    (cat "$1" && printf 'i\n\0H\0G\0S\0Ol\n\0<a\n\0=\t\n\0<\t\t\0P\n\ta\n\0A\0Dj') >"$corpus/editor"
}

# A seed for every opcode, with operands that suit most, and one for every text code.
write_code_seeds() {
    local code
    for code in {1..75} {243..255}; do
        printf "i\n~~~~Matte~~~~\\x$(printf %x "$code")\1\1\1\2\1\3\1\1\3\50\33\33" >"$corpus/opcode$code"
    done
    printf 'n\n~~/b&010~~/A01~~\2\0\74\33' >"$corpus/computed-name"
    for code in b u o k q l v{s,h,w,e,x,y} y{s,v,a} zo; do
        printf '%s' "~~/$code&031 /0+/${code^}*2~~alt^ Matte~" >"$corpus/name-$code"
    done
    for code in c{z,o,r,b,c} '$' d h r z s g a '?01' '!'{A,d,v,D,V,T}; do
        printf '%s' "~~/${code}0402 /${code^}0001~~Matte" >"$corpus/value-$code"
    done
}

# fuzz/game.dict, and every word of the parser and the sample game that has no umlaut.
write_game_dictionary() {
    cat "$root/fuzz/game.dict"
    grep -ohE '"[a-z]+"' "$root"/{dosmachine/parser,examples/kvz,tests/support/kvz}/*.cpp | sort -u | sed 's/"$/ "/'
} >game.dict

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
game_file)
    cp "$game" "$corpus"
    ;;
game_code)
    write_code_seeds
    ;;&
saved_game)
    (head -n 5 "$walkthrough" && echo speichern && echo seed) | "$build/bin/kvz" "$game" >/dev/null
    write_key_seeds SEED.SAV
    ;;&
game_keys)
    iconv -f UTF-8 -t CP850 "$walkthrough" >"$corpus/walkthrough"
    head -n 5 "$corpus/walkthrough" >opening
    write_key_seeds opening
    ;;&
game_code | saved_game | game_keys)
    write_game_dictionary
    set -- -dict=game.dict -max_len=1024 "$@"
    ;;
esac

"$build/fuzz/fuzz_$name" -max_total_time=300 -timeout=25 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$name-" "$@" "$corpus"
