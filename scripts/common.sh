# Shared by the play and test commands: installs what the build needs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

VARN_PACKAGES=(cmake ninja-build g++ clang pkg-config libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libjpeg-dev libcrypt-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra qt6-base-dev)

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

# How many compilers a build runs at once: CMAKE_BUILD_PARALLEL_LEVEL when
# set, else a -j of MAKEFLAGS (as make passes on to what it starts, "-j4",
# "-j 4" or "--jobs=4"), else every core there is.
build_jobs() {
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-}
  if [[ -z $jobs && -n ${MAKEFLAGS:-} ]]; then
    jobs=$(sed -nE 's/(^|.* )(-j *|--jobs=)([0-9]+).*/\3/p' <<<" $MAKEFLAGS")
  fi
  if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then jobs=$(nproc); fi
  echo "$jobs"
}
