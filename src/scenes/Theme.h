#pragma once

#include "platform/engine/core/Math.h"

/// The look of every scene. Lengths are metres on a canvas about 1.75 m from the viewer, where one
/// metre is about 256 pixels of the default window; scale a canvas that stands farther away.
namespace tolm::Theme {

inline const Color kBackground{0.027f, 0.035f, 0.063f, 1};
inline const Color kSurface{0.059f, 0.075f, 0.122f, 0.97f};
inline const Color kRaised{0.141f, 0.169f, 0.239f, 1};  ///< Buttons and tracks on a surface.
inline const Color kHairline{1, 1, 1, 0.12f};
inline const Color kShadow{0, 0, 0, 0.55f};
inline const Color kText{1, 1, 1, 1};
inline const Color kSecondaryText{0.68f, 0.72f, 0.79f, 1};

inline constexpr float kCanvasDistance = 1.75f;

inline constexpr float kTitleSize = 0.1f;
inline constexpr float kBodySize = 0.07f;
inline constexpr float kSmallSize = 0.064f;  ///< 16 pixels: nothing is set smaller.

inline constexpr float kPanelRadius = 0.06f;
inline constexpr float kControlRadius = 0.04f;
inline constexpr float kRound = 1000;  ///< As a corner radius, makes a pill or a disc.
inline constexpr float kLineWidth = 0.006f;

inline constexpr float kGap = 0.05f;
inline constexpr float kMargin = 0.1f;
inline constexpr float kControlHeight = 0.17f;

}  // namespace tolm::Theme
