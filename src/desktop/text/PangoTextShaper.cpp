#include "desktop/text/PangoTextShaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "desktop/pictures/CairoBitmap.h"

namespace tolm {
namespace {

using Layout = std::shared_ptr<PangoLayout>;

/// Twice the usual size on screen, so that the picture's two largest levels serve most labels.
constexpr float kPixelsPerEm = 40;
constexpr float kUnitsPerEm = kPixelsPerEm * PANGO_SCALE;
constexpr int kMargin = 4;
constexpr int kLongestSide = 4096;
/// More characters than a picture of the longest side could show. Far longer runs of one font
/// shape to no glyphs at all (Chinese from about 52,000 characters), so the rest is cut.
constexpr std::size_t kLongestText = 20'000;
constexpr std::string_view kEllipsis = "\u2026";

void AddStyle(PangoAttrList* list, const TextRun& run, std::size_t start, std::size_t end) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
  };
  if (run.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  if (run.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
  if (run.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (run.isSprite) add(pango_attr_family_new("Noto Color Emoji"));
  if (run.scale != 1) add(pango_attr_scale_new(run.scale));
  if (run.color) {
    const Vector4 color = *run.color * 65535.0f;
    add(pango_attr_foreground_new(color.r, color.g, color.b));
    add(pango_attr_foreground_alpha_new(std::max(color.a, 1.0f)));
  }
}

/// The runs as one text, with their styles added to `styles`. A text of more than `kLongestText`
/// characters ends in an ellipsis there, and sets `cut`.
std::string JoinRuns(const std::vector<TextRun>& runs, PangoAttrList* styles, bool& cut) {
  std::string text;
  std::size_t characters = 0;
  cut = false;
  for (const TextRun& run : runs) {
    const std::size_t start = text.size();
    for (const char byte : run.text) {
      const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
      if (startsCharacter && characters++ == kLongestText) break;
      // Pango ends the text at a zero byte, whatever length it is given.
      if (byte != '\0') text += byte;
    }
    cut = characters > kLongestText;
    if (cut) text += kEllipsis;
    AddStyle(styles, run, start, text.size());
    if (cut) break;
  }
  return text;
}

/// `cut` tells whether the text was too long to be laid out whole.
Layout MakeLayout(PangoContext* context, const TextRequest& request, bool& cut) {
  constexpr PangoWeight kWeights[] = {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_MEDIUM, PANGO_WEIGHT_BOLD};
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, "Inter,WenQuanYi Micro Hei");
  pango_font_description_set_absolute_size(font, kUnitsPerEm);
  pango_font_description_set_weight(font, kWeights[static_cast<int>(request.weight)]);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  PangoAttrList* styles = pango_attr_list_new();
  const std::string text = JoinRuns(request.runs, styles, cut);
  pango_attr_list_insert(styles,
                         pango_attr_line_height_new_absolute(request.lineHeight * kUnitsPerEm));
  pango_layout_set_text(layout, text.data(), text.size());
  pango_layout_set_attributes(layout, styles);
  pango_attr_list_unref(styles);

  if (request.width > 0)
    pango_layout_set_width(layout, std::min(request.width, 1000.0f) * kUnitsPerEm);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, request.align == TextAlign::Left     ? PANGO_ALIGN_LEFT
                                     : request.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                                                          : PANGO_ALIGN_RIGHT);
  if (request.maxLines > 0) {
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    // A negative height would count the lines of each paragraph, not of the whole text.
    pango_layout_set_height(layout, (request.maxLines + 0.4f) * request.lineHeight * kUnitsPerEm);
  }
  return {layout, g_object_unref};
}

Rect InEms(const PangoRectangle& area, float unitsPerEm) {
  return {Vector2(area.x, -area.y - area.height) / unitsPerEm,
          Vector2(area.x + area.width, -area.y) / unitsPerEm};
}

std::shared_ptr<PangoContext> LoadFonts() {
  PangoFontMap* fonts = pango_cairo_font_map_new();
  PangoContext* context = pango_font_map_create_context(fonts);
  g_object_unref(fonts);
  // Labels are seen at any size and angle, so the glyphs keep their true shapes and places.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  bool cut = false;
  pango_layout_get_line_count(MakeLayout(context, {.runs = {TextRun{"Tolm 影 🎬"}}}, cut).get());
  return {context, g_object_unref};
}

}  // namespace

PangoTextShaper::PangoTextShaper() : context(std::async(std::launch::async, LoadFonts)) {}

ShapedText PangoTextShaper::Shape(const TextRequest& request) {
  bool cut = false;
  const Layout layout = MakeLayout(context.get().get(), request, cut);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  ShapedText shaped{.size = InEms(logical, kUnitsPerEm).Size()};
  shaped.truncated = cut || pango_layout_is_ellipsized(layout.get());

  PangoLayoutIter* line = pango_layout_get_iter(layout.get());
  do {
    PangoRectangle lineInk, bounds;
    pango_layout_iter_get_line_extents(line, &lineInk, &bounds);
    shaped.lines.push_back({InEms(bounds, kUnitsPerEm), lineInk.width == 0});
  } while (pango_layout_iter_next_line(line));
  pango_layout_iter_free(line);
  if (ink.width <= 0 || ink.height <= 0) return shaped;

  pango_extents_to_pixels(&ink, nullptr);
  const PangoRectangle area{ink.x - kMargin, ink.y - kMargin,
                            std::min(ink.width + 2 * kMargin, kLongestSide),
                            std::min(ink.height + 2 * kMargin, kLongestSide)};
  shaped.pictureRect = InEms(area, kPixelsPerEm);
  shaped.picture = Texture::FromProducer(Texture::Kind::Immediate, [layout, area] {
    return PaintBitmap(area.width, area.height, [&](cairo_t* cairo) {
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_move_to(cairo, -area.x, -area.y);
      pango_cairo_show_layout(cairo, layout.get());
    });
  });
  return shaped;
}

}  // namespace tolm
