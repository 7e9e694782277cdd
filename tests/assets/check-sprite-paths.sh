#!/usr/bin/env bash
# Checks that every sprite path the game's code names exists among the built pictures.
# Usage: check-sprite-paths.sh SOURCE_DIR SPRITES_DIR
# A path is a string literal handed to Sprite/SetSprite/GetSprite/GetSprites, or any literal whose first
# folder is a folder of the pictures ("Seat/LifeFull"). A path built at run time ("Seat/LeftMark/" +
# colour) must match some picture, each part that is not a literal standing for any text; a lone literal
# ending in "/" is a folder and must hold a picture. Comment lines are skipped.
set -euo pipefail

src=${1:?usage: check-sprite-paths.sh SOURCE_DIR SPRITES_DIR}
sprites=${2:?usage: check-sprite-paths.sh SOURCE_DIR SPRITES_DIR}
[[ -d $sprites ]] || { echo "no pictures in $sprites"; exit 1; }

pictures=$(cd "$sprites" && find . -name '*.png' | sed 's|^\./||; s|\.png$||' | sort)
folders=$(cd "$sprites" && find . -mindepth 1 -maxdepth 1 -type d | sed 's|^\./||' | sort)
has_picture() { grep -qxF -- "$1" <<<"$pictures"; }
matches() { grep -qP -- "$1" <<<"$pictures"; }

# The pattern of the path built by the expression starting at LITERAL on FILE:LINE (and the next line).
built_pattern() {
    local file=$1 line=$2 literal=$3
    sed -n "${line},$((line + 1))p" "$file" | tr '\n' ' ' | awk -v l="$literal" '{ print substr($0, index($0, l)) }' |
        perl -e '
            my $s = join("", <STDIN>);
            my $re = "";
            while ($s =~ s/^\s*"([^"\\]*)"\s*//) {
                $re .= quotemeta($1);
                last unless $s =~ s/^\+\s*//;
                next if $s =~ /^"/;
                my ($depth, $i) = (0, 0);  # a non-literal operand runs to the next top-level separator
                while ($i < length $s) {
                    my $c = substr($s, $i, 1);
                    last if $depth == 0 && $c =~ /[+;,)}"]/;
                    $depth++ if $c =~ /[({]/;
                    $depth-- if $c =~ /[)}]/;
                    $i++;
                }
                $re .= ".*";
                $s = substr($s, $i);
                last unless $s =~ s/^\s*\+\s*//;
            }
            $re .= ".+" if $re =~ /\/$/;
            print "^$re\$";'
}

# FILE:LINE:LITERAL, the literal with its quotes and a trailing "+" when it starts a longer path.
literals() {
    find "$src" -path "$src/engine" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
        xargs awk '!/^[[:space:]]*\/\// {
            line = $0
            while (match(line, /"[^"\\]*"[[:space:]]*\+?/)) {
                print FILENAME ":" FNR ":" substr(line, RSTART, RLENGTH)
                line = substr(line, RSTART + RLENGTH)
            }
        }'
}
called() {
    grep -rnoE --include='*.cpp' --include='*.h' \
        '(Sprite|SetSprite|GetSprite|GetSprites)\("[^"\\]*"[[:space:]]*\+?' "$src" |
        grep -v "^$src/engine/" | sed -E 's/:[A-Za-z]*\(/:/'
}

checked=0 missing=0
while IFS=: read -r file line literal; do
    path=${literal#\"}
    path=${path%%\"*}
    [[ -z $path ]] && continue  # an image whose picture is set at run time
    checked=$((checked + 1))
    if [[ $literal =~ \"[[:space:]]*\+$ || $path == */ ]]; then
        pattern=$(built_pattern "$file" "$line" "\"$path\"")
        matches "$pattern" && continue
        echo "${file#"$src"/}:$line: no picture matches $pattern"
    else
        has_picture "$path" && continue
        echo "${file#"$src"/}:$line: no picture $path"
    fi
    missing=$((missing + 1))
done < <({
    called
    literals | while IFS=: read -r file line literal; do
        top=${literal#\"}
        top=${top%%/*}
        [[ $literal == *'/'* ]] && grep -qxF -- "$top" <<<"$folders" && echo "$file:$line:$literal"
    done
} | sort -u)

echo "$checked sprite paths checked, $missing missing"
((missing == 0))
