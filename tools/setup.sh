# Shared by the commands at the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local missing as_root=sudo
  missing=$(comm -23 <(grep '^[a-z]' "$root/packages.txt" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [[ -n $missing ]] || return 0
  ((EUID)) || as_root=
  if [[ -n $as_root ]] && ! command -v sudo >/dev/null; then
    # Run as root, the build would belong to root, and this user could not build again.
    echo "Tolm needs Debian packages that are missing, and there is no sudo to install them:" \
      "run su -c \"apt-get install --no-install-recommends $missing\", or install sudo," \
      "then run this again as yourself." >&2
    exit 1
  fi
  echo Installing $missing
  $as_root apt-get update
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]: its progress goes to standard error, which keeps standard output for
# what the program built says.
build() {
  {
    install_missing_packages
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
    ninja -C "$root/build/$1" "${@:2}"
  } >&2
}
