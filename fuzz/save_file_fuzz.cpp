// Fuzzes the save-file decoder: any bytes decode without a crash, and whatever decodes encodes
// and decodes again to the same entries, in the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/save_file_format.h"

namespace {

void CheckRoundTrip(const engine::DecodedSaveFile& decoded) {
  if (decoded.status != engine::DecodeStatus::kOk) return;
  std::optional<std::string> encoded = engine::EncodeSaveFile(decoded.entries);
  if (!encoded) std::abort();  // decoded text must be encodable
  engine::DecodedSaveFile again = engine::DecodeSaveFile(*encoded);
  if (again.status != engine::DecodeStatus::kOk || again.entries != decoded.entries) std::abort();
  if (engine::EncodeSaveFile(again.entries) != encoded) std::abort();  // one encoding per state
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // As a whole file: the envelope checks.
  CheckRoundTrip(engine::DecodeSaveFile(input));
  // As the entries of an intact envelope: the checksum would stop nearly every mutation before
  // the entries parser otherwise.
  CheckRoundTrip(engine::DecodeSaveFile(engine::SealSaveFile(input)));
  return 0;
}
