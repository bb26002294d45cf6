# Shared by the commands at the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local missing as_root=sudo
  missing=$(comm -23 <(grep '^[a-z]' "$root/packages.txt" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [[ -n $missing ]] || return 0
  ((EUID)) || as_root=
  echo Installing $missing
  $as_root apt-get update
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
  install_missing_packages
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
  ninja -C "$root/build/$1" "${@:2}"
}
