#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the icon, checked by the
# validators desktops and software centres use.
set -euo pipefail
validate_desktop=$1
appstreamcli=$2
folder=$3

"$validate_desktop" "$folder/org.quintaro.Quintaro.desktop"
# --strict fails on warnings too; the pedantic hint about upper case in the
# id is the price of the id the project chose.
"$appstreamcli" validate --no-net --strict "$folder/org.quintaro.Quintaro.metainfo.xml"

# The icon must be a well-formed SVG of its own size.
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$folder/org.quintaro.Quintaro.svg"
if command -v xmllint >/dev/null; then
  xmllint --noout "$folder/org.quintaro.Quintaro.svg"
fi
echo "desktop files valid"
