#!/bin/sh
# Every catalogue complete against the template the build made: each text translated, none
# fuzzy, none missing, none left over, every format's conversions kept.
# Usage: check-catalogues.sh TEMPLATE PO...
set -u
pot=$1
shift
failed=0
for po in "$@"; do
    lang=$(basename "$po" .po)
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || {
        echo "$lang: msgfmt --check fails: $stats"
        failed=1
        continue
    }
    case $stats in
    *fuzzy* | *untranslated*)
        echo "$lang: $stats"
        failed=1
        ;;
    esac
    # Every text of the template is in the catalogue...
    if ! msgcmp --use-untranslated "$po" "$pot" >/dev/null 2>&1; then
        echo "$lang: texts of the template missing:"
        msgcmp --use-untranslated "$po" "$pot" 2>&1 | sed 's/^/    /' | head -20
        failed=1
    fi
    # ...and nothing else.
    if ! msgcmp --use-untranslated "$pot" "$po" >/dev/null 2>&1; then
        echo "$lang: texts the template no longer has:"
        msgcmp --use-untranslated "$pot" "$po" 2>&1 | sed 's/^/    /' | head -20
        failed=1
    fi
    obsolete=$(grep -c '^#~' "$po" || true)
    if [ "$obsolete" -gt 0 ]; then
        echo "$lang: $obsolete obsolete lines (#~)"
        failed=1
    fi
    echo "$lang: $stats"
done
exit $failed
