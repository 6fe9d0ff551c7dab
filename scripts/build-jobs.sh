# The number of build jobs for this machine now: one per core, but no more than the memory
# available holds at the largest job's peak, so a busy machine is not driven out of memory.
# Sourced by the scripts; the argument is one job's peak in MiB (the figures below).
build_jobs() {
  local per_job_mib=$1 cores available_mib by_memory
  cores=$(nproc)
  available_mib=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
  by_memory=$((available_mib / per_job_mib))
  ((by_memory < 1)) && by_memory=1
  echo $((by_memory < cores ? by_memory : cores))
}

# The peak resident memory of the largest job, compile or link, measured one at a time with
# /usr/bin/time -v, with a quarter on top (the README gives the figures):
# g++ in the optimised builds with debug information (RelWithDebInfo): the compile of
# tests/core/startup/StartUpRoadTest.cpp, 1,099 MiB (the link of tests_core: 711 MiB);
GXX_JOB_MIB=1400
# clang++ in the Debug build with the address and undefined-behaviour sanitizers: the link of
# tests_core, 1,350 MiB (the compile of StartUpRoadTest.cpp: 657 MiB).
CLANG_SANITIZE_JOB_MIB=1700
