/*
 * Makes SDL_ttf faces from a font file held in memory and measures texts with them. Load fills the
 * byte buffer, Face opens a face from it when a size and style are first asked for, and the
 * measuring methods go through Face. Open faces keep reading from that buffer, so it may change
 * only after they are closed. They must also close before TTF_Quit, an order FontSession keeps.
 */
#include "platform/render/Fonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine::render {

namespace {

// Measured texts kept before the cache starts again (counters change every frame).
constexpr std::size_t kMaxMeasuredTexts = 20000;
constexpr int kMaxPixelSize = 512;

}  // namespace

FontLibrary::~FontLibrary() {
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
}

bool FontLibrary::Load(const std::string& path, std::string& error) {
  // The old faces read from bytes_, so they close before it is resized; the widths measured with
  // them go too.
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
  faces_.clear();
  widths_.clear();
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : -1;
  bytes_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size <= 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes_.data()), size)) {
    error = "the font file " + path + " cannot be read";
    bytes_.clear();
    return false;
  }
  // A trial face shows that the bytes are a font; it stays cached for later texts of that style.
  if (!Face(TextStyle{Color{}, 16, false, false})) {
    error = "the font file " + path + " holds no usable font: " + TTF_GetError();
    bytes_.clear();
    return false;
  }
  return true;
}

int FontLibrary::PixelSize(float size) {
  if (!std::isfinite(size)) return 1;
  // Clamping before rounding keeps a huge size from overflowing the int: 0.4 gives 1, 15.6 gives
  // 16, 9000 gives 512.
  return std::clamp(static_cast<int>(std::lround(std::clamp(size, 1.0f, static_cast<float>(kMaxPixelSize)))), 1,
                    kMaxPixelSize);
}

std::uint32_t FontLibrary::FaceKey(const TextStyle& style) {
  // The two low bits hold the style and the size sits above them: 16 pixels bold is 16 * 4 + 2 =
  // 66. Colour takes no part.
  return static_cast<std::uint32_t>(PixelSize(style.size)) << 2 | (style.bold ? 2u : 0u) | (style.italic ? 1u : 0u);
}

TTF_Font* FontLibrary::Face(const TextStyle& style) {
  std::uint32_t key = FaceKey(style);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  TTF_Font* face = nullptr;
  if (!bytes_.empty()) {
    // SDL reads the bytes in place, without a copy; the 1 below lets SDL_ttf close the source,
    // also when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    face = source ? TTF_OpenFontIndexRW(source, 1, PixelSize(style.size), 0) : nullptr;
    if (face) TTF_SetFontStyle(face, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
  }
  // A null face is kept as well, so a failed size is not tried again until the next Load.
  faces_.emplace(key, face);
  return face;
}

float FontLibrary::Width(std::string_view text, const TextStyle& style) {
  std::string key(text);
  // The zero byte keeps digits ending the text apart from the face key.
  key.push_back('\0');
  key += std::to_string(FaceKey(style));
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* face = Face(style);
  int w = 0, h = 0;
  if (face) TTF_SizeUTF8(face, std::string(text).c_str(), &w, &h);
  if (widths_.size() >= kMaxMeasuredTexts) widths_.clear();
  widths_.emplace(std::move(key), static_cast<float>(w));
  return static_cast<float>(w);
}

float FontLibrary::Ascent(const TextStyle& style) {
  TTF_Font* face = Face(style);
  return face ? static_cast<float>(TTF_FontAscent(face)) : 0.0f;
}

float FontLibrary::LineHeight(const TextStyle& style) {
  TTF_Font* face = Face(style);
  return face ? static_cast<float>(TTF_FontLineSkip(face)) : 0.0f;
}

std::unique_ptr<FontSession> FontSession::Open(const std::string& fontFile, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("the font library does not start: ") + TTF_GetError();
    return nullptr;
  }
  // From here on the session's destructor matches TTF_Init, also when the font does not load.
  std::unique_ptr<FontSession> session(new FontSession);
  session->fonts_ = std::make_unique<FontLibrary>();
  if (!session->fonts_->Load(fontFile, error)) return nullptr;
  return session;
}

FontSession::~FontSession() {
  fonts_.reset();  // its faces close before the font library stops
  TTF_Quit();
}

}  // namespace engine::render
