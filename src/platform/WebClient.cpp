/*
 * Opens addresses through one replaceable function shared by the whole process. A single mutex
 * guards both that function and the flag HasNetwork reports, so the two change together.
 */
#include "platform/WebClient.hpp"

#include <mutex>
#include <utility>

namespace engine {
namespace {

bool NoNetwork(const std::string& address, std::string& error) {
  error = "no network connection in this build (" + address + " was not opened)";
  return false;
}

std::mutex& OpenerLock() {
  static std::mutex lock;
  return lock;
}

WebClient::Opener& CurrentOpener() {
  static WebClient::Opener opener = NoNetwork;
  return opener;
}

bool& Replaced() {
  static bool replaced = false;
  return replaced;
}

}  // namespace

bool WebClient::OpenRead(const std::string& address, std::string& error) {
  Opener opener;
  {
    std::lock_guard<std::mutex> guard(OpenerLock());
    opener = CurrentOpener();
  }
  // Called after the lock is released, so a slow opener does not hold up SetOpener or HasNetwork.
  return opener(address, error);
}

bool WebClient::HasNetwork() {
  std::lock_guard<std::mutex> guard(OpenerLock());
  return Replaced();
}

WebClient::Opener WebClient::SetOpener(Opener opener) {
  std::lock_guard<std::mutex> guard(OpenerLock());
  // Tested before the move below, which leaves `opener` unspecified.
  Replaced() = static_cast<bool>(opener);
  Opener previous = std::move(CurrentOpener());
  CurrentOpener() = opener ? std::move(opener) : Opener(NoNetwork);
  return previous;
}

}  // namespace engine
