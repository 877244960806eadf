#pragma once

#include <string>
#include <string_view>

namespace NZANQSX20 {

/// The text with what could open a door taken out: the value behind a name such as "password" or
/// "token", and the user's part of an address "https://user:word@host/". "***" stands for each.
std::string HideSecrets(std::string_view text);

}  // namespace NZANQSX20
