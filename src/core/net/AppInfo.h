#pragma once
// The app's fixed facts about its server and community, read from the app settings:
// the game server's base address, the unsigned time request and the four community
// groups with their join links. The app's version text is engine::Application::version().

#include <string>
#include <string_view>

class AppInfo {
 public:
  // The setting "ServerBaseUrl" with its scheme defaulted (WithDefaultScheme).
  static std::string ServerBaseUrl();
  // The time request; its only placeholder {0} is the app's version text.
  static std::string ServerTimestampUrl();
  // The time request as sent: ServerTimestampUrl with the version filled in.
  static std::string TimeRequestUrl();

  // Community group numbers and their join links.
  static std::string QQ_1();
  static std::string QQ_2();
  static std::string QQ_3();
  static std::string QQ4();
  static std::string QQ_URL_1();
  static std::string QQ_URL_2();
  static std::string QQ_URL_3();
  static std::string QQ_URL_4();
};

// An address written with a scheme stands as written. A bare host (with an optional
// port and path) gets "http://" when the host is the loopback interface and
// "https://" otherwise, so only the local server is spoken to in the clear unless a
// maintainer writes the scheme out.
std::string WithDefaultScheme(std::string_view address);

// Whether the address, with or without its scheme, names the loopback interface.
bool IsLoopbackAddress(std::string_view address);
