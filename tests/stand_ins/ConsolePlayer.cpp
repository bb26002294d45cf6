// Stands in for the console's player library. It writes down each call that it gets, and answers
// with a number that the test chooses. It shares no header with the bridge, so that the two cannot
// agree by accident.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Int = std::int32_t;
using Signal = void (*)();
using Report = void (*)(Int);

struct Frame {
  const char* chroma;
  const char* luma;
  Int sizes[4];
  Int timeStamp;
};

std::string lastCall;
Int answer = 0;
struct Callback {
  Callback(Signal signal) : signal(signal) {}
  Callback(Report report) : report(report) {}
  Signal signal = nullptr;
  Report report = nullptr;
};
std::vector<Callback> callbacks;

template <class... Args>
Int Note(const char* name, Args... args) {
  std::ostringstream line;
  line << name;
  ((line << ' ' << args), ...);
  lastCall = line.str();
  return answer;
}

std::string Shown(const char* data, Int size) { return data ? std::string(data, size) : "null"; }

}  // namespace

extern "C" {

const char* StandIn_LastCall() { return lastCall.c_str(); }
void StandIn_Answer(Int value) { answer = value; }
void StandIn_CallBack(Int index, Int argument) {
  const Callback& callback = callbacks.at(index);
  callback.signal ? callback.signal() : callback.report(argument);
}

void PrxTolmPS4Video_SetupCallbacks(Signal loaded, Signal ready, Signal initialized, Signal ended,
                                    Signal buffering, Report state, Signal networkStatus,
                                    Signal networkError, Signal avError, Report genericError,
                                    Report systemEvent) {
  callbacks = {loaded,        ready,        initialized, ended,        buffering,  state,
               networkStatus, networkError, avError,     genericError, systemEvent};
}

void PrxTolmPS4Video_Init(Int memory, const char* module) { Note("Init", memory, module); }
void PrxTolmPS4Video_Init_Http(Int memory, Int http, const char* module) {
  Note("Init_Http", memory, http, module);
}
void PrxTolmPS4Video_SetVideo(const char* file) { Note("SetVideo", file); }
void PrxTolmPS4Video_Play() { Note("Play"); }
void PrxTolmPS4Video_Start() { Note("Start"); }
void PrxTolmPS4Video_Pause() { Note("Pause"); }
void PrxTolmPS4Video_Resume() { Note("Resume"); }
void PrxTolmPS4Video_Stop() { Note("Stop"); }
void PrxTolmPS4Video_Close() { Note("Close"); }
Int PrxTolmPS4Video_GetDuration() { return Note("GetDuration"); }
Int PrxTolmPS4Video_GetTime() { return Note("GetTime"); }
void PrxTolmPS4Video_JumpTo(Int time) { Note("JumpTo", time); }
void PrxTolmPS4Video_SetSpeed(Int speed) { Note("SetSpeed", speed); }
void PrxTolmPS4Video_UpdateMorpheus(float y) { Note("UpdateMorpheus", y); }
Int PrxTolmPS4Video_ConnectionState() { return Note("ConnectionState"); }
void PrxTolmPS4Video_Init_BandwidthTest() { Note("Init_BandwidthTest"); }
Int PrxTolmPS4Video_Poll_BandwidthTest() { return Note("Poll_BandwidthTest"); }
Int PRXTolmPS4Video_SystemEventPoll() { return Note("SystemEventPoll"); }
void PRXTolmPS4Video_DisableVideoRecording() { Note("DisableVideoRecording"); }

Int PrxTolmPS4Video_Update(Frame* frame) {
  *frame = {"chroma", "luma", {960, 540, 1920, 1080}, 77};
  return Note("Update");
}

void PrxTolmPS4Video_WriteBytesDownload0(const char* path, const char* data, Int size) {
  Note("WriteBytesDownload0", path, Shown(data, size));
}
void PrxTolmPS4Video_WriteBytesTemp0(const char* path, const char* data, Int size) {
  Note("WriteBytesTemp0", path, Shown(data, size));
}

/// A buffer that begins with the answer, or none for 0.
void* PrxTolmPS4Video_ReadBytesDownload0(const char* path) {
  if (Note("ReadBytesDownload0", path) == 0) return nullptr;
  auto* buffer = static_cast<std::uint8_t*>(std::malloc(1));
  *buffer = static_cast<std::uint8_t>(answer);
  return buffer;
}

/// Room for `count` floats that ends where a page begins that may not be read, so that a reader
/// who takes more than it was given stops there. Each call gives back the room of the last.
float* AtTheEndOfAPage(std::size_t count) {
  static void* pages = nullptr;
  static std::size_t length = 0;
  if (pages) munmap(pages, length);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t bytes = count * sizeof(float);
  const std::size_t readable = (bytes + page - 1) / page * page;
  length = readable + page;
  pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) std::abort();
  mprotect(static_cast<char*>(pages) + readable, page, PROT_NONE);
  return reinterpret_cast<float*>(static_cast<char*>(pages) + readable - bytes);
}

/// One stereo frame for each byte, with no room to spare. The answer is the error.
const float* PRXTolmPS4Video_DecodeM4aAudio(const std::uint8_t* data, Int size, Int* frames,
                                            Int* sampleRate, Int* error) {
  float* samples = AtTheEndOfAPage(2 * static_cast<std::size_t>(size));
  for (Int i = 0; i < size; ++i) {
    samples[2 * i] = static_cast<float>(data[i]) / 100;
    samples[2 * i + 1] = -samples[2 * i];
  }
  *frames = size;
  *sampleRate = 48000;
  *error = answer;
  return samples;
}

}  // extern "C"
