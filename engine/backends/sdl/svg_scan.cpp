// The pass over an SVG picture's text: XML well-formedness, drawn shapes, covered area.
#include "engine/backends/sdl/svg_scan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

namespace engine::sdl {
namespace {

// The shapes SDL_image's reader draws; everything else (groups, gradients, text, use) is not one.
bool IsShape(std::string_view name) {
  return name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
         name == "line" || name == "polyline" || name == "polygon";
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// Reads the numbers of an SVG list ("1.5-2e3,.5 .5"), as the path and points syntax allows.
class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  // Reads "1.5-2e3,.5 .5" as 1.5, -2000, 0.5 and 0.5: a sign or a second dot ends the number
  // before it, so no separator is needed.
  bool Next(double& out) {
    Skip();
    if (at_ >= text_.size()) return false;
    size_t start = at_;
    if (text_[at_] == '+' || text_[at_] == '-') ++at_;
    bool digits = false, dot = false;
    while (at_ < text_.size()) {
      char c = text_[at_];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits = true;
      } else if (c == '.' && !dot) {
        dot = true;
      } else {
        break;
      }
      ++at_;
    }
    if (!digits) {
      // Steps back over a lone sign or dot, so a failed read leaves the position at the character
      // that could not be read and SkipOne can pass it.
      at_ = start;
      return false;
    }
    // The exponent is taken only when a digit follows the 'e' and its optional sign; otherwise the
    // 'e' stays unread.
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      size_t e = at_ + 1;
      if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
      if (e < text_.size() && std::isdigit(static_cast<unsigned char>(text_[e]))) {
        at_ = e;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
      }
    }
    out = std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
    // A number too large for a double, such as 1e999, comes back infinite; as 0 it cannot make a
    // box endless.
    if (!std::isfinite(out)) out = 0;
    return true;
  }
  // An arc's flag: one character, '0' or '1', which may stand against the next number.
  bool Flag(double& out) {
    // Next would read "011.5" as 11.5; two calls here take 0 and 1 and leave 1.5 for the
    // coordinate.
    Skip();
    if (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) {
      out = text_[at_++] - '0';
      return true;
    }
    return false;
  }
  // The next command letter, or 0 when a number follows (an implicit repetition).
  char Command() {
    // The letter 'e' is left alone because it belongs to numbers and names no path command.
    Skip();
    if (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])) &&
        text_[at_] != 'e' && text_[at_] != 'E')
      return text_[at_++];
    return 0;
  }
  bool Done() {
    Skip();
    return at_ >= text_.size();
  }
  // Past a character that is neither a number nor a command: what a lenient reader would do.
  void SkipOne() {
    if (at_ < text_.size()) ++at_;
  }

 private:
  void Skip() {
    while (at_ < text_.size() &&
           (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ','))
      ++at_;
  }
  std::string_view text_;
  size_t at_ = 0;
};

struct Box {
  // The box starts inside out, so the first point added sets all four sides. minY copies minX and
  // maxY copies maxX, which needs them declared in this order.
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
  void Add(double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  double Area(double grow = 0) const {
    // No point was added. Without this the infinities would go into the product below.
    if (minX > maxX) return 0;
    // With grow as the stroke width, a flat line still has an area: from (0,5) to (100,5) with
    // stroke 2 it is 102 * 2 = 204.
    return (maxX - minX + grow) * (maxY - minY + grow);
  }
};

// The bounding box of path data, control points included (a curve lies within them).
Box PathBox(std::string_view d) {
  // Walks the path with a current point (x, y) and the start of the current subpath. In the
  // switch, continue means the command was read in full, while break falls through to SkipOne, so
  // each turn of the loop consumes something.
  Numbers n(d);
  Box box;
  double x = 0, y = 0, startX = 0, startY = 0;
  char command = 0;
  int guard = 0;
  while (!n.Done() && ++guard < 10'000'000) {
    // Without a new letter the previous command stays in force, as in "L 1 1 2 2", which draws two
    // lines.
    if (char c = n.Command()) command = c;
    bool relative = std::islower(static_cast<unsigned char>(command));
    double v[7];
    auto read = [&](int count) {
      for (int i = 0; i < count; ++i) {
        if (!n.Next(v[i])) return false;
      }
      return true;
    };
    auto point = [&](double px, double py) {
      // Lower-case commands count from the current point, which changes only after the whole
      // command is read, so the control points and the end of a curve share one origin.
      if (relative) {
        px += x;
        py += y;
      }
      box.Add(px, py);
      return std::pair{px, py};
    };
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
      case 'L':
      case 'T':
        if (!read(2)) break;
        std::tie(x, y) = point(v[0], v[1]);
        if (std::toupper(static_cast<unsigned char>(command)) == 'M') {
          startX = x;
          startY = y;
          // "m10 10 5 0" therefore moves to (10,10) and draws to (15,10). The case of the letter
          // is kept, so the later pairs stay relative or absolute.
          command = relative ? 'l' : 'L';  // further pairs draw lines
        }
        continue;
      case 'H':
        if (!n.Next(v[0])) break;
        x = relative ? x + v[0] : v[0];
        box.Add(x, y);
        continue;
      case 'V':
        if (!n.Next(v[0])) break;
        y = relative ? y + v[0] : v[0];
        box.Add(x, y);
        continue;
      case 'C':
        if (!read(6)) break;
        // The returned point is dropped: a control point widens the box but does not become the
        // current point.
        point(v[0], v[1]);
        point(v[2], v[3]);
        std::tie(x, y) = point(v[4], v[5]);
        continue;
      case 'S':
      // Both take one control point and one end point, so they share the reading.
      case 'Q':
        if (!read(4)) break;
        point(v[0], v[1]);
        std::tie(x, y) = point(v[2], v[3]);
        continue;
      case 'A': {
        if (!read(3) || !n.Flag(v[3]) || !n.Flag(v[4]) || !n.Next(v[5]) || !n.Next(v[6])) break;
        double rx = std::abs(v[0]), ry = std::abs(v[1]);
        std::tie(x, y) = point(v[5], v[6]);
        // With radii of 5 and an end at (10,0) this adds (0,-10) and (20,10).
        box.Add(x - 2 * rx, y - 2 * ry);  // the arc stays within its ellipse's reach
        box.Add(x + 2 * rx, y + 2 * ry);
        continue;
      }
      case 'Z':
        // Closing returns to the subpath's start, from which a following relative command counts.
        x = startX;
        y = startY;
        // Z takes no numbers, so it must not repeat. Left in force, a number after it would bring
        // the loop back here without consuming anything, until the guard ran out.
        command = 0;
        continue;
      default:
        break;
    }
    n.SkipOne();  // something no reader makes sense of: step over it
  }
  return box;
}

Box PointsBox(std::string_view points) {
  Numbers n(points);
  Box box;
  // The loop below adds a point only when both numbers were read, so an odd last number is
  // ignored.
  double px, py;
  while (n.Next(px) && n.Next(py)) box.Add(px, py);
  return box;
}

// How a transform attribute scales areas: the product of its parts' determinants.
double AreaScale(std::string_view transform) {
  // "translate(3 4) scale(2)" gives 4 and "scale(2,3)" gives 6. Moves, rotations and skews keep
  // areas as they are, so those names add no factor.
  double scale = 1;
  size_t at = 0;
  while (at < transform.size()) {
    size_t open = transform.find('(', at);
    size_t close = open == std::string_view::npos ? open : transform.find(')', open);
    if (close == std::string_view::npos) break;
    std::string_view name = transform.substr(at, open - at);
    // The slice begins right after the previous ')', so it can carry spaces or a comma before the
    // name.
    while (!name.empty() && !std::isalpha(static_cast<unsigned char>(name.front())))
      name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
      name.remove_suffix(1);
    Numbers n(transform.substr(open + 1, close - open - 1));
    std::vector<double> v;
    for (double d; n.Next(d);) v.push_back(d);
    if (name == "scale" && !v.empty()) {
      // A single factor applies to both axes and so counts twice. The absolute value makes a
      // mirroring scale(-1,1) count as 1.
      scale *= std::abs(v[0] * (v.size() > 1 ? v[1] : v[0]));
    } else if (name == "matrix" && v.size() >= 4) {
      // This is the determinant |ad - bc| of matrix(a b c d e f); e and f only move the shape.
      scale *= std::abs(v[0] * v[3] - v[1] * v[2]);
    }
    at = close + 1;
  }
  return scale;
}

double Number(const std::map<std::string, std::string, std::less<>>& attributes,
              std::string_view name, double fallback = 0) {
  auto it = attributes.find(name);
  if (it == attributes.end()) return fallback;
  // strtod stops at the first character that is no part of a number, so "12px" reads as 12 and
  // text without a number as 0, not as the fallback.
  double value = std::strtod(it->second.c_str(), nullptr);
  return std::isfinite(value) ? value : fallback;
}

// The area a shape's bounding box covers, before its transforms.
double ShapeArea(std::string_view name,
                 const std::map<std::string, std::string, std::less<>>& attributes) {
  auto text = [&](std::string_view key) -> std::string_view {
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string_view() : std::string_view(it->second);
  };
  // The fallback of 1 is SVG's own default stroke width. It widens the boxes of lines, polylines
  // and polygons below.
  double stroke = std::abs(Number(attributes, "stroke-width", 1));
  if (name == "rect") {
    return std::abs(Number(attributes, "width") * Number(attributes, "height"));
  }
  if (name == "circle") {
    double r = std::abs(Number(attributes, "r"));
    // The bounding square has sides of 2r: a radius of 10 gives 400.
    return 4 * r * r;
  }
  if (name == "ellipse") {
    return 4 * std::abs(Number(attributes, "rx") * Number(attributes, "ry"));
  }
  if (name == "line") {
    Box box;
    box.Add(Number(attributes, "x1"), Number(attributes, "y1"));
    box.Add(Number(attributes, "x2"), Number(attributes, "y2"));
    return box.Area(stroke);
  }
  if (name == "polyline" || name == "polygon") return PointsBox(text("points")).Area(stroke);
  return PathBox(text("d")).Area();
}

// What an open element hands to its children, plus its name and line for checking the end tag and
// reporting an element left open.
struct Open {
  std::string name;
  int line;
  double areaScale;
  bool inDefs;
};

// The XML of the picture, one piece at a time, with the line each starts on.
class Scanner {
 public:
  Scanner(std::string_view text, double pictureArea, SvgScan& out)
      : text_(text), pictureArea_(pictureArea), out_(out) {}

  // Each turn handles the text up to the next '<' and then the markup there. A handler must move
  // at_ past its piece or call Fail; otherwise the loop would not end.
  void Run() {
    while (out_.problem.empty() && at_ < text_.size()) {
      size_t lt = text_.find('<', at_);
      if (lt == std::string_view::npos) {
        Text(text_.substr(at_));
        at_ = text_.size();
        break;
      }
      Text(text_.substr(at_, lt - at_));
      at_ = lt;
      // The longer openings come first, because "<!" also matches comments and CDATA, and
      // Declaration would end them at their first '>'.
      if (Starts("<!--")) {
        Skip("-->", "a comment");
      } else if (Starts("<![CDATA[")) {
        Skip("]]>", "a CDATA section");
      } else if (Starts("<?")) {
        Skip("?>", "a processing instruction");
      } else if (Starts("<!")) {
        Declaration();
      } else if (Starts("</")) {
        EndTag();
      } else {
        StartTag();
      }
    }
    if (!out_.problem.empty()) return;
    // Reports the innermost open element, with the line where it was opened.
    if (!stack_.empty()) {
      Fail(stack_.back().line, "<" + stack_.back().name + "> is never closed");
    } else if (!sawRoot_) {
      Fail(Line(), "no <svg> element");
    }
  }

 private:
  bool Starts(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
  int Line() {
    // Counts newlines only from where the last call stopped, so the whole scan passes over the
    // text once. Call it before moving at_ to get the line a piece starts on.
    for (; lineAt_ < at_ && lineAt_ < text_.size(); ++lineAt_) line_ += text_[lineAt_] == '\n';
    return line_;
  }
  void Fail(int line, const std::string& what) {
    // The first problem wins. Run still handles the tag after a bad text, and that must not
    // replace the earlier message.
    if (out_.problem.empty()) out_.problem = "line " + std::to_string(line) + ": " + what;
  }
  void Text(std::string_view text) {
    bool blank = std::all_of(text.begin(), text.end(),
                             [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    // With no element open the position is before or after the root, where only white space may
    // stand.
    if (!blank && (stack_.empty())) Fail(Line(), "text outside the <svg> element");
  }
  void Skip(std::string_view end, const char* what) {
    int line = Line();
    size_t close = text_.find(end, at_);
    if (close == std::string_view::npos) return Fail(line, std::string(what) + " never ends");
    at_ = close + end.size();
  }
  // <!DOCTYPE ...>, perhaps with an internal subset in brackets.
  void Declaration() {
    int line = Line();
    // A '>' inside the brackets belongs to an inner declaration, as in <!DOCTYPE svg [<!ENTITY a
    // "b">]>, so only one at depth 0 ends the whole.
    int depth = 0;
    for (size_t i = at_ + 2; i < text_.size(); ++i) {
      if (text_[i] == '[') ++depth;
      if (text_[i] == ']') --depth;
      if (text_[i] == '>' && depth <= 0) {
        at_ = i + 1;
        return;
      }
    }
    Fail(line, "a declaration never ends");
  }
  std::string Name() {
    size_t start = at_;
    while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
    return std::string(text_.substr(start, at_ - start));
  }
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  void EndTag() {
    int line = Line();
    at_ += 2;
    std::string name = Name();
    SkipSpace();
    if (at_ >= text_.size() || text_[at_] != '>') return Fail(line, "</" + name + " never ends");
    ++at_;
    if (stack_.empty()) return Fail(line, "</" + name + "> closes nothing");
    // Elements must close in reverse order of opening, so the end tag has to name the top of the
    // stack.
    if (stack_.back().name != name) {
      return Fail(line, "</" + name + "> closes <" + stack_.back().name + "> opened on line " +
                            std::to_string(stack_.back().line));
    }
    stack_.pop_back();
  }
  // Reads the tag and its attributes first, then applies the rules in order: one root named svg,
  // the element limit, and the coverage of shapes.
  void StartTag() {
    int line = Line();
    ++at_;
    std::string name = Name();
    if (name.empty()) return Fail(line, "a '<' that starts no tag");
    std::map<std::string, std::string, std::less<>> attributes;
    for (;;) {
      SkipSpace();
      if (at_ >= text_.size()) return Fail(line, "<" + name + " never ends");
      // A '/' without '>' after it goes on to Name, which returns nothing, and is reported as no
      // attribute.
      if (text_[at_] == '>' || Starts("/>")) break;
      std::string key = Name();
      if (key.empty()) return Fail(Line(), "<" + name + "> holds something that is no attribute");
      SkipSpace();
      if (at_ >= text_.size() || text_[at_] != '=')
        return Fail(Line(), "attribute " + key + " of <" + name + "> has no value");
      ++at_;
      SkipSpace();
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
        return Fail(Line(), "attribute " + key + " of <" + name + "> is not in quotes");
      char quote = text_[at_];
      size_t close = text_.find(quote, at_ + 1);
      if (close == std::string_view::npos)
        return Fail(Line(), "attribute " + key + " of <" + name + "> never ends");
      // emplace leaves an existing key alone and returns false in .second, which is how a repeated
      // attribute is noticed.
      if (!attributes.emplace(key, std::string(text_.substr(at_ + 1, close - at_ - 1))).second)
        return Fail(Line(), "<" + name + "> has attribute " + key + " twice");
      at_ = close + 1;
    }
    bool selfClosing = Starts("/>");
    at_ += selfClosing ? 2 : 1;

    if (stack_.empty()) {
      if (sawRoot_) return Fail(line, "a second root element <" + name + ">");
      if (name != "svg") return Fail(line, "the root element is <" + name + ">, not <svg>");
      // Needed beside the stack because a self-closing root is never pushed: after "<svg/>" the
      // stack is empty, yet another element would be a second root.
      sawRoot_ = true;
    }
    // Counted before the comparison, so 20,000 elements pass and the next one ends the scan.
    if (++out_.elements > kMaxSvgElements) {
      return Fail(line, "more than " + std::to_string(kMaxSvgElements) +
                            " elements, more than a sprite may have");
    }
    // Scales multiply down the tree: a rect with scale(3) in a group with scale(2) has its area
    // multiplied by 4 * 9 = 36.
    double areaScale = stack_.empty() ? 1 : stack_.back().areaScale;
    if (auto t = attributes.find("transform"); t != attributes.end())
      areaScale *= AreaScale(t->second);
    // Inherited from the parent, so a rect in a group inside <defs> is left out as well.
    bool inDefs = !stack_.empty() && stack_.back().inDefs;
    if (IsShape(name) && !inDefs) {
      ++out_.shapes;
      double area = ShapeArea(name, attributes) * areaScale;
      // In a 100 x 100 picture a 50 x 50 rect adds 0.25 and a 500 x 500 one adds 1, not 25. A
      // picture area of 0, as Parse passes when it only wants the syntax problem, adds nothing.
      out_.coverage += pictureArea_ > 0 ? std::min(area / pictureArea_, 1.0) : 0;
      if (out_.coverage > kMaxSvgCoverage) {
        char covered[32];
        std::snprintf(covered, sizeof covered, "%.0f", kMaxSvgCoverage);
        return Fail(line, "its shapes cover more than " + std::string(covered) +
                              " times the picture's area, more than a sprite may (the "
                              "renderer would take seconds)");
      }
    }
    // A self-closing element has no children and no end tag, so it must not be pushed. The defs
    // flag is set here, for the children.
    if (!selfClosing) stack_.push_back({name, line, areaScale, inDefs || name == "defs"});
  }

  std::string_view text_;
  double pictureArea_;
  // Results go straight into the caller's scan, which has to outlive the scanner, as must the text
  // behind text_.
  SvgScan& out_;
  size_t at_ = 0;
  size_t lineAt_ = 0;
  int line_ = 1;
  bool sawRoot_ = false;
  std::vector<Open> stack_;
};

}  // namespace

SvgScan ScanSvg(std::string_view text, double width, double height) {
  SvgScan scan;
  // Tested before anything reads the text, so an oversized file costs no scan.
  if (text.size() > kMaxSvgBytes) {
    scan.problem = std::to_string(text.size()) + " bytes, more than the " +
                   std::to_string(kMaxSvgBytes) + " a sprite may have";
    return scan;
  }
  // A UTF-8 byte order mark is no white space and would be reported as text outside the root. It
  // holds no newline, so line numbers stay right.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
    scan.problem = "the file is empty";
    return scan;
  }
  Scanner(text, width * height, scan).Run();
  return scan;
}

}  // namespace engine::sdl
