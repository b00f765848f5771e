#pragma once

#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace zelk {

struct DesktopOptions {
    AppDescriptor descriptor;
    /// Takes the place of the system's name when set, so that the "Android" and "iOS" paths run on a desktop too.
    QString manufacturer;
    /// Where records and secrets are kept; the user's data folder when empty.
    QString storageFolder;
    /// False keeps the key of the encrypted store in an owner-only file without asking the system's keychain.
    bool useKeychain = true;
};

/// The real services. It needs the application object and a scheduler, and must end before they do.
std::unique_ptr<Platform> makeDesktopPlatform(const DesktopOptions& options);

} // namespace zelk
