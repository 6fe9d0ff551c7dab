/*
 * Reads the server address and the community entries from the app settings each time a getter is
 * called. The server's addresses build on one another: the base address gets a scheme, the
 * timestamp path is appended, and the escaped app version is filled into that. The scheme depends
 * on the host, which is cut out of the address and tested for loopback.
 */
#include "core/net/AppInfo.h"

#include "config/TextConfigFormat.h"
#include "platform/base/AppSettings.h"
#include "platform/engine/Application.h"
#include "platform/net/UrlEscape.h"

namespace {

std::string Setting(const char* key) { return engine::AppSettings::GetString(key); }

// The host of a scheme-less address: up to the port or path, or the bracketed IPv6 form.
std::string_view HostOf(std::string_view address) {
  // "[::1]:8080" yields "[::1]". Without a closing bracket, find gives npos, npos + 1 wraps to 0
  // and the host is empty, so it does not count as loopback.
  if (address.starts_with('[')) return address.substr(0, address.find(']') + 1);
  return address.substr(0, address.find_first_of(":/"));
}

// localhost, [::1] or an IPv4 address 127.x.x.x (a name such as "127.example" is no address).
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

std::string WithDefaultScheme(std::string_view address) {
  if (address.find("://") != std::string_view::npos) return std::string(address);
  return (IsLoopbackAddress(address) ? "http://" : "https://") + std::string(address);
}

bool IsLoopbackAddress(std::string_view address) {
  if (auto scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  return IsLoopbackHost(HostOf(address));
}

std::string AppInfo::ServerBaseUrl() { return WithDefaultScheme(Setting("ServerBaseUrl")); }
std::string AppInfo::ServerTimestampUrl() { return ServerBaseUrl() + "/api/timestamp.php?b={0}"; }
std::string AppInfo::TimeRequestUrl() {
  return textformat::Fill(ServerTimestampUrl(), {engine::EscapeQueryValue(engine::Application::version())});
}

std::string AppInfo::QQ_1() { return Setting("QQ_1"); }
std::string AppInfo::QQ_2() { return Setting("QQ_2"); }
std::string AppInfo::QQ_3() { return Setting("QQ_3"); }
std::string AppInfo::QQ4() { return Setting("QQ4"); }
std::string AppInfo::QQ_URL_1() { return Setting("QQ_URL_1"); }
std::string AppInfo::QQ_URL_2() { return Setting("QQ_URL_2"); }
std::string AppInfo::QQ_URL_3() { return Setting("QQ_URL_3"); }
std::string AppInfo::QQ_URL_4() { return Setting("QQ_URL_4"); }
