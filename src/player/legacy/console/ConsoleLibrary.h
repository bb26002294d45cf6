#pragma once

#include <atomic>
#include <cstdint>

namespace tolm {

struct PS4VideoData;

/// The C entry points of the console's player library, which is not a part of Tolm.
namespace ConsoleLibrary {

inline constexpr const char* kFileName = "libTolm_PS4_Video_Plugin.so";

/// Loads the library if need be. Throws when it is missing or lacks that entry point.
void* Find(const char* name);

/// A function of the library, looked up when it is first called.
template <class Signature>
class EntryPoint {
 public:
  constexpr explicit EntryPoint(const char* name) : name(name) {}

  template <class... Args>
  auto operator()(Args... args) {
    if (!address) address = Find(name);
    return reinterpret_cast<Signature*>(address.load())(args...);
  }

 private:
  const char* name;
  std::atomic<void*> address = nullptr;
};

using Int = std::int32_t;
using Bool = std::int32_t;
using Text = const char*;
using Bytes = const std::uint8_t*;
using Signal = void (*)();
using Report = void (*)(Int);

inline EntryPoint<void(Bool, Text)> Init{"PrxTolmPS4Video_Init"};
inline EntryPoint<void(Bool, Bool, Text)> InitHttp{"PrxTolmPS4Video_Init_Http"};
inline EntryPoint<void(Signal, Signal, Signal, Signal, Signal, Report, Signal, Signal, Signal,
                       Report, Report)>
    SetupCallbacks{"PrxTolmPS4Video_SetupCallbacks"};

inline EntryPoint<void(Text)> SetVideo{"PrxTolmPS4Video_SetVideo"};
inline EntryPoint<void()> Play{"PrxTolmPS4Video_Play"};
inline EntryPoint<void()> Start{"PrxTolmPS4Video_Start"};
inline EntryPoint<void()> Pause{"PrxTolmPS4Video_Pause"};
inline EntryPoint<void()> Resume{"PrxTolmPS4Video_Resume"};
inline EntryPoint<void()> Stop{"PrxTolmPS4Video_Stop"};
inline EntryPoint<void()> Close{"PrxTolmPS4Video_Close"};
inline EntryPoint<Int()> GetDuration{"PrxTolmPS4Video_GetDuration"};
inline EntryPoint<Int()> GetTime{"PrxTolmPS4Video_GetTime"};
inline EntryPoint<void(Int)> JumpTo{"PrxTolmPS4Video_JumpTo"};
inline EntryPoint<void(Int)> SetSpeed{"PrxTolmPS4Video_SetSpeed"};
inline EntryPoint<Bool(PS4VideoData*)> Update{"PrxTolmPS4Video_Update"};
inline EntryPoint<void(float)> UpdateMorpheus{"PrxTolmPS4Video_UpdateMorpheus"};

inline EntryPoint<Int()> ConnectionState{"PrxTolmPS4Video_ConnectionState"};
inline EntryPoint<void()> InitBandwidthTest{"PrxTolmPS4Video_Init_BandwidthTest"};
inline EntryPoint<Int()> PollBandwidthTest{"PrxTolmPS4Video_Poll_BandwidthTest"};

inline EntryPoint<void(Text, Bytes, Int)> WriteBytesDownload0{
    "PrxTolmPS4Video_WriteBytesDownload0"};
inline EntryPoint<void(Text, Bytes, Int)> WriteBytesTemp0{"PrxTolmPS4Video_WriteBytesTemp0"};
inline EntryPoint<std::uint8_t*(Text)> ReadBytesDownload0{"PrxTolmPS4Video_ReadBytesDownload0"};

inline EntryPoint<Bool()> HMDMounted{"PrxTolmPS4Video_HMDMounted"};
inline EntryPoint<Bool()> HMDPresent{"PrxTolmPS4Video_HMDPresent"};

// The library spells the prefix of these three in capitals.
inline EntryPoint<Bool()> SystemEventPoll{"PRXTolmPS4Video_SystemEventPoll"};
inline EntryPoint<void()> DisableVideoRecording{"PRXTolmPS4Video_DisableVideoRecording"};
inline EntryPoint<const float*(Bytes, Int, Int*, Int*, Int*)> DecodeM4aAudio{
    "PRXTolmPS4Video_DecodeM4aAudio"};

}  // namespace ConsoleLibrary
}  // namespace tolm
