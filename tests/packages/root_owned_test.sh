#!/usr/bin/env bash
# packaging/root-owned on a .tar.gz and a .zip whose entries belong to
# user 1234 and group 1235, as CPack writes them for such a builder: after
# it, every entry is owned by 0/0 and, where the format names owners, by
# root/root, and everything else (names, order, modes, times, contents)
# is as before. Rewritten twice, the same bytes.
#
# Usage: root_owned_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
source "$source_dir/tests/support/needs.sh"
needs archive python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

tree=$work/tree/calculator-9.9.9
mkdir -p "$tree/bin" "$tree/share/doc"
printf '#!/bin/sh\n' >"$tree/bin/calculator"
printf 'text\n' >"$tree/share/doc/README.md"
chmod 755 "$tree/bin" "$tree/share" "$tree/share/doc" "$tree/bin/calculator"
chmod 644 "$tree/share/doc/README.md"
touch -d '2026-12-21 19:20:00 UTC' "$tree" "$tree"/* "$tree"/*/* "$tree/share/doc/README.md"

tar --format=ustar --owner=builder:1234 --group=builders:1235 -C "$work/tree" \
    -czf "$work/built.tar.gz" calculator-9.9.9
# zip_listing FILE: each entry's name, mode, time, owner in its local and
# in its central extra field, and its contents' checksum.
zip_listing() {
    python3 - "$1" <<'EOF'
import hashlib, struct, sys, zipfile
def owner(extra):
    while len(extra) >= 4:
        kind, size = struct.unpack("<HH", extra[:4])
        if kind == 0x7875:
            _, _, uid, _, gid = struct.unpack("<BBIBI", extra[4:4 + size])
            return f"{uid}/{gid}"
        extra = extra[4 + size:]
    return "none"
with open(sys.argv[1], "rb") as raw, zipfile.ZipFile(raw) as archive:
    for info in archive.infolist():
        raw.seek(info.header_offset)
        header = raw.read(30)
        name_size, extra_size = struct.unpack("<HH", header[26:30])
        raw.seek(name_size, 1)
        local = raw.read(extra_size)
        print(info.filename, oct(info.external_attr >> 16),
              "%04d-%02d-%02dT%02d:%02d:%02d" % info.date_time, owner(local),
              owner(info.extra), hashlib.sha256(archive.read(info)).hexdigest())
EOF
}
# A zip as libarchive writes it: Unix modes, and the builder in "ux".
python3 - "$tree" "$work/built.zip" <<'EOF'
import os, struct, sys, zipfile
tree, out = sys.argv[1], sys.argv[2]
base = os.path.dirname(tree)
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
    for folder, folders, files in sorted(os.walk(tree)):
        for path in [folder] + [os.path.join(folder, f) for f in sorted(files)]:
            info = zipfile.ZipInfo.from_file(path, os.path.relpath(path, base))
            info.extra = struct.pack("<HHBBIBI", 0x7875, 11, 1, 4, 1234, 4, 1235)
            archive.writestr(info, b"" if info.is_dir() else open(path, "rb").read())
EOF
[ "$(zip_listing "$work/built.zip" | awk '{print $4, $5}' | sort -u)" = "1234/1235 1234/1235" ] ||
    fail "the fixture's zip is not owned by 1234/1235"

for kind in tar.gz zip; do
    cp "$work/built.$kind" "$work/once.$kind"
    "$source_dir/packaging/root-owned" "$work/once.$kind"
    cp "$work/built.$kind" "$work/twice.$kind"
    "$source_dir/packaging/root-owned" "$work/twice.$kind"
    cmp "$work/once.$kind" "$work/twice.$kind" || fail "two rewrites of the $kind differ"
done

# The tarball: owners by number and by name, the rest of each entry's
# line as before, and the same files unpacked.
# entries [OWNER] TAR-OPTION...: tar's listing, one blank between fields
# (tar pads them to the owner's width), OWNER in place of the owner.
entries() { tar "${@:2}" | awk -v owner="$1" '{if (owner != "") $2 = owner; $1 = $1; print}'; }
for owner in 0/0 root/root; do
    naming=()
    [ "$owner" = root/root ] || naming=(--numeric-owner)
    diff <(entries "$owner" "${naming[@]}" -tvzf "$work/built.tar.gz") \
        <(entries "" "${naming[@]}" -tvzf "$work/once.tar.gz") ||
        fail "the tarball's entries, rewritten (>), are not those before (<) owned by $owner"
done
mkdir "$work/before" "$work/after"
tar -xzf "$work/built.tar.gz" -C "$work/before"
tar -xzf "$work/once.tar.gz" -C "$work/after"
diff -r "$work/before" "$work/after" || fail "the tarball's files changed"
echo "tar.gz: every entry 0/0, root/root; nothing else changed"

# The zip: both extra fields root's, the rest as before.
zip_listing "$work/once.zip" >"$work/once.listing"
[ "$(awk '{print $4, $5}' "$work/once.listing" | sort -u)" = "0/0 0/0" ] ||
    fail "the zip's entries belong to"$'\n'"$(cat "$work/once.listing")"
diff <(zip_listing "$work/built.zip" | sed 's|1234/1235 1234/1235|OWNERS|') \
    <(sed 's|0/0 0/0|OWNERS|' "$work/once.listing") || fail "the zip's entries changed beyond their owners"
echo "zip: every entry 0/0 in both extra fields; nothing else changed"
