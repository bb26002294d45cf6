# Shared by the commands at the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
  local missing as_root=sudo
  missing=$(comm -23 <(grep '^[a-z]' "$root/packages.txt" | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [[ -n $missing ]] || return 0
  ((EUID)) || as_root=
  if [[ -n $as_root ]] && ! command -v sudo >/dev/null; then
    echo "Tolm needs Debian packages that are missing, and installing them takes root:" \
      "run this as root once, or install sudo and let this user use it." >&2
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
