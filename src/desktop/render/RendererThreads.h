#pragma once

namespace tolm {

/// Lets a film's decoding go before drawing, when the drawing is done in software.
///
/// Such a renderer draws on threads of its own, one for each core, which would otherwise take turns
/// with the decoder's. A frame's tiles can be drawn in any order by any thread, but a film's frames
/// are decoded in a chain in which each waits on the ones before it. With the drawing threads
/// below the decoder's, the chain runs on and the drawing fills the time between. A renderer on a
/// graphics card has no such threads, and nothing changes.
void LetDecodingGoFirst();

}  // namespace tolm
