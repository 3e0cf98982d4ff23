#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop installation holds: the
# tree against the table below (nothing missing, nothing extra), the links into the program
# folder, each desktop file with the Debian tool made for it, the manual pages as man renders
# them, the completion, and the installed programs themselves.
#   bash scripts/check_install.sh [build folder]
# Ends with "checks: N passed, M failed"; exits non-zero when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source scripts/checks.sh

app_id=invalid.tarvo.Translator
mime_type=application/x-tarvo-media
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

check "cmake --install into a fresh prefix" cmake --install "$build" --prefix "$prefix/usr"
root=$prefix/usr

# path | kind (x executable, f file, l link) | link target
expected=$(
    cat <<TABLE
lib/tarvo/tarvo|x|
lib/tarvo/tarvo-translate|x|
lib/tarvo/indonesia0.dic|f|
lib/tarvo/lampung0.dic|f|
lib/tarvo/word_details.tsv|f|
lib/tarvo/affixed_forms.tsv|f|
lib/tarvo/product.ini|f|
lib/tarvo/setting.ini|f|
bin/tarvo|l|../lib/tarvo/tarvo
bin/tarvo-translate|l|../lib/tarvo/tarvo-translate
share/applications/$app_id.desktop|f|
share/metainfo/$app_id.metainfo.xml|f|
share/mime/packages/tarvo.xml|f|
share/man/man1/tarvo.1.gz|f|
share/man/man1/tarvo-translate.1.gz|f|
share/bash-completion/completions/tarvo|f|
share/bash-completion/completions/tarvo-translate|f|
share/doc/tarvo/copyright|f|
share/doc/tarvo/changelog.gz|f|
TABLE
    for size in 16 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/tarvo.png|f|"
    done
)
entry_ok() {
    local path=$1 kind=$2 target=$3
    case $kind in
        x) [ -f "$root/$path" ] && [ ! -L "$root/$path" ] && [ -x "$root/$path" ] ;;
        f) [ -f "$root/$path" ] && [ ! -L "$root/$path" ] && [ ! -x "$root/$path" ] ;;
        l) [ -L "$root/$path" ] && [ "$(readlink "$root/$path")" = "$target" ] && [ -e "$root/$path" ] ;;
    esac
}
while IFS='|' read -r path kind target; do
    check "installed $path ($kind${target:+ -> $target})" entry_ok "$path" "$kind" "$target"
done <<<"$expected"
unexpected=$(comm -13 <(cut -d'|' -f1 <<<"$expected" | sort) \
    <(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort))
check "nothing installed beyond the table${unexpected:+: $unexpected}" test -z "$unexpected"

png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II",d[16:24]), sep="x") if d[:8]==b"\x89PNG\r\n\x1a\n" else print("not-png")' "$1"; }
for size in 16 24 32 48 64 128 256; do
    check "the ${size}px icon is a ${size}x${size} PNG" \
        test "$(png_size "$root/share/icons/hicolor/${size}x${size}/apps/tarvo.png")" = "${size}x${size}"
done

desktop=$root/share/applications/$app_id.desktop
check "desktop-file-validate" desktop-file-validate "$desktop"
check "the desktop entry opens documents (%f) of the Tarvo type with the installed icon" \
    bash -c 'grep -qx "Exec=tarvo %f" "$1" && grep -qx "MimeType=$2;" "$1" && grep -qx "Icon=tarvo" "$1"' \
    _ "$desktop" "$mime_type"
check "appstreamcli validate --no-net" appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml"
check "the AppStream release is the project version" \
    grep -q "<release version=\"$("$root/bin/tarvo-translate" --version | awk '{print $NF}')\"" \
    "$root/share/metainfo/$app_id.metainfo.xml"
check "xmllint: the MIME entry is well-formed" xmllint --noout "$root/share/mime/packages/tarvo.xml"
mime_check() {
    local db
    db=$(mktemp -d)
    mkdir -p "$db/packages"
    cp "$root/share/mime/packages/tarvo.xml" "$db/packages/"
    update-mime-database "$db" &&
        grep -q "^[0-9]*:$mime_type:\*\.tm_$" "$db/globs2" &&
        grep -q "Tarvo Media File" "$db/${mime_type}.xml"
    local status=$?
    rm -rf "$db"
    return $status
}
check "update-mime-database: *.tm_ is a Tarvo Media File" mime_check

# The same test lintian makes: man must render each page without a single warning.
man_check() {
    local out
    out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$out" ] || { echo "$out"; return 1; }
}
for page in tarvo tarvo-translate; do
    check "man renders $page(1) without warnings" man_check "$root/share/man/man1/$page.1.gz"
done
check "tarvo-translate(1) names every option" bash -c '
    page=$(zcat "$1" | sed "s/\\\\//g")
    for option in -t --text --to --dictionary --lint --explain --explain=all --unknown \
        --no-user-words --help --version; do
        grep -q -- "$option" <<<"$page" || { echo "missing $option"; exit 1; }
    done
    grep -q "EXIT STATUS" <<<"$page"' _ "$root/share/man/man1/tarvo-translate.1.gz"

completion_check() {
    local bash_completion=/usr/share/bash-completion/bash_completion
    [ -f "$bash_completion" ] || { echo "bash-completion is not installed"; return 1; }
    bash -c '
        source "$1"
        source "$2"
        complete_words() {
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
            COMPREPLY=(); _tarvo_translate tarvo-translate "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
            echo "${COMPREPLY[*]}"
        }
        [ "$(complete_words tarvo-translate --to "")" = "lampung indonesia" ] || exit 1
        [[ " $(complete_words tarvo-translate --no) " == *" --no-user-words "* ]] || exit 2
        [[ " $(complete_words tarvo-translate --t) " == *" --text "* ]] || exit 3
        [[ " $(complete_words tarvo-translate -) " == *" --explain=all "* ]] || exit 4
    ' _ "$bash_completion" "$root/share/bash-completion/completions/tarvo-translate"
}
check "bash completes tarvo-translate's options and --to's values" completion_check

# The installed programs find their folder through the links, from any current folder.
sentence="saya makan nasi"
expected_translation=$(printf '%s' "$sentence" | "$build/bin/tarvo-translate")
check "the installed tarvo-translate translates through its link" bash -c \
    'cd / && got=$(printf "%s" "$2" | "$1/bin/tarvo-translate") && [ "$got" = "$3" ] && [ "$got" != "$2" ]' \
    _ "$root" "$sentence" "$expected_translation"
check "the installed tarvo answers --version without a display" bash -c \
    'env -u DISPLAY -u WAYLAND_DISPLAY "$1/bin/tarvo" --version | grep -q "^tarvo [0-9]"' _ "$root"

# An installed program folder is read-only to its users: the window, started by one of them with
# a document, shows its translation and makes that user's settings in ~/.config/tarvo/ from the
# delivered copy, and the program folder stays exactly as installed.
read_only_check() {
    local home before after pid
    home=$(mktemp -d)
    chmod 755 "$prefix" "$home"
    local run=()
    if [ "$(id -u)" = 0 ]; then
        chown 65534:65534 "$home"
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
        chmod -R a-w "$root/lib/tarvo"
    fi
    printf '"%s"\r\n' "$sentence" >"$home/pagi.tm_"
    before=$(cd "$root/lib/tarvo" && ls -la --time-style=+%s . && md5sum ./*)
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home" \
        QT_QPA_PLATFORM=offscreen \
        "${run[@]}" "$root/bin/tarvo" "$home/pagi.tm_" >/dev/null 2>&1 &
    pid=$!
    # The window makes the user's settings at start; the translation of `tarvo FILE` itself is
    # read from the window in the build's own open-at-start test.
    for _ in $(seq 1 75); do
        [ -s "$home/.config/tarvo/setting.ini" ] && break
        sleep 0.2
    done
    sleep 1
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    after=$(cd "$root/lib/tarvo" && ls -la --time-style=+%s . && md5sum ./*)
    local status=0
    cmp "$root/lib/tarvo/setting.ini" "$home/.config/tarvo/setting.ini" || status=1
    [ "$before" = "$after" ] || { echo "the program folder changed"; status=1; }
    chmod -R u+w "$root/lib/tarvo"
    rm -rf "$home"
    return $status
}
check "as a user who cannot write the program folder: tarvo FILE, settings in ~/.config/tarvo" \
    read_only_check

summary
