#!/usr/bin/env bash
# Runs a command of this repository in a fresh, minimal Debian, as on a new
# machine of that release: debootstrap makes the system (--variant=minbase)
# in a temporary folder, the repository's tracked files are copied in (no
# build folders), and the command runs there as root with CI=true in a clean
# environment (in the C.UTF-8 locale, which every Debian has), with /proc,
# /sys, /dev, /dev/pts, a fresh /dev/shm and /tmp, and the host's
# resolv.conf for apt. Whatever happens, also on failure or interruption,
# the mounts and the folder are removed afterwards.
#
#   scripts/in_debian_chroot.sh [--suite=SUITE] [--base=ROOT] [COMMAND...]
#
#   --suite=SUITE  the Debian release to make (default: trixie)
#   --base=ROOT    copy ROOT, a system made before with
#                  "debootstrap --variant=minbase SUITE ROOT", instead of
#                  making one (ROOT itself is left as it is)
#   COMMAND        what to run from the top of the copy (default:
#                  ./quickstart test)
#
# Needs root, and debootstrap (installed with apt-get when missing). The
# temporary folder lies in TMPDIR (default /var/tmp), on a file system that
# lets programs run, and needs about 3 GiB.
# The exit status is the command's.
set -euo pipefail

suite=trixie
base=
while (($#)); do
  case $1 in
    --suite=*) suite=${1#*=} ;;
    --base=*) base=${1#*=} ;;
    --) shift; break ;;
    -*) echo "usage: see the head of $0" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
(($#)) || set -- ./quickstart test

say() { echo "in_debian_chroot: $*" >&2; }
fail() { say "$*"; exit 1; }

# --- Inside a mount and PID namespace of its own -----------------------------
# The script runs itself again under unshare, so that its mounts are seen by
# nothing else and vanish with the namespace, and every process left inside
# ends with the command.
if [[ ${KORBELIN_CHROOT_ROOT:-} ]]; then
  root=$KORBELIN_CHROOT_ROOT
  mounted=()
  unmountAll() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
  }
  trap unmountAll EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  at() {
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
  }
  at /proc -t proc proc
  at /sys -t sysfs -o ro sysfs
  at /dev --bind /dev
  at /dev/pts --bind /dev/pts
  at /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
  at /tmp -t tmpfs -o mode=1777,nosuid,nodev tmpfs
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"

  # In the background, so that a signal runs the trap at once; as the
  # namespace's first process ends, the kernel ends every other one in it.
  chroot "$root" /usr/bin/env -i \
    HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" CI=true \
    /bin/bash -c 'cd /src && exec "$@"' bash "$@" </dev/null &
  rc=0
  wait $! || rc=$?
  exit "$rc"
fi

# --- On the host ---------------------------------------------------------------
((EUID == 0)) || fail "needs root (debootstrap, mount and chroot do)"
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "not in a git work tree"

if [[ -z $base ]] && ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends debootstrap >/dev/null \
    || fail "could not install debootstrap"
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/korbelin-$suite.XXXXXX")
root=$work/root
inner=
cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  # unshare waits for its child, the namespace's first process, whatever
  # it is sent: that child is the one to stop.
  if [[ -n $inner ]] && kill -0 "$inner" 2>/dev/null; then
    local first _
    first=$(cat /proc/"$inner"/task/*/children 2>/dev/null || true)
    if [[ -n $first ]]; then
      kill -TERM "$first" 2>/dev/null || true
      for _ in $(seq 100); do
        kill -0 "$first" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL "$first" 2>/dev/null || true
    fi
    wait "$inner" 2>/dev/null || true
  fi
  # The mounts live in the namespace, which is gone now; should any still
  # show here, they go first, and the removal never crosses into one.
  local target
  while read -r target; do
    umount -l "$target" 2>/dev/null || true
  done < <(findmnt -rn -o TARGET | grep -F "$work/" | sort -r)
  rm -rf --one-file-system "$work"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
if [[ -n $base ]]; then
  [[ -x $base/usr/bin/apt-get ]] || fail "$base holds no Debian system"
  say "copying the $suite system in $base"
  cp -a "$base" "$root"
else
  say "making a minimal Debian $suite with debootstrap"
  debootstrap --variant=minbase "$suite" "$root" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 30 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
fi
say "the system took $((SECONDS - started)) s"

# The tracked files as they are in the work tree, without what is not
# tracked (build folders, editors' files).
mkdir "$root/src"
git ls-files -z | while IFS= read -r -d '' file; do
  if [[ -e $file || -L $file ]]; then
    printf '%s\0' "$file"
  fi
done | tar --null -T - -cf - | tar -xf - -C "$root/src"

say "running in Debian $suite: $*"
KORBELIN_CHROOT_ROOT=$root unshare --mount --pid --fork --propagation private -- \
  "$(realpath "${BASH_SOURCE[0]}")" -- "$@" &
inner=$!
rc=0
wait "$inner" || rc=$?
inner=
exit "$rc"
