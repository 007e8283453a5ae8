#!/bin/sh
# Builds the Debian package and installs it with apt into a fresh Debian 12 root, then starts the
# installed game headless there (the QA bot plays for five seconds).
#   scripts/debian-package-check.sh ROOT
# ROOT is made with debootstrap when it does not exist yet:
#   debootstrap --variant=minbase bookworm ROOT http://deb.debian.org/debian
# Needs root (chroot, mount). The build is the default preset's.
set -eu
root=${1:?usage: scripts/debian-package-check.sh ROOT}
here=$(cd "$(dirname "$0")/.." && pwd)
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cmake --build "$here/build/default" -j 8 --target tiletube
(cd "$here/build/default" && cpack)
deb=$(ls "$here"/build/default/tiletube_*_amd64.deb | tail -n 1)
cp "$deb" "$root/tmp/tiletube.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" /bin/sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/tiletube.deb'
chroot "$root" /bin/sh -c 'cd /tmp && tiletube --check-data &&
  tiletube --headless --prefs :memory: --autoplay --frames 300 --trace /tmp/run.trace > /tmp/run.out 2>&1 &&
  grep -q "\"e\":\"stageStarted\"" /tmp/run.trace && echo "installed game started headless and played"'
