#pragma once

// OpenAL with the extensions of OpenAL Soft.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/engine/core/Math.h"

namespace tolm {

/// OpenAL's space is right-handed: its z points backwards.
inline Vector3 ToOpenAl(Vector3 vector) { return {vector.x, vector.y, -vector.z}; }

/// A source that stays with the head. Stereo goes to the ears as it is, without the HRTF.
inline ALuint NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return source;
}

}  // namespace tolm
