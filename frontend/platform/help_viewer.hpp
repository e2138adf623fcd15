// The window that shows the help file, with its contents and its index.
#pragma once

#include "engine/files.hpp"
#include "frontend/files/help_file.hpp"

#include <optional>

class QWidget;

namespace orvel {

/// Opens the help at a topic, or at its beginning. The viewer belongs to `owner`, so that it can be used
/// beside a modal dialog, and closes with it.
void showHelp(QWidget& owner, const Path& file, std::optional<HelpContext> context = {});

} // namespace orvel
