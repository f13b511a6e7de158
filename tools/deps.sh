# Shared by ./run and ./test: the Debian packages the build needs, installed when missing.
# Sourced, not run.

SALTWAKE_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libepoxy-dev libglm-dev libsqlite3-dev libfreetype-dev libfontconfig-dev libpng-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  glslang-tools desktop-file-utils fonts-noto-cjk fonts-wqy-microhei libgl1-mesa-dri libegl-mesa0 xvfb xauth
  libegl1 libgles2 libgles-dev locales
)

saltwake_install_deps() {
  local missing=()
  local p
  for p in "${SALTWAKE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "saltwake: these packages are missing. Install them, then run this again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "saltwake: installing ${missing[*]}" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# SALTWAKE_JOBS caps build and test parallelism on a shared machine.
saltwake_jobs() {
  if [ -n "${SALTWAKE_JOBS:-}" ]; then echo "$SALTWAKE_JOBS"; return; fi
  nproc 2>/dev/null || echo 2
}
