// libFuzzer target for the save reader. Build with clang and -DBRINDLEWICK_FUZZ=ON,
// then run from the seed corpus, for example:
//   build/fuzz/tests/fuzz/save_json_fuzz -max_len=65536 tests/fuzz/corpus/save-json
#include <cstddef>
#include <cstdint>

#include "SaveJsonFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!SaveJsonInputHolds(std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
  return 0;
}
