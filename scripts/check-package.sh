#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way distributions do (debian/, dh, in a copy
# of the tree under build-deb/, so nothing is written beside the checkout),
# then checks it as a packager would: every shared library that a program or
# module in the package needs belongs to a package its Depends names, and
# lintian finds no error.
set -eu
cd "$(dirname "$0")/.."
OUT="${ORVEX_DEB_DIR:-build-deb}"
rm -rf "$OUT"
mkdir -p "$OUT/src"
# The files of the checkout as they are now, untracked ones too, but nothing ignored.
git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -cf - --no-recursion | tar -xf - -C "$OUT/src"

(cd "$OUT/src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" \
    dpkg-buildpackage -b -us -uc >../dpkg-buildpackage.log 2>&1) || {
    echo "package: dpkg-buildpackage failed; the end of $OUT/dpkg-buildpackage.log:" >&2
    grep -E -e 'error|Error|warning:' "$OUT/dpkg-buildpackage.log" | cut -c1-300 | tail -n 30 >&2
    exit 1
}
deb=$(ls "$OUT"/orvex_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb"), Depends: $depends"
# Package names only, one a line: "libc6 (>= 2.34), libqt6core6 | x" gives libc6, libqt6core6, x.
named=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g; s/:any$//' | grep -v '^$')

dpkg-deb -x "$deb" "$OUT/contents"
status=0
for file in $(find "$OUT/contents" -type f); do
    readelf -h "$file" >/dev/null 2>&1 || continue
    for soname in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldconfig -p | awk -v s="$soname" '$1 == s { print $NF; exit }')
        owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
        [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1 || true)
        if [ -z "$owner" ] || ! echo "$named" | grep -qx "$owner"; then
            echo "package: ${file#"$OUT/contents"} needs $soname (${owner:-no package}), which Depends does not name" >&2
            status=1
        fi
    done
done

if ! lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >"$OUT/lintian.log" 2>&1; then
    echo "package: lintian found errors:" >&2
    cat "$OUT/lintian.log" >&2
    status=1
fi
grep -c . "$OUT/lintian.log" >/dev/null && sed 's/^/package: lintian: /' "$OUT/lintian.log" || true
exit "$status"
