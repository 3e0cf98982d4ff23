#!/usr/bin/env bash
# The Windows release as a user meets it, under Wine in a new throw-away prefix: the installer
# run silently installs for this user (the program folder whole, the Start-menu entry, the
# entry among the installed programs, the .tm_ file type); the installed tarvo-translate.exe
# translates as the Linux build does; a second installation over the first replaces the program
# and keeps the user's files; the silent uninstall leaves nothing of the program behind and
# keeps the user's files; the portable zip unpacked in a folder with a non-ASCII name translates
# the same, with the same user files.
#   scripts/check_windows_release.sh LINUX_BUILD PROGRAM_FOLDER RELEASE_FOLDER
# RELEASE_FOLDER is what scripts/build_windows_release.sh wrote (the installer and the zip of
# PROGRAM_FOLDER). The last line counts the checks: "checks: N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/wine.sh
linux=$(realpath "$1/bin/tarvo-translate")
program=$(realpath "$2")
release=$(realpath "$3")
passed=0
failed=0
finish() {
    echo "checks: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}
# check WHAT COMMAND...: one check, passed when the command succeeds.
check() {
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok: $what"
    else
        failed=$((failed + 1))
        echo "FAILED: $what"
    fi
}
fail() {
    echo "error: $1" >&2
    failed=$((failed + 1))
}

installer=$(find "$release" -maxdepth 1 -name 'tarvo-*-windows-x64-setup.exe' | head -n 1)
zip=$(find "$release" -maxdepth 1 -name 'tarvo-*-windows-x64-portable.zip' | head -n 1)
if [ -z "$installer" ] || [ -z "$zip" ]; then
    fail "the installer or the portable zip is missing from $release"
    finish
fi
version=$("$linux" --version | sed -n 's/^tarvo-translate \([0-9.]*\)$/\1/p')
publisher=$(sed -n 's/^publisher=[[:space:]]*\(.*[^[:space:]]\)[[:space:]]*$/\1/p' \
    "$program/product.ini" | tail -n 1)
if [ -z "$version" ] || [ -z "$publisher" ]; then
    fail "no version from $linux or no publisher in $program/product.ini to check against"
    finish
fi

work=$(mktemp -d)
if ! wine_start; then
    wine_stop
    rm -rf "$work"
    fail "Wine did not start"
    finish
fi
trap 'wine_stop; rm -rf "$work"' EXIT

# The Linux build's translations, with no user files and with the same word list the Windows
# user adds below.
sentence="saya makan nasi di rumah"
word_sentence="saya zorglub di rumah"
word_list=$(printf 'zorglub\tbliksem\n')
linux_translate() { # linux_translate WORD_LIST_OR_EMPTY TEXT
    local home
    home=$(mktemp -d "$work/linux.XXXXXX")
    if [ -n "$1" ]; then
        mkdir -p "$home/data/tarvo"
        printf '%s\n' "$1" >"$home/data/tarvo/user_words.tsv"
    fi
    printf '%s\n' "$2" | XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config "$linux"
}
expected_plain=$(linux_translate "" "$sentence")
expected_word=$(linux_translate "$word_list" "$word_sentence")
if [[ $expected_word != *bliksem* ]]; then
    fail "the Linux build does not use the word list this check gives it: '$expected_word'"
    finish
fi
windows_translate() { # windows_translate PROGRAM TEXT
    printf '%s\n' "$2" | wine_run "$1" 2>/dev/null | tr -d '\r'
}

# The registry under HKCU\Software as a UTF-8 .reg text (reg writes UTF-16).
export_registry() {
    rm -f "$work/registry.reg"
    wine_run reg export 'HKCU\Software' "$(winepath -w "$work/registry.reg")" /y \
        >/dev/null 2>&1 || return 1
    iconv -f UTF-16 -t UTF-8 "$work/registry.reg" | tr -d '\r' >"$work/registry.txt"
}
# registry_value KEY NAME: a string or dword value of the last export under
# HKEY_CURRENT_USER\Software\KEY ("" for the default value), unescaped; fails when missing.
# The key and name reach awk through the environment: a -v value has its backslashes read as
# escapes, and awks differ in what they make of "\S".
registry_value() {
    SECTION="[HKEY_CURRENT_USER\\Software\\$1]" NAME="$2" awk '
        BEGIN {
            section = ENVIRON["SECTION"]; name = ENVIRON["NAME"]
            wanted = (name == "") ? "@" : "\"" name "\""
        }
        /^\[/ { inside = (tolower($0) == tolower(section)); next }
        inside && index($0, wanted "=") == 1 {
            value = substr($0, length(wanted) + 2)
            if (value ~ /^"/) {
                value = substr(value, 2, length(value) - 2)
                gsub(/\\\\/, "\001", value); gsub(/\\"/, "\"", value); gsub(/\001/, "\\", value)
            }
            print value; found = 1; exit
        }
        END { exit !found }' "$work/registry.txt"
}
registry_has_key() {
    grep -qixF "[HKEY_CURRENT_USER\\Software\\$1]" "$work/registry.txt"
}
# Fingerprint of a folder's files (names and contents).
fingerprint() {
    (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
}
same_files() { # same_files EXPECTED ACTUAL: ACTUAL holds EXPECTED's files, byte for byte
    local differences
    differences=$(diff -r "$1" "$2" 2>&1 | grep -vxF "Only in $2: uninstall.exe")
    [ -z "$differences" ] || { echo "$differences" | head -n 20; return 1; }
    [ -f "$2/tarvo.exe" ]
}
same_user_files() { fingerprint "$appdata/tarvo" | cmp -s - "$work/user-files.txt"; }
per_user_location() { [[ $location == *'\AppData\Local\Programs\Tarvo Translator' ]]; }
size_fits() { # the entry's size is the folder's, within a tenth
    ((size_kb > 0 && size_kb * 10 >= folder_kb * 9 && size_kb * 10 <= folder_kb * 11))
}
uninstaller_listed() {
    [ -f "$folder/uninstall.exe" ] && equals "\"$location\\uninstall.exe\" /S" \
        "$(registry_value "$key" QuietUninstallString)"
}
start_menu_entries() { find "$start_menu" -iname '*tarvo*' | wc -l; }
shortcut_points_at_program() {
    strings -el "$start_menu/Tarvo Translator.lnk" | grep -qiF "$location\\tarvo.exe"
}
no_desktop_shortcut() {
    ! find -L "$WINEPREFIX/drive_c/users" -maxdepth 3 -ipath '*desktop*' \
        -iname 'Tarvo Translator.lnk' 2>/dev/null | grep -q .
}
no_key() { ! registry_has_key "$1"; }
no_tarvo_in_registry() { ! grep -i 'tarvo' "$work/registry.txt"; }
equals() { [ "$1" = "$2" ] || { echo "  expected: '$1'"; echo "  got:      '$2'"; return 1; }; }

echo "== silent installation in a new prefix"
key='Microsoft\Windows\CurrentVersion\Uninstall\TarvoTranslator'
check "the installer runs silently and succeeds" wine_run "$installer" /S
if ! export_registry || ! location=$(registry_value "$key" InstallLocation) ||
    ! folder=$(winepath -u "$location" 2>/dev/null) || [ ! -d "$folder" ]; then
    fail "no installation was found through the uninstall entry"
    finish
fi
echo "installed in $location"
appdata=$(winepath -u "$(wine_run cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)
start_menu="$appdata/Microsoft/Windows/Start Menu/Programs"
check "installed for this user, in the user's programs folder" per_user_location
check "the program folder is installed whole, byte for byte" same_files "$program" "$folder"
check "the uninstall entry: name" equals "Tarvo Translator" "$(registry_value "$key" DisplayName)"
check "the uninstall entry: version $version" equals "$version" \
    "$(registry_value "$key" DisplayVersion)"
check "the uninstall entry: publisher from product.ini ($publisher)" \
    equals "$publisher" "$(registry_value "$key" Publisher)"
check "the uninstall entry: the program's icon" equals "$location\\tarvo.exe,0" \
    "$(registry_value "$key" DisplayIcon)"
size_kb=$((16#$(registry_value "$key" EstimatedSize | sed 's/^dword://')))
folder_kb=$(du -sk --apparent-size "$folder" | cut -f1)
check "the uninstall entry: size ($size_kb KB for a $folder_kb KB folder)" size_fits
check "the uninstall entry: its uninstaller" uninstaller_listed
check "the Start-menu entry points at tarvo.exe" shortcut_points_at_program
check "no desktop shortcut unless asked" no_desktop_shortcut
check "the .tm_ file type: the extension" equals "Tarvo.MediaFile" \
    "$(registry_value 'Classes\.tm_' '')"
check "the .tm_ file type: its name" equals "Tarvo Media File" \
    "$(registry_value 'Classes\Tarvo.MediaFile' '')"
check "the .tm_ file type: its icon" equals "$location\\tarvo.exe,0" \
    "$(registry_value 'Classes\Tarvo.MediaFile\DefaultIcon' '')"
check "the .tm_ file type: opens in tarvo.exe" equals "\"$location\\tarvo.exe\" \"%1\"" \
    "$(registry_value 'Classes\Tarvo.MediaFile\shell\open\command' '')"
check "the installed tarvo-translate.exe translates as the Linux build does" \
    equals "$expected_plain" "$(windows_translate "$folder/tarvo-translate.exe" "$sentence")"

echo "== an installation while the program runs"
# tarvo-translate.exe waits for the end of its input, which comes only when this script closes
# the pipe.
mkfifo "$work/held-input"
wine_run "$folder/tarvo-translate.exe" <"$work/held-input" >/dev/null 2>&1 &
holder=$!
exec 9>"$work/held-input"
for _ in $(seq 1 100); do
    # Wine names the running program by its path alone.
    pgrep -fx -- "$folder/tarvo-translate.exe" >/dev/null && break
    sleep 0.2
done
sleep 2
check "an installation while the program runs stops with an error" \
    equals 2 "$(wine_run "$installer" /S >/dev/null 2>&1; echo $?)"
check "and leaves the program as it was" same_files "$program" "$folder"
exec 9>&-
wait "$holder"

echo "== a second installation over the first"
# The word the user added through the word-database window, in the file the window writes.
mkdir -p "$appdata/tarvo"
printf '%s\n' "$word_list" >"$appdata/tarvo/user_words.tsv"
cp "$program/setting.ini" "$appdata/tarvo/setting.ini"
fingerprint "$appdata/tarvo" >"$work/user-files.txt"
check "the user's word is used" equals "$expected_word" \
    "$(windows_translate "$folder/tarvo-translate.exe" "$word_sentence")"
# A damaged program file shows whether the second installation replaces the program.
: >"$folder/word_details.tsv"
check "the second installation runs silently and succeeds" wine_run "$installer" /S
check "the program is replaced whole" same_files "$program" "$folder"
check "the user's files are kept" same_user_files
check "the user's word is still used" equals "$expected_word" \
    "$(windows_translate "$folder/tarvo-translate.exe" "$word_sentence")"
check "one Start-menu entry" equals 1 "$(start_menu_entries)"

echo "== silent uninstall"
check "the uninstaller runs silently and succeeds" wine_run "$folder/uninstall.exe" /S
# The uninstaller goes on in a copy of itself (so it can delete its own file): its last step
# removes the program folder.
for _ in $(seq 1 120); do
    [ -e "$folder" ] || break
    sleep 0.5
done
check "no program file is left" test ! -e "$folder"
check "no Start-menu entry is left" equals 0 "$(start_menu_entries)"
if export_registry; then
    check "no uninstall entry is left" no_key "$key"
    check "no .tm_ extension is left" no_key 'Classes\.tm_'
    check "no Tarvo Media File type is left" no_key 'Classes\Tarvo.MediaFile'
    check "nothing of the program is left in the user's registry" no_tarvo_in_registry
else
    fail "the registry could not be read after the uninstall"
fi
check "the user's files are kept" same_user_files

echo "== the portable zip in a folder with a non-ASCII name"
portable="$WINEPREFIX/drive_c/Penerjemah portabel é ü ñ 翻訳"
mkdir -p "$portable"
if python3 -m zipfile -e "$zip" "$portable"; then
    unpacked=$(find "$portable" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    check "the zip holds the program folder whole" same_files "$program" "$unpacked"
    check "the unpacked tarvo-translate.exe translates as the Linux build does, with the user's word" \
        equals "$expected_word" "$(windows_translate "$unpacked/tarvo-translate.exe" "$word_sentence")"
else
    fail "the zip could not be unpacked"
fi
finish
