# shellcheck shell=bash
# Helpers sourced by the web scripts: install Debian packages and enable source packages.
# Works as root or through sudo on Debian 12.

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

apt_updated=0
apt_update_once() {
  if [ "$apt_updated" -eq 0 ]; then
    "${as_root[@]}" apt-get update -qq
    apt_updated=1
  fi
}

# install_packages NAME...: installs the ones that are missing.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_update_once
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# npm_install DIR: installs DIR's npm packages as its package-lock.json pins them, unless they
# are installed already from that lock file (npm keeps its copy in node_modules).
npm_install() {
  local dir=$1
  if [ -f "$dir/node_modules/.package-lock.json" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ]; then
    return 0
  fi
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

# enable_source_packages: adds a deb-src entry for this machine's suite unless `apt-get source`
# already finds SDL's source package.
enable_source_packages() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return 0; fi
  local suite
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "Adding Debian's source packages for $suite"
  "${as_root[@]}" tee /etc/apt/sources.list.d/keno-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt_updated=0
  apt_update_once
}
