// Plays a scripted playthrough and paints every view of the stage the first time the player sees
// it at rest, with its hotspots outlined, into one contact sheet: a picture of the whole stage for
// the design page, drawn by the game's own renderer.
//
//   view_sheet --script tests/e2e/tarnwell_full.script --out docs/stages/tarnwell_views.png
//
// A view is captured after the first command that leaves it current with the controls unlocked
// and no dialog open. Outlines: yellow for hotspots, cyan for zooms, red for the game's arrows.
// Cells are in the order of the view names; each carries its name in the top-left corner.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "app/game_session.h"
#include "app/options.h"
#include "engine/automation/driver.h"
#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_libraries.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui_walk.h"
#include "game/rooms/hotspot_buttons.h"

namespace {

// Canvas row 140 becomes picture row 0, and row 939 becomes row 799. Only y is shifted anywhere
// below, because the views start at canvas x 0.
constexpr int kViewTop = 140;  // the views' rect on the canvas
constexpr int kViewWidth = 720, kViewHeight = 800;
// Full object path of the views' parent. Take appends a view name to it, so a renamed object on
// this path leaves the hotspots without outlines.
const std::string kViews = "Game/Screen/Play/Views/";

struct Pixel {
  uint8_t r = 0, g = 0, b = 0;
};

// One captured view at full size.
struct Capture {
  // Row by row from the top left, 576000 pixels in all, black until written.
  std::vector<Pixel> pixels = std::vector<Pixel>(kViewWidth * kViewHeight);
  // Does no range check, so callers keep x and y inside the picture; Fill clips before it calls
  // this.
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * kViewWidth + x)]; }
};

struct Options {
  std::string script;
  std::filesystem::path out;
  std::string language = "English";
  int columns = 8;
  // Cell size relative to the view, above 0 and at most 1; 0.4 turns 720 x 800 into 288 x 320.
  double scale = 0.4;
};

int Usage() {
  std::cerr << "usage: view_sheet --script FILE --out FILE.png [--system-language NAME] "
               "[--columns N] [--scale S]\n";
  return 2;
}

// Climbs from the object to its root, putting each parent's name in front. The result has no
// leading slash, which the prefix tests in Take rely on; null gives an empty path.
std::string PathOf(const engine::GameObject* object) {
  std::string path;
  for (const engine::GameObject* o = object; o; o = o->Parent()) {
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  }
  return path;
}

// A 3 x 5 pixel font for view names: digits and the underscore.
const char* Glyph(char c) {
  // Fifteen cells each, three to a row from the top: '1' reads 010, 110, 010, 010, 111. A
  // character not listed gets a blank of the same length, so Label can index any glyph without
  // checking.
  static const std::map<char, const char*> glyphs = {
      {'0', "111101101101111"}, {'1', "010110010010111"}, {'2', "111001111100111"},
      {'3', "111001111001111"}, {'4', "101101111001001"}, {'5', "111100111001111"},
      {'6', "111100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"},
      {'9', "111101111001111"}, {'_', "000000000000111"}};
  auto it = glyphs.find(c);
  return it == glyphs.end() ? "000000000000000" : it->second;
}

// Clips to the picture, so callers may pass rects that hang over an edge: x0 = -2 with w = 4
// paints columns 0 and 1.
void Fill(Capture& c, int x0, int y0, int w, int h, Pixel colour) {
  for (int y = std::max(0, y0); y < std::min(kViewHeight, y0 + h); ++y) {
    for (int x = std::max(0, x0); x < std::min(kViewWidth, x0 + w); ++x) c.At(x, y) = colour;
  }
}

void Label(Capture& c, const std::string& name) {
  constexpr int kDot = 7;
  // Each character takes four dots, three for the glyph and one for the gap, inside a one-dot
  // margin. A four-character name gets a plate of 4 * 28 + 14 = 126 by 49 pixels.
  Fill(c, 0, 0, static_cast<int>(name.size()) * 4 * kDot + 2 * kDot, 7 * kDot, {20, 16, 24});
  for (size_t i = 0; i < name.size(); ++i) {
    const char* glyph = Glyph(name[i]);
    for (int gy = 0; gy < 5; ++gy) {
      for (int gx = 0; gx < 3; ++gx) {
        if (glyph[gy * 3 + gx] != '1') continue;
        Fill(c, kDot + static_cast<int>(i) * 4 * kDot + gx * kDot, kDot + gy * kDot, kDot, kDot,
             {255, 240, 200});
      }
    }
  }
}

// The outline of a node's rect (canvas units), shifted into the view picture.
void Outline(Capture& c, const engine::UiNode& node, Pixel colour) {
  const engine::Vec2 size = node.object->Rect().size;
  // Going through the world transform keeps the outline right for rotated or scaled nodes. The
  // corners run in ring order, so each neighbouring pair is a side and the last joins the first.
  const engine::Vec2 corners[4] = {
      node.world.Apply({-size.x / 2, -size.y / 2}), node.world.Apply({size.x / 2, -size.y / 2}),
      node.world.Apply({size.x / 2, size.y / 2}), node.world.Apply({-size.x / 2, size.y / 2})};
  for (int edge = 0; edge < 4; ++edge) {
    const engine::Vec2 a = corners[edge], b = corners[(edge + 1) % 4];
    // Based on the longer axis, so neighbouring samples are less than a pixel apart and the line
    // has no holes. The added one also keeps the division below from being by zero when a side has
    // no length.
    const int steps = static_cast<int>(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))) + 1;
    for (int s = 0; s <= steps; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(steps);
      const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t));
      const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t)) - kViewTop;
      Fill(c, x - 2, y - 2, 4, 4, colour);
    }
  }
}

// Copies the painted frame first and draws the outlines and label on the copy, so the scene itself
// stays unmarked for later captures.
Capture Take(const engine::Engine& engine, engine::sdl::OffscreenRenderer& painter,
             const std::string& view) {
  Capture c;
  painter.Render(engine);
  for (int y = 0; y < kViewHeight; ++y) {
    for (int x = 0; x < kViewWidth; ++x) {
      engine::sdl::OffscreenRenderer::Rgba p = painter.PixelAt(x, y + kViewTop);
      c.At(x, y) = {p.r, p.g, p.b};
    }
  }
  std::vector<engine::GameObject*> tappable = engine::TappableObjects(engine);
  // The closing slash keeps a view from also matching another whose name merely begins with the
  // same characters.
  const std::string prefix = kViews + view + "/";
  // The tappable list says which objects to outline; the walk supplies the world transform that
  // Outline needs for each.
  engine::WalkUi(engine, [&](const engine::UiNode& node) {
    if (std::find(tappable.begin(), tappable.end(), node.object) == tappable.end()) return;
    const std::string path = PathOf(node.object);
    // rfind with position 0 is a starts-with test. Common controls under TopBar fail both branches
    // and get no outline.
    if (path.rfind("Game/Screen/Play/CommonUI/", 0) == 0 &&
        path.find("TopBar") == std::string::npos) {
      Outline(c, node, {230, 60, 50});
    } else if (path.rfind(prefix, 0) == 0) {
      const bool zoom = node.object->GetComponent<escape::ZoomButton>() != nullptr;
      Outline(c, node, zoom ? Pixel{70, 220, 240} : Pixel{255, 215, 40});
    }
  });
  // Drawn last so that no outline crosses the name.
  Label(c, view);
  return c;
}

// Needs at least one capture, since the column count is a divisor; main checks this first. False
// means that the surface could not be made or the PNG not saved.
bool WriteSheet(const std::map<std::string, Capture>& captures, const Options& o) {
  const int cellW = static_cast<int>(kViewWidth * o.scale);
  const int cellH = static_cast<int>(kViewHeight * o.scale);
  const int gap = 6;
  const int count = static_cast<int>(captures.size());
  const int columns = std::min(o.columns, count);
  // Rounds up: 10 captures in 8 columns give (10 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  const int width = columns * (cellW + gap) + gap, height = rows * (cellH + gap) + gap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) return false;
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 24, 20, 28, 255));
  auto* pixels = static_cast<uint8_t*>(sheet->pixels);
  int i = 0;
  for (const auto& [view, capture] : captures) {
    const int ox = gap + (i % columns) * (cellW + gap), oy = gap + (i / columns) * (cellH + gap);
    // Each cell pixel is the mean of the view pixels it covers.
    for (int y = 0; y < cellH; ++y) {
      // At scale 0.4, cell row 0 covers view rows 0 and 1, and cell row 1 covers rows 2 to 4. The
      // max guarantees at least one source row.
      const int y0 = static_cast<int>(y / o.scale),
                y1 = std::max(y0 + 1, static_cast<int>((y + 1) / o.scale));
      for (int x = 0; x < cellW; ++x) {
        const int x0 = static_cast<int>(x / o.scale),
                  x1 = std::max(x0 + 1, static_cast<int>((x + 1) / o.scale));
        int r = 0, g = 0, b = 0, n = 0;
        for (int sy = y0; sy < std::min(y1, kViewHeight); ++sy) {
          for (int sx = x0; sx < std::min(x1, kViewWidth); ++sx) {
            const Pixel& p = capture.pixels[static_cast<size_t>(sy * kViewWidth + sx)];
            r += p.r, g += p.g, b += p.b, ++n;
          }
        }
        // Rows are stepped by pitch, which may be larger than width * 4. The RGBA32 format fixes
        // the byte order as red, green, blue, alpha on every platform.
        uint8_t* d = pixels + (oy + y) * sheet->pitch + (ox + x) * 4;
        d[0] = static_cast<uint8_t>(r / std::max(n, 1));
        d[1] = static_cast<uint8_t>(g / std::max(n, 1));
        d[2] = static_cast<uint8_t>(b / std::max(n, 1));
        d[3] = 255;
      }
    }
    ++i;
  }
  const bool saved = engine::sdl::Image().SavePNG(sheet, o.out.string().c_str()) == 0;
  SDL_FreeSurface(sheet);
  return saved;
}

bool ParseNumber(const std::string& text, double* value) {
  std::istringstream in(text);
  return static_cast<bool>(in >> *value) && *value > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    double number = 0;
    if (arg == "--script" && hasValue) {
      o.script = argv[++i];
    } else if (arg == "--out" && hasValue) {
      o.out = argv[++i];
    } else if (arg == "--system-language" && hasValue) {
      o.language = argv[++i];
    } else if (arg == "--columns" && hasValue && ParseNumber(argv[i + 1], &number)) {
      o.columns = static_cast<int>(number);
      ++i;
    } else if (arg == "--scale" && hasValue && ParseNumber(argv[i + 1], &number) && number <= 1) {
      o.scale = number;
      ++i;
    } else {
      return Usage();
    }
  }
  // A column count such as 0.5 passes ParseNumber but truncates to 0, and is refused here.
  if (o.script.empty() || o.out.empty() || o.columns < 1) return Usage();

  // The process id keeps simultaneous runs apart; anything left under the same name is removed
  // before the session starts.
  const std::filesystem::path saveDir =
      std::filesystem::temp_directory_path() / ("view_sheet_" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  std::string error;
  std::optional<escape::AppOptions> options =
      // The script's own screenshots go with the scratch save, not into the work tree.
      escape::ParseOptions({"--headless", "--script", o.script, "--save-dir", saveDir.string(),
                            "--screenshot-dir", saveDir.string(), "--system-language", o.language},
                           &error);
  if (!options) {
    std::cerr << error << "\n";
    return 2;
  }
  std::ifstream script(o.script);
  if (!script) {
    std::cerr << "cannot read " << o.script << "\n";
    return 1;
  }

  escape::GameSession session(*options);
  // The driver's output goes to memory, leaving standard output for the list of views.
  std::ostringstream out, err;
  engine::Driver driver(session.Engine(), out, err);
  session.InstallAutomation(driver);
  std::vector<std::string> spriteErrors;
  engine::SpriteCatalog sprites =
      engine::SpriteCatalog::Scan(options->profile.contentDir / "art", &spriteErrors);
  engine::sdl::OffscreenRenderer painter(sprites);
  if (!painter.Ok()) {
    std::cerr << "cannot render: " << painter.Error() << "\n";
    return 1;
  }

  // Keyed by view name, which gives both the cell order and the order of the printed list.
  std::map<std::string, Capture> captures;
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    // An empty string means success. The first failing command ends the run without a sheet,
    // because later views would depend on it.
    const std::string failed = driver.Execute(line);
    if (!failed.empty()) {
      std::cerr << o.script << ":" << number << ": " << failed << "\n";
      std::filesystem::remove_all(saveDir);
      return 1;
    }
    const nlohmann::json state = driver.State();
    // Skipped views are not lost: the test runs again after every command, so a view still fading
    // in or under a dialog can be taken later.
    if (!state["view"].is_string() || state["locked"] == true || !state["dialogs"].empty()) {
      continue;
    }
    const std::string view = state["view"];
    // Looked up first because emplace would evaluate Take, a full render, even for a view already
    // held.
    if (!captures.count(view)) captures.emplace(view, Take(session.Engine(), painter, view));
  }
  std::filesystem::remove_all(saveDir);
  if (captures.empty() || !WriteSheet(captures, o)) {
    std::cerr << "cannot write " << o.out << "\n";
    return 1;
  }
  for (const auto& [view, capture] : captures) std::cout << view << "\n";
  return 0;
}
