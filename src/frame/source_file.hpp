#pragma once
// Where a route or a row of the program is declared, as the tables and the
// tests' faults print it: the path from the source folder on, whatever the
// build machine's prefix.

#include <string>

namespace frame {

inline std::string SourceFile(const char* path) {
  const std::string file = path;
  const auto at = file.rfind("/src/");
  return at == std::string::npos ? file : file.substr(at + 1);
}

}  // namespace frame
