// What the sanitizers must know of our libraries. It is compiled into every program.

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration for good, and D-Bus the bus that SDL opened before a display
// that does not answer stopped it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1";
}
// A program that says why it cannot start says it in one line, and no table of these follows.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The sanitizer guesses where a loaded library's thread-local storage lies. Now and then it guesses
// wrong, and the leak checker crashes at exit. That storage counts as reachable without the guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Once unloaded, the graphics driver would seem to have leaked what its globals pointed to.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

#ifdef __SANITIZE_THREAD__
// These libraries order their threads with atomics and futexes, which the sanitizer cannot see in
// code that was built without it. The last is the tests' loopback server.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libavcodec.so\nrace:libavutil.so\nrace:libdav1d.so\nrace:libpulse\n"
         "race:libfontconfig.so\nrace:libpangoft2\nrace:libglib-2.0.so\n"
         "race:_dri.so\nrace:librsvg\nrace:libcpp-httplib.so\n";
}
#endif
