# Shared by scripts/fuzz and scripts/test: builds the fuzz targets with clang and lays out each
# target's starting inputs. Source it with $root set to the repository.

fuzz_build="$root/build/fuzz"
# Runs of each target in scripts/test, beyond its seeds and regression inputs.
fuzz_ci_runs=5000
fuzz_targets=(settings_file_fuzz case_base_fuzz param_file_fuzz import_fuzz report_lines_fuzz
  text_viewer_fuzz cp1251_fuzz)

# True when clang++ links a fuzz target with the sanitizers. Linking one tells it whatever folder
# layout the installed clang keeps its runtimes in.
fuzz_available() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe status=1
  probe=$(mktemp -d) || return 1
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
    >"$probe/probe.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    >/dev/null 2>&1 && status=0
  rm -rf "$probe"
  return $status
}

# Several runs of scripts/fuzz started at once build one after another: two builds in the one
# folder at the same time break each other's regeneration of the build files.
fuzz_make() {
  mkdir -p "$fuzz_build"
  (
    flock 9
    cmake -S "$root/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$fuzz_build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" "$@"
  ) 9>"$fuzz_build/.build.lock"
}

# Copies the target's seeds (shipped and test files, and fuzz/seeds/TARGET) into one folder and
# prints its path.
fuzz_seed_dir() {
  local target=$1 dir="$fuzz_build/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  local name file
  while read -r name file; do
    case "$name" in '#'* | '') continue ;; esac
    [ "$name" = "$target" ] && cp "$root/$file" "$dir/$(echo "$file" | tr / _)"
  done <"$root/fuzz/seed_files"
  if [ -d "$root/fuzz/seeds/$target" ]; then
    cp "$root/fuzz/seeds/$target"/* "$dir/" 2>/dev/null || true
  fi
  echo "$dir"
}

# The inputs that once failed; the folder may be empty.
fuzz_regression_dir() {
  local dir="$root/fuzz/regression/$1"
  mkdir -p "$dir"
  echo "$dir"
}

# Runs every target for $fuzz_ci_runs runs from its seeds and the inputs that once failed, each
# from the same random seed, with a fresh folder for what it learns; stops at the first failure.
fuzz_ci() {
  local target work log
  for target in "${fuzz_targets[@]}"; do
    work="$fuzz_build/ci-corpus/$target"
    rm -rf "$work"
    mkdir -p "$work"
    log="$fuzz_build/$target.ci.log"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 "$fuzz_build/$target" \
      -runs="$fuzz_ci_runs" -seed=1 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$fuzz_build/$target." \
      "$work" "$(fuzz_seed_dir "$target")" "$(fuzz_regression_dir "$target")" >"$log" 2>&1; then
      cat "$log" >&2
      echo "fuzz target $target failed" >&2
      return 1
    fi
    echo "$target: $(grep -E '^Done' "$log")"
  done
}
