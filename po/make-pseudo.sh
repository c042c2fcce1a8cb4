#!/bin/sh
# pseudo.po from the template: every text through the game's own pseudoText (the filter).
# Usage: make-pseudo.sh TEMPLATE FILTER OUTPUT
set -eu
pot=$1 filter=$2 out=$3
msgen --no-wrap "$pot" |
    sed -e 's/charset=CHARSET/charset=UTF-8/' \
        -e 's/^"Plural-Forms: .*"$/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' \
        -e 's/^"Language: .*"$/"Language: pseudo\\n"/' \
        -e 's/^"PO-Revision-Date: .*"$/"PO-Revision-Date: 2026-01-01 00:00+0000\\n"/' \
        -e 's/^"Last-Translator: .*"$/"Last-Translator: made at build time\\n"/' \
        -e 's/^"Language-Team: .*"$/"Language-Team: none\\n"/' |
    msgfilter --keep-header --no-wrap -o "$out" "$filter"
