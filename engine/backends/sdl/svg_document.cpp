// The root of an SVG picture.
#include "engine/backends/sdl/svg_document.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace engine::sdl {
namespace {

struct Attribute {
  // The value is the text between the quotes, or empty when there is no '='. The source keeps name
  // and quotes, so ResizedTo can write the attribute back unchanged.
  std::string name, value, source;  // source: the attribute as written
};

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// Attributes of a start tag from `at` (just past the element name) up to its closing '>';
// `end` receives the offset of that '>' (or of "/>"). False when the tag never closes.
bool ReadAttributes(const std::string& text, size_t at, std::vector<Attribute>& out, size_t& end) {
  size_t i = at;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) return false;
    if (text[i] == '>' || (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>')) {
      end = i;
      return true;
    }
    size_t nameBegin = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    // No name can start here, as with a stray quote. Returning also keeps the loop from standing
    // still, since nothing was consumed.
    if (i == nameBegin) return false;
    Attribute a;
    a.name = text.substr(nameBegin, i - nameBegin);
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // A name without '=' is let through here with an empty value; ScanSvg refuses it later in
    // Parse, with its line.
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
      if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
      char quote = text[i];
      // Looking for the same quote that opened the value lets it hold '>' or the other kind of
      // quote without ending the tag.
      size_t close = text.find(quote, i + 1);
      if (close == std::string::npos) return false;
      a.value = text.substr(i + 1, close - i - 1);
      i = close + 1;
    }
    a.source = text.substr(nameBegin, i - nameBegin);
    out.push_back(std::move(a));
  }
  return false;
}

// A length in pixels: unitless, "px" or "pt"; 0 for anything else (percentages, em, ...).
float PixelLength(const std::string& value) {
  const char* begin = value.c_str();
  char* rest = nullptr;
  float v = std::strtof(begin, &rest);
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (rest == begin || !(v > 0)) return 0;
  std::string unit(rest);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
  if (unit.empty() || unit == "px") return v;
  // There are 96 pixels and 72 points to the inch, so "72pt" gives 96.
  if (unit == "pt") return v * 96.0f / 72.0f;
  return 0;
}

bool ParseViewBox(const std::string& value, float& w, float& h) {
  // The list may use commas or spaces: "0,0,64,32" and "0 0 64 32" both give w = 64 and h = 32.
  std::string spaced = value;
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(spaced);
  float x = 0, y = 0;
  if (!(in >> x >> y >> w >> h)) return false;
  return w > 0 && h > 0;
}

size_t FindRoot(const std::string& text) {
  for (size_t at = text.find("<svg"); at != std::string::npos; at = text.find("<svg", at + 1)) {
    char after = at + 4 < text.size() ? text[at + 4] : '\0';
    // The name must end after "<svg", so a longer one such as "<svgfoo" is passed over. Text that
    // stops right there yields '\0', which does not match either.
    if (std::isspace(static_cast<unsigned char>(after)) || after == '>' || after == '/') return at;
  }
  return std::string::npos;
}

std::string Number(float v) {
  std::ostringstream out;
  // Stream formatting writes 64 as "64" and 12.5 as "12.5", with no padding zeros.
  out << v;
  return out.str();
}

}  // namespace

// Finds the root tag, settles the size and the viewBox from its attributes, then has ScanSvg check
// the whole text. That order matters: the scan needs the size to measure coverage.
std::optional<SvgDocument> SvgDocument::Parse(std::string text, std::string* problem) {
  auto refuse = [&](std::string why) -> std::optional<SvgDocument> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  size_t root = FindRoot(text);
  if (root == std::string::npos) {
    SvgScan scan = ScanSvg(text, 0, 0);  // says what is wrong, where it can
    return refuse(scan.problem.empty() ? "no <svg> element" : scan.problem);
  }
  std::vector<Attribute> attributes;
  SvgDocument doc;
  doc.rootAttributesBegin_ = root + 4;
  if (!ReadAttributes(text, doc.rootAttributesBegin_, attributes, doc.rootAttributesEnd_)) {
    SvgScan scan = ScanSvg(text, 0, 0);
    return refuse(scan.problem.empty() ? "the <svg> tag is not well-formed" : scan.problem);
  }

  float width = 0, height = 0, boxW = 0, boxH = 0;
  for (const Attribute& a : attributes) {
    if (a.name == "width") {
      width = PixelLength(a.value);
    } else if (a.name == "height") {
      height = PixelLength(a.value);
    } else if (a.name == "viewBox") {
      if (ParseViewBox(a.value, boxW, boxH)) doc.viewBox_ = a.value;
    } else if (a.name != "preserveAspectRatio") {
      // Width, height, viewBox and preserveAspectRatio are left out because ResizedTo writes its
      // own, and an attribute given twice is not well-formed XML. The leading space separates each
      // one from what precedes it.
      doc.attributesKept_ += " " + a.source;
    }
  }
  // The two count only as a pair: width="100%" with height="50" gives a width of 0, and the
  // viewBox decides instead.
  if (width > 0 && height > 0) {
    doc.width_ = width;
    doc.height_ = height;
  } else if (boxW > 0) {
    doc.width_ = boxW;
    doc.height_ = boxH;
  } else {
    return refuse("the <svg> element has no size (width and height in pixels, or a viewBox)");
  }
  // Without a viewBox a new width and height would only crop or pad the drawing. A 64 x 32 picture
  // gets "0 0 64 32", which makes its coordinates stretch with the root.
  if (doc.viewBox_.empty()) doc.viewBox_ = "0 0 " + Number(doc.width_) + " " + Number(doc.height_);
  // The shapes' coordinates are in viewBox units: coverage is measured against its area.
  SvgScan scan = ScanSvg(text, boxW > 0 ? boxW : doc.width_, boxW > 0 ? boxH : doc.height_);
  if (!scan.problem.empty()) return refuse(std::move(scan.problem));
  doc.scan_ = scan;
  // Moved only after the scan, which reads it through a view. The root offsets are positions, so
  // they still hold in text_.
  doc.text_ = std::move(text);
  return doc;
}

std::string SvgDocument::ResizedTo(int width, int height) const {
  std::string out;
  out.reserve(text_.size() + 96);
  // The result is the text up to and including "<svg", the kept attributes, the four new ones,
  // then the old text from the closing '>' or "/>" on.
  out.append(text_, 0, rootAttributesBegin_);
  out += attributesKept_;
  out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
         "\" viewBox=\"" + viewBox_ + "\" preserveAspectRatio=\"none\"";
  out.append(text_, rootAttributesEnd_, std::string::npos);
  return out;
}

}  // namespace engine::sdl
