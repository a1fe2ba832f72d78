#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the icon, checked by the
# validators desktops and software centres use.
set -euo pipefail
validate_desktop=$1
appstreamcli=$2
folder=$3

"$validate_desktop" "$folder/org.quintaro.Quintaro.desktop"
# Warnings fail as errors do. The pedantic hint about upper case in the id
# is the price of the id the project chose; AppStream before 1.0 (Debian 12)
# does not know the <developer> tag that replaced <developer_name> and only
# notes it (an info), which --strict would count as a failure.
report=$("$appstreamcli" validate --no-net "$folder/org.quintaro.Quintaro.metainfo.xml") || {
  echo "$report"
  exit 1
}
echo "$report"
if grep -Eq '^[EW]:' <<<"$report"; then
  echo "AppStream metadata has warnings"
  exit 1
fi
if grep -E '^I:' <<<"$report" | grep -qv 'unknown-tag developer'; then
  echo "AppStream metadata has notes beyond the <developer> tag"
  exit 1
fi
grep -q '<screenshot' "$folder/org.quintaro.Quintaro.metainfo.xml"
grep -q '^StartupWMClass=org.quintaro.Quintaro$' "$folder/org.quintaro.Quintaro.desktop"

# The icon must be a well-formed SVG of its own size.
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$folder/org.quintaro.Quintaro.svg"
if command -v xmllint >/dev/null; then
  xmllint --noout "$folder/org.quintaro.Quintaro.svg"
fi
echo "desktop files valid"
