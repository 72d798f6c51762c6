// The course's handler for files the host brings in.
#include "platform/host_files.h"

namespace {
HostFileHandler fileHandler = nullptr;
}  // namespace

void SetHostFileHandler(HostFileHandler handler) { fileHandler = handler; }

std::string HandHostFile(const HostFile& file) {
  return fileHandler == nullptr ? std::string() : fileHandler(file);
}
