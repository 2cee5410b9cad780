/*
 * Keeps one program-wide AppInfo record, which Register replaces whole and Get reads back.
 */
#include "platform/AppInfo.hpp"

namespace engine {
namespace {
AppInfo& Registered() {
  static AppInfo info;
  return info;
}
}  // namespace

void AppInfo::Register(AppInfo info) { Registered() = std::move(info); }

const AppInfo& AppInfo::Get() { return Registered(); }

}  // namespace engine
