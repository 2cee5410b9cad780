// Under the leak checker (the test program, and sanitizer builds of the game), the GL drivers
// that SDL loads and unloads for each offscreen window leave their own one-off allocations
// behind. Once a driver is unloaded its frames print as "<unknown module>" and no suppression
// can name them, so sanitizer builds pin the drivers in memory for the whole run;
// tools/lsan.supp then names them.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <string>

namespace {
struct KeepGraphicsDriversLoaded {
  KeepGraphicsDriversLoaded() {
    const char* libraries[] = {"libGL.so.1", "libEGL.so.1", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgbm.so.1"};
    for (const char* lib : libraries) dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    const char* driverDirs[] = {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib/dri"};
    const char* drivers[] = {"swrast_dri.so", "kms_swrast_dri.so", "libd3d12.so"};
    for (const char* dir : driverDirs) {
      for (const char* driver : drivers) dlopen((std::string(dir) + "/" + driver).c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
  }
} keepGraphicsDriversLoaded;
}  // namespace
#endif
