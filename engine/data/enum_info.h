// Names of enumeration members, for scene files, messages and the state line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
};

// Specialise for each enumeration a scene file may name:
//   template <> struct EnumInfo<Dir> { static const std::vector<EnumMember<Dir>>& Members(); };
// When several members share a value, the first listed is the one Name() gives.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires {
  EnumInfo<E>::Members();
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& m : EnumInfo<E>::Members()) {
    if (m.name == name) return m.value;
  }
  return std::nullopt;
}

template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& m : EnumInfo<E>::Members()) {
    if (m.value == value) return std::string(m.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::string EnumMemberList() {
  std::string out;
  for (const auto& m : EnumInfo<E>::Members()) {
    if (!out.empty()) out += ", ";
    out += m.name;
  }
  return out;
}

}  // namespace engine
