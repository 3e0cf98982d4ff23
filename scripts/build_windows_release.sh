#!/usr/bin/env bash
# Builds what a Windows user is handed, both from the program folder scripts/build_windows.sh
# makes: the installer (NSIS: per user, no administrator rights, Indonesian texts) and the
# portable zip (the program folder to unpack and run anywhere).
#   bash scripts/build_windows_release.sh [BUILD_FOLDER]      (build-windows by default)
# Writes BUILD_FOLDER/release/: tarvo-VERSION-windows-x64-setup.exe,
# tarvo-VERSION-windows-x64-portable.zip and SHA256SUMS; prints the program folder and each
# file's absolute path, size and SHA-256 sum.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}

if ! command -v makensis >/dev/null; then
    echo "error: makensis is not installed (Debian package nsis; scripts/setup.sh installs it)" >&2
    exit 1
fi

# Progress goes to standard error; the last line of standard output is the program folder.
if ! program=$(bash scripts/build_windows.sh "$build" | tail -n 1) || [ ! -d "$program" ]; then
    echo "error: the Windows program folder could not be built" >&2
    exit 1
fi
nsi=$build/resources/windows/tarvo.nsi
version=$(sed -n 's/^!define TARVO_VERSION "\(.*\)"$/\1/p' "$nsi")
release_date=$(sed -n 's/^!define TARVO_RELEASE_DATE "\(.*\)"$/\1/p' "$nsi")
if [ -z "$version" ] || [ -z "$release_date" ]; then
    echo "error: $nsi names no version or no release date" >&2
    exit 1
fi

release=$(realpath -m "$build/release")
rm -rf "$release"
mkdir -p "$release"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
installer=$release/tarvo-$version-windows-x64-setup.exe
zip=$release/tarvo-$version-windows-x64-portable.zip

# The installer's file list, from the program folder as it is: what the installer copies is
# what the uninstaller deletes, file by file, so nothing a user put in that folder is lost.
# NSIS quotes with "" and expands $: names holding those (or anything unusual) are refused.
case $program in
    *[\"\$\`]*)
        echo "error: the program folder's path holds a character makensis cannot take: $program" >&2
        exit 1
        ;;
esac
(
    cd "$program"
    if find . -mindepth 1 | LC_ALL=C grep -v '^[./A-Za-z0-9_ -]*$' >&2; then
        echo "error: the program folder holds names the installer script cannot carry" >&2
        exit 1
    fi
    windows() { local name=${1#./}; printf '%s' "${name//\//\\}"; }
    echo '!macro TARVO_INSTALL_FILES'
    while read -r folder; do
        if [ "$folder" = . ]; then
            echo '    SetOutPath "$INSTDIR"'
        else
            echo "    SetOutPath \"\$INSTDIR\\$(windows "$folder")\""
        fi
        find "$folder" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort |
            while read -r file; do echo "    File \"$program/${file#./}\""; done
    done < <(find . -type d | LC_ALL=C sort)
    echo '!macroend'
    echo '!macro TARVO_DELETE_FILES'
    find . -type f | LC_ALL=C sort |
        while read -r file; do echo "    Delete \"\$INSTDIR\\$(windows "$file")\""; done
    # Deepest folders first; each goes only once it is empty.
    find . -mindepth 1 -type d | LC_ALL=C sort -r |
        while read -r folder; do echo "    RMDir \"\$INSTDIR\\$(windows "$folder")\""; done
    echo '!macroend'
) >"$work/files.nsh"

makensis -V2 -WX -INPUTCHARSET UTF8 -DPROGRAM_DIR="$program" -DFILES_NSH="$work/files.nsh" \
    -DOUT_FILE="$installer" "$nsi" >&2

# The zip holds one folder, so unpacking it anywhere gives the program folder whole. Its files
# come in one order and carry the release's date: the same program folder gives the same zip.
mkdir "$work/zip"
cp -r "$program" "$work/zip/tarvo-$version"
cd "$work/zip"
find "tarvo-$version" -type f | LC_ALL=C sort | python3 -c '
import sys, zipfile
zip_path, date = sys.argv[1], tuple(int(part) for part in sys.argv[2].split("-")) + (0, 0, 0)
with zipfile.ZipFile(zip_path, "w") as archive:
    for name in sys.stdin.read().splitlines():
        entry = zipfile.ZipInfo(name, date)
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.external_attr = 0o644 << 16
        with open(name, "rb") as source:
            archive.writestr(entry, source.read(), compresslevel=9)
' "$zip" "$release_date"
cd - >/dev/null

(cd "$release" && sha256sum "$(basename "$installer")" "$(basename "$zip")" >SHA256SUMS)
echo "Windows release $version"
echo "program folder: $program"
for file in "$installer" "$zip"; do
    size=$(stat -c %s "$file")
    echo "$file"
    echo "    size: $size bytes ($(numfmt --to=iec-i --suffix=B --format=%.1f "$size"))"
    echo "    SHA-256: $(sha256sum "$file" | cut -d' ' -f1)"
done
