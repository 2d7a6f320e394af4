#!/usr/bin/env bash
# The help document as a browser shows it: headless Chromium opens the built muan.mht and takes
# pictures of it into the artefacts (help-rendered.png, the whole page, which must end within the
# picture; help-panel.png, the size of the window's browser panel). The page must really be there
# (many colours), and the pictures of the window must come from the archive: the window's
# lavender shows in the page, and the same archive packed without its pictures renders
# differently and without that colour.
# Environment: MUAN_MHT (the built document), MUAN_SOURCE_DIR, MUAN_E2E_ARTIFACTS.
set -euo pipefail

fail() {
  echo "FAIL [help.rendered]: $*" >&2
  exit 1
}
for variable in MUAN_MHT MUAN_SOURCE_DIR MUAN_E2E_ARTIFACTS; do
  [[ -n ${!variable:-} ]] || fail "$variable is not set; run it through ctest"
done
[[ -f $MUAN_MHT ]] || fail "the help document is not built: $MUAN_MHT"
command -v chromium >/dev/null || fail "no chromium (scripts/setup installs it)"
export LC_ALL=C.UTF-8

work=$(mktemp -d /tmp/muan-help.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$MUAN_E2E_ARTIFACTS"

# render MHT PNG WIDTH HEIGHT: a screenshot of the document in a fresh browser profile.
render() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXXXX")
  if ! timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --screenshot="$2" --window-size="$3,$4" "file://$1" \
    >"$work/chromium.log" 2>&1 || [[ ! -s $2 ]]; then
    cat "$work/chromium.log" >&2
    fail "chromium did not render $1"
  fi
}

# Pixels of the window's own background colour, RGB(206, 199, 231).
lavender_pixels() {
  convert "$1" -fill black +opaque '#CEC7E7' -fill white -opaque '#CEC7E7' \
    -format '%[fx:round(mean*w*h)]' info:
}

# Tall enough for the whole page at this width (about 10 500 pixels).
page_height=12000
page=$MUAN_E2E_ARTIFACTS/help-rendered.png
render "$MUAN_MHT" "$page" 480 "$page_height"
render "$MUAN_MHT" "$MUAN_E2E_ARTIFACTS/help-panel.png" 161 361
bash "$MUAN_SOURCE_DIR/scripts/pack-help" "$MUAN_SOURCE_DIR/resources/help" \
  "$work/without-pictures.mht" --without-pictures
bare=$work/without-pictures.png
render "$work/without-pictures.mht" "$bare" 480 "$page_height"

# The whole page is in the picture: it ends on the page's bare background.
bottom_colours=$(convert "$page" -gravity South -crop "480x200+0+0" +repage -format '%k' info:)
((bottom_colours == 1)) || fail "the page is longer than $page_height pixels: raise page_height"

colours=$(identify -format '%k' "$page")
echo "rendered page: $page ($colours colours)"
((colours > 1000)) || fail "the page has only $colours colours: nothing much was drawn"
bare_colours=$(identify -format '%k' "$bare")
((bare_colours > 100)) || fail "without its pictures the page has only $bare_colours colours"

shown=$(lavender_pixels "$page")
missing=$(lavender_pixels "$bare")
echo "the window's lavender: $shown pixels with the pictures, $missing without"
((shown > 10000)) || fail "the pictures of the window do not show ($shown lavender pixels)"
((missing < 100)) || fail "the page shows the window's lavender without its pictures"
different=$(compare -metric AE "$page" "$bare" null: 2>&1 || true)
# A large count comes in exponent form (1.0067e+06).
different=$(printf '%.0f' "${different%% *}") || fail "compare printed no pixel count"
echo "pixels that differ without the pictures: $different"
((different > 100000)) || fail "the pictures change little of the page: $different pixels"
