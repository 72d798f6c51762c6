// The desktop's settings kept between runs, the window's LoadSetting and
// SaveSetting: one file in the XDG config directory.
#pragma once
#include <string>

#include "platform/private/guard.h"

// False when the setting is not stored (or the file cannot be read).
bool LoadSettingFile(const std::string& name, std::string& value);
void SaveSettingFile(const std::string& name, const std::string& value);
