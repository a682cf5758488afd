#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder, as a package would under /usr,
# and checks that each file is where XDG menus, icon themes, AppStream and man
# look for it. Usage: check-install.sh BUILD_DIR SCRATCH APP_ID "ICON_SIZES"
set -eu
build="$1" scratch="$2" id="$3" sizes="$4"
rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
usr="$scratch/usr"
failed=0
fail() {
    echo "check-install: $*" >&2
    failed=1
}
need() {
    [ -f "$usr/$1" ] || fail "missing $1"
}

[ -x "$usr/bin/orvex" ] || fail "missing bin/orvex"
need share/orvex/orvex-help.htm
need share/orvex/translations/orvex_de.qm
need share/orvex/translations/orvex_en.qm
# The program looks for its sound module this way from its own folder.
need "bin/$ORVEX_SOUND_MODULE_FROM_BIN/orvex-sound.so"
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
need share/man/man1/orvex.1.gz
need "share/icons/hicolor/scalable/apps/$id.svg"
for size in $sizes; do
    icon="share/icons/hicolor/${size}x${size}/apps/$id.png"
    need "$icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    if [ -f "$usr/$icon" ]; then
        words=$(od -An -tu4 --endian=big -j16 -N8 "$usr/$icon" | tr -s ' ' | sed 's/^ //')
        [ "$words" = "$size $size" ] || fail "$icon is not ${size}x${size} ($words)"
    fi
done
gzip -t "$usr/share/man/man1/orvex.1.gz" || fail "the man page is no gzip file"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "the entry names another icon"

# The tree as AppStream's tools see it: the metainfo finds its desktop entry
# and icon.
"${ORVEX_APPSTREAMCLI:-appstreamcli}" validate-tree --no-net "$usr" || fail "validate-tree failed"
exit "$failed"
