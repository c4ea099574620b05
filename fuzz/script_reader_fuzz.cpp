// Fuzzes the automation-script reader and the expectation paths: never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/automation/driver.h"
#include "engine/automation/script_reader.h"

// Each input is read as one script line; if that yields a command with arguments, the first
// becomes a path into a small fixed state, and the rest of the line the value expected there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto cmd = engine::ParseScriptLine(text);
  if (cmd && !cmd->args.empty()) {
    static const nlohmann::json state = {
        {"view", "01"}, {"inventory", {{{"item", nullptr}}}}, {"texts", {"a"}}};
    bool found = false;
    engine::SelectJsonPath(state, cmd->args[0], &found);
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // line filters out.
    nlohmann::json expected = nlohmann::json::parse(cmd->rest, nullptr, false);
    if (!expected.is_discarded() && cmd->args.size() > 1)
      (void)engine::CheckExpectation(state, cmd->args[0], cmd->args[1], expected);
  }
  return 0;
}
