/*
 * Decides whether a display answers by connecting to its socket and closing it at once, sending
 * nothing. A named Qt platform settles the matter without probing; otherwise Wayland is tried,
 * then X, and the first success ends the search. Nothing is cached, so each call reads the
 * environment again.
 */
#include "app/DisplayReachable.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace korbelin {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Whether a listener accepts a connection at a Unix socket; abstract: in the
// abstract namespace, where an X server also listens.
bool accepts(const std::string& path, bool abstract = false) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An abstract name begins with a zero byte, so the path goes one byte in, behind the zeroed
  // first byte.
  const std::size_t offset = abstract ? 1 : 0;
  if (path.empty() || path.size() + offset >= sizeof address.sun_path) {
    return false;
  }
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) {
    return false;
  }
  // The length stops at the last path byte, because further zero bytes would count as part of an
  // abstract name.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool connected = connect(s, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(s);
  return connected;
}

bool waylandReachable() {
  const std::string display = environment("WAYLAND_DISPLAY");
  if (display.empty()) {
    return false;
  }
  if (display.front() == '/') {
    return accepts(display);
  }
  const std::string runtime = environment("XDG_RUNTIME_DIR");
  return !runtime.empty() && accepts(runtime + '/' + display);
}

// DISPLAY is [host]:number[.screen]; a local server (no host, or "unix")
// listens at /tmp/.X11-unix/X<number>.
bool xReachable() {
  const std::string display = environment("DISPLAY");
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) {
    return false;
  }
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") {
    return true;
  }
  // For ":1.0" the colon is at 0 and the dot at 2, so one character, "1", is taken; without a dot
  // the count is huge and substr stops at the end.
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const std::string socket = "/tmp/.X11-unix/X" + number;
  return accepts(socket, true) || accepts(socket);
}

}  // namespace

bool displayReachable() {
  return !environment("QT_QPA_PLATFORM").empty() || waylandReachable() || xReachable();
}

}  // namespace korbelin
