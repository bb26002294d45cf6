#pragma once

#include <vector>

#include "platform/engine/graphics/Bitmap.h"

namespace tolm {

/// A picture followed by its smaller sizes, each half the one before down to a single pixel, as a
/// picture drawn from afar needs them; a panorama, never drawn smaller, comes alone.
///
/// They are made here rather than by the renderer because a renderer that makes them draws into
/// the picture, and the software renderer then takes each later use of it for a read of something
/// still being drawn: from then on every frame that shows it waited for all the drawing before it.
std::vector<Bitmap> Mipmaps(Bitmap picture);

}  // namespace tolm
