#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Absolute http, https and file addresses.
namespace tolm::Address {

/// Whether it is http or https.
bool IsWeb(std::string_view address);
/// Whether it is a file, or on a loopback host.
bool IsOnThisMachine(const std::string& address);

/// What `reference` means in a document at `base`. Empty when it is malformed or of another
/// scheme, or when it would lead from the web to a file.
std::optional<std::string> Resolve(const std::string& base, const std::string& reference);

std::string WithParameter(const std::string& address, std::string_view name,
                          std::string_view value);

std::string OfFile(const std::filesystem::path& path);
/// The path of a file address; a web address as it stands.
std::string ToPathOrWeb(const std::string& address);

/// Without password, query and fragment, any of which may be a secret.
std::string ForLog(const std::string& address);

}  // namespace tolm::Address
