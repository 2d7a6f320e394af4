#!/usr/bin/env bash
# The folders of src/ depend on each other one way only: each may include the folders of the
# layers below its own, never one above or beside it where the table says so. The portable code
# (every folder but platform/) includes no Windows header and names no device context.
# Usage: check_layers.sh SRC_DIR. Prints every include that breaks the rule; fails if any does.
set -euo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}

# folder: the folders it may include (besides itself).
declare -A allowed=(
  [base]=""
  [services]="base"
  [pictures]="base"
  [controls]="base services"
  [light]="base services"
  [rhythm]="base services"
  [settings]="base services"
  [sound]="base services"
  [tray]="base services"
  [help]="base services"
  [keys]="base services"
  [autostart]="base services"
  [warmth]="base services"
  [view]="base services pictures controls light rhythm settings sound tray help warmth keys autostart"
  [app]="base services pictures controls light rhythm settings sound tray help warmth keys autostart view"
  [platform]="base services pictures controls light rhythm settings sound tray help warmth keys autostart view app"
)

faults=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "src/$folder: a folder the layers do not name (add it to tests/layers/check_layers.sh)"
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [[ $target == "$folder" || " ${allowed[$folder]} " == *" $target "* ]] && continue
    echo "${file#"$src"/}:$line: src/$folder may not include $target/ ($include)"
    faults=$((faults + 1))
  done < <(grep -rnoE '^#include "[a-z0-9_]+/[^"]*"' "$dir" --include=*.h --include=*.cpp || true)
done

# Portable code knows no Windows types.
while IFS= read -r hit; do
  echo "${hit#"$src"/}: Windows in portable code"
  faults=$((faults + 1))
done < <(grep -rnE '#include <windows\.h>|\bHDC\b|\bHWND\b|GetDC\(|DeviceGammaRamp\(' "$src" \
  --include=*.h --include=*.cpp | grep -v "^$src/platform/" | grep -vE '^[^:]+:[0-9]+: *//' || true)

if ((faults > 0)); then
  echo "$faults include(s) against the layers"
  exit 1
fi
echo "layers: every include runs downwards"
