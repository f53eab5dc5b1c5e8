# Shared by the play and test commands: installs what the build needs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

VARN_PACKAGES=(cmake ninja-build g++ clang pkg-config libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libjpeg-dev libcrypt-dev libfreetype-dev fonts-dejavu-core qt6-base-dev)

install_packages() {
  local missing=()
  for p in "${VARN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
