#pragma once
// printf-style formatting appended to a text, for the views that build their
// rows as one returned text.

#include <string>

namespace Hardware::VelkTunnel {

void appendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace Hardware::VelkTunnel
