/*
 * Signs a request and fills its template. The signature is computed over the raw values, and
 * escaping comes afterwards, so the server has to decode the query before it checks the signature.
 */
#include "core/net/SignedUrl.h"

#include "config/TextConfigFormat.h"
#include "platform/base/AppSettings.h"
#include "platform/crypto/Sha1.h"
#include "platform/engine/Application.h"
#include "platform/net/UrlEscape.h"

namespace net {

std::string RequestSignature(std::string_view time, std::string_view id, std::string_view value) {
  using engine::AppSettings;
  // The parts are joined without separators, so their order is part of the signature: time 100, id
  // "7" and value "x" give "100", the three settings, then "7x".
  std::string input(time);
  input += AppSettings::GetString("SigningConstant1");
  input += AppSettings::GetString("SigningConstant2");
  input += AppSettings::GetString("StoreClientId");
  input += id;
  input += value;
  return engine::Sha1Hex(input);
}

std::string SignedUrl(std::string_view url, std::string_view id, std::string_view value, int time, int magicBottle) {
  const std::string t = std::to_string(time);
  const std::string s = RequestSignature(t, id, value);
  // The order here is the placeholder order {0} to {5} of the template.
  const std::string filled[] = {
      engine::EscapeQueryValue(id),
      engine::EscapeQueryValue(value),
      engine::EscapeQueryValue(t),
      engine::EscapeQueryValue(s),
      engine::EscapeQueryValue(engine::Application::version()),
      engine::EscapeQueryValue(std::to_string(magicBottle)),
  };
  return textformat::Fill(url, {filled[0], filled[1], filled[2], filled[3], filled[4], filled[5]});
}

}  // namespace net
