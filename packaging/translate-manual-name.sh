#!/bin/sh
# The manual page with its NAME line in one language: the catalogue's translation of the
# English description after "zorvex \-".
# Usage: translate-manual-name.sh PAGE CATALOGUE OUTPUT
set -eu
page=$1 po=$2 out=$3
english=$(sed -n '/^\.SH NAME/{n;s/^zorvex \\- //;p;q}' "$page")
translated=$(msggrep --no-wrap -K -F -e "$english" "$po" |
    sed -n 's/^msgstr "\(.*\)"$/\1/p' | tail -n 1)
[ -n "$translated" ] || {
    echo "$po: no translation of the manual's NAME line" >&2
    exit 1
}
mkdir -p "$(dirname "$out")"
# The description may hold no character troff or sed would take as its own.
escaped=$(printf '%s' "$translated" | sed -e 's/\\/\\\\e/g' -e 's/[&|]/\\&/g' -e 's/-/\\\\-/g')
sed "/^\.SH NAME/{n;s|^zorvex \\\\- .*|zorvex \\\\- $escaped|}" "$page" >"$out"
