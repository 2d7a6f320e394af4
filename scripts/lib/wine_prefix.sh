# Functions for a Wine prefix that shows Chinese text and runs as on a Simplified Chinese system.
# Sourced by scripts/run and the end-to-end session; callers run with `set -euo pipefail`.

# Builds the zh_CN.UTF-8 locale into directory $1 (no root needed) and exports LOCPATH, LC_ALL
# and LANG for it. Wine takes its ANSI code page from the locale: zh_CN gives 936, as on a
# Simplified Chinese Windows. Falls back to C.UTF-8 with a warning when the locale cannot be built.
muan_use_chinese_locale() {
  local dir=$1
  if [[ ! -d $dir/zh_CN.UTF-8 ]]; then
    mkdir -p "$dir"
    if ! localedef -i zh_CN -f UTF-8 "$dir/zh_CN.UTF-8" >/dev/null 2>&1; then
      # localedef may warn yet build the locale; only a missing result counts as failure.
      if [[ ! -d $dir/zh_CN.UTF-8 ]]; then
        echo "warning: cannot build zh_CN.UTF-8 (package locales); using C.UTF-8" >&2
        export LC_ALL=C.UTF-8 LANG=C.UTF-8
        return 0
      fi
    fi
  fi
  # bash cannot load a locale from LOCPATH itself and would warn; the programs it starts can.
  export LOCPATH=$dir LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 2>/dev/null
}

# Wine settings shared by every Wine command of ours: no debug noise, no .NET install prompt.
muan_wine_environment() {
  export WINEPREFIX=$1
  export WINEDEBUG=${MUAN_WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree="
}

# Creates a fresh prefix in $1 (15-20 s) and links the UI fonts to a CJK font, so that Chinese
# text in Wine's own dialogs and controls does not show as boxes. Leaves no wineserver running.
muan_make_wine_prefix() {
  muan_wine_environment "$1"
  mkdir -p "$1"
  timeout 300 wineboot -i
  timeout 120 wineserver -w
  local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
  local font
  for font in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI" \
    "SimSun"; do
    timeout 60 wine reg add "$key" /v "$font" /t REG_MULTI_SZ \
      /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC' /f >/dev/null
  done
  # A program that crashes ends at once with a backtrace on stderr, instead of waiting behind
  # the crash dialog for someone to close it.
  timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 \
    /f >/dev/null
  # Font links are read when the wineserver starts.
  timeout 60 wineserver -k || true
  timeout 60 wineserver -w || true
}
