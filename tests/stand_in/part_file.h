#pragma once

#include <string>
#include <vector>

namespace quistrel::stand_in {

struct PartLine {
  std::wstring name;
  std::wstring value;
};

// Throws if the file cannot be read.
std::vector<PartLine> ReadPartFile(const std::wstring& path);

}  // namespace quistrel::stand_in
