// Sprite lists: the quick reader takes the plain shape and reads it exactly as the JSON parser
// does; everything else it leaves to the parser, whose verdict then stands.
#include "engine/data/sprite_list.h"

#include <cctype>
#include <ostream>

#include <gtest/gtest.h>

namespace {

using engine::ParseSpriteList;
using engine::ReadPlainSpriteList;
using engine::ReadSpriteList;
using engine::SpriteListEntries;

// Gives each JSON text to the parser, to the quick reader and to ReadSpriteList, and compares what
// they return. No value from the parser means that the text is refused; no value from the quick
// reader only means that it stands aside. Whenever the quick reader does answer, it must give the
// parser's entries, and ReadSpriteList must match the parser in every case. The table only
// compares the readers with each other, so two separate tests at the end spell out the entries
// themselves.
struct ListCase {
  const char* what;
  // A std::string rather than a C string, so that a case can hold a NUL byte.
  std::string text;
  bool quick;   // the quick reader reads it (else it leaves it to the parser)
  bool object;  // the parser takes it for an object
};

// The quick reader must stand aside for escapes, for bytes beyond ASCII and for values that are
// not lists of strings, even where the parser accepts them: UTF-8 in a name is false, true, while
// a stray \xff is refused by both. No row may be true, false, since the quick reader would then
// accept what the parser refuses. The NUL case passes its length, 4, because the string would
// otherwise end after "{}".
const ListCase kCases[] = {
    {"a good list", R"({"a/open": ["a/base", "a/lid"], "a/plain": ["a/base"]})", true, true},
    {"space of every kind", " \t\r\n{ \"a\" :\n[ \"x\" ,\t\"y\" ] ,\r\n\"b\":[\"z\"] }\n \t", true,
     true},
    {"names out of order", R"({"b": ["x"], "a": ["y"], "a/c": ["z"], "A": ["w"]})", true, true},
    {"a name given twice keeps its last list", R"({"a": ["x"], "b": ["z"], "a": ["y", "x"]})", true,
     true},
    {"an empty object", "{}", true, true},
    {"an empty object with space", " { \n } ", true, true},
    {"an empty list", R"({"a": [], "b": ["x"]})", true, true},
    {"an empty name and layer", R"({"": [""]})", true, true},
    {"printable ASCII of every kind", "{\"~!#$%&'()*+,-./:;<=>?@[]^_`{|} \x7f\": [\"x\"]}", true,
     true},
    {"an escape in a name", R"({"a\u0062": ["x"]})", false, true},
    {"an escaped slash in a layer", R"({"a": ["x\/y"]})", false, true},
    {"an escaped quote", R"({"a\"b": ["x"]})", false, true},
    {"UTF-8 in a name", "{\"caf\xc3\xa9\": [\"x\"]}", false, true},
    {"a byte that is no UTF-8", "{\"a\xff\": [\"x\"]}", false, false},
    {"a raw tab inside a string", "{\"a\tb\": [\"x\"]}", false, false},
    {"a number for a layer", R"({"a": ["x", 3, "y"]})", false, true},
    {"null for a layer", R"({"a": [null]})", false, true},
    {"a list inside a list", R"({"a": [["x"]]})", false, true},
    {"a string for a list", R"({"a": "x"})", false, true},
    {"an object for a list", R"({"a": {"b": ["x"]}})", false, true},
    {"true for a list", R"({"a": true})", false, true},
    {"a bad value given first, then a good one", R"({"a": 3, "a": ["x"]})", false, true},
    {"a byte-order mark first", "\xef\xbb\xbf{\"a\": [\"x\"]}", false, true},
    {"a list at the top", R"(["a", "b"])", false, false},
    {"a string at the top", R"("a")", false, false},
    {"an unclosed object", R"({"a": ["x"])", false, false},
    {"an unclosed list", R"({"a": ["x")", false, false},
    {"an unclosed string", R"({"a": ["x)", false, false},
    {"a comma before the brace", R"({"a": ["x"],})", false, false},
    {"a comma before the bracket", R"({"a": ["x",]})", false, false},
    {"no comma between entries", R"({"a": ["x"] "b": ["y"]})", false, false},
    {"no colon", R"({"a" ["x"]})", false, false},
    {"a name without quotes", R"({a: ["x"]})", false, false},
    {"single quotes", R"({'a': ['x']})", false, false},
    {"text after the object", R"({"a": ["x"]} x)", false, false},
    {"two objects", R"({}{})", false, false},
    {"a comment", "{\"a\": [\"x\"]} // note", false, false},
    {"a NUL byte after the object, where the parser stops", std::string("{}\0x", 4), false, true},
    {"nothing", "", false, false},
    {"space only", " \n", false, false},
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

// Needs no state: the readers work on the text alone.
class SpriteListCaseTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SpriteListCaseTest, QuickReaderAgreesWithTheParserOrStandsAside) {
  const ListCase& c = GetParam();
  const std::optional<SpriteListEntries> parsed = ParseSpriteList(c.text);
  const std::optional<SpriteListEntries> quick = ReadPlainSpriteList(c.text);
  EXPECT_EQ(parsed.has_value(), c.object);
  // Keeps the quick reader useful: if it stood aside for everything, the comparison below would
  // never run and only this check would fail.
  EXPECT_EQ(quick.has_value(), c.quick);
  // Standing aside is no disagreement. An escaped name gives a value from the parser and none
  // here, so comparing without this guard would fail.
  if (quick) {
    EXPECT_EQ(quick, parsed);
  }
  // Must hold whichever way the text was read, refused texts included.
  EXPECT_EQ(ReadSpriteList(c.text), parsed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteListCaseTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                           // Keeps only letters and digits, as test names require; two cases that
                           // differ only in spaces or punctuation would clash.
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

using Layers = std::vector<std::optional<std::string>>;

TEST(SpriteListTest, EntriesAreSortedByNameAndARepeatedNameKeepsItsLastList) {
  const std::string text = R"({"b": ["x"], "a": ["1"], "a/c": [], "a": ["2", "3"]})";
  // The first list of "a", with "1", is gone and "2", "3" take its place. Sorting puts "a" before
  // "a/c", its own prefix, and "b" last, though "b" came first in the text. An empty list stays as
  // an entry.
  const SpriteListEntries expected = {
      {"a", Layers{"2", "3"}}, {"a/c", Layers{}}, {"b", Layers{"x"}}};
  EXPECT_EQ(ReadPlainSpriteList(text), expected);
  EXPECT_EQ(ParseSpriteList(text), expected);
}

TEST(SpriteListTest, WhatIsNoListOrNoStringIsMarkedForTheCatalogToJudge) {
  // A missing value has two levels: in place of the list it means that the value was no list,
  // inside a list that this layer was no string. The bad layer keeps its place between "x" and
  // "y", and an empty list remains distinct from no list.
  const SpriteListEntries expected = {
      {"a", std::nullopt}, {"b", Layers{"x", std::nullopt, "y"}}, {"c", Layers{}}};
  // The number and the false both rule out the quick reader, so these entries come from the
  // parser.
  EXPECT_EQ(ReadSpriteList(R"({"a": 3, "b": ["x", false, "y"], "c": []})"), expected);
}

}  // namespace
