/*
 * Hands each libFuzzer input to runChunk whole, then returns 0.
 */
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
   velkfuzz::runChunk({data, size});
   return 0;
}
