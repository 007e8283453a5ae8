#!/usr/bin/env bash
# Plays STAGES stages (default 200) with the settings on a 300 KB disk that is nearly full, twice:
# once with the room freed after stage 40 (every stage played must then be in the file at the end),
# once never freed (the notice must have been shown, and the file must hold a stage that was really
# reached). Needs root for the small tmpfs.   scripts/full-disk.sh [STAGES] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
stages=${1:-200}
build=${2:-build/default}
game="$build/tiletube"
work=$(mktemp -d)
disk="$work/disk"
mkdir -p "$disk"
mount -t tmpfs -o size=300k tmpfs "$disk"
trap 'umount "$disk"; rm -rf "$work"' EXIT

stored_stage() {  # the stage the file holds, read by the game itself
  cp "$disk"/prefs.sqlite* "$work/" 2> /dev/null
  "$game" --headless --frames 1 --prefs "$work/prefs.sqlite" --trace "$work/read.jsonl" > /dev/null 2>&1
  tail -1 "$work/read.jsonl" | grep -o '"CurrentStage":[0-9]*' | cut -d: -f2
  rm -f "$work"/prefs.sqlite*
}

status=0
for mode in freed full; do
  rm -rf "${disk:?}"/*
  "$game" --headless --frames 1 --prefs "$disk/prefs.sqlite" > /dev/null 2>&1
  # Leave a little room: the settings, their journal and the analytics file soon fill it (the
  # second run later, so that it stores some stages before the disk is full).
  leave=40
  [ "$mode" = full ] && leave=90
  free_kb=$(df -k --output=avail "$disk" | tail -1)
  dd if=/dev/zero of="$disk/filler" bs=1k count=$((free_kb - leave)) status=none 2> /dev/null || true
  "$game" --headless --autoplay --stages "$stages" --prefs "$disk/prefs.sqlite" \
    --trace "$work/$mode.jsonl" > "$work/$mode.txt" 2>&1 &
  pid=$!
  if [ "$mode" = freed ]; then
    while kill -0 "$pid" 2> /dev/null && [ "$(grep -c '"e":"stageFinished"' "$work/$mode.jsonl" 2> /dev/null || echo 0)" -lt 40 ]; do
      sleep 0.05
    done
    rm -f "$disk/filler"
  fi
  wait "$pid" || { echo "$mode: exit $?"; status=1; }
  played=$(tail -1 "$work/$mode.jsonl" | grep -o '"CurrentStage":[0-9]*' | cut -d: -f2)
  stored=$(stored_stage)
  notice=$(grep -o '"path":"StorageNotice/Panel/Label","text":"[^"]*"' "$work/$mode.jsonl" | tail -1 | sed 's/.*"text"://')
  failed=$(grep -c 'settings could not be saved' "$work/$mode.txt" || true)
  echo "$mode: played to stage $played, file holds stage ${stored:-none}; refused-save warnings $failed; notice ${notice:-none}"
  if [ "$mode" = freed ]; then
    [ "$stored" = "$played" ] || status=1
  else
    # Honest: a stage the game really stored on its way (a pref line of the trace), and the notice seen.
    grep -q "\"key\":\"CurrentStage\",\"value\":${stored:-x}}" "$work/$mode.jsonl" || [ "${stored:-0}" = 0 ] || status=1
    [ -n "$notice" ] || status=1
  fi
done
exit $status
