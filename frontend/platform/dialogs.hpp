// The standard dialogs: messages, questions and the choice of files.
#pragma once

#include "engine/files.hpp"
#include "frontend/play/console.hpp"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace orvel {

/// Makes the toolkit's own dialogs speak German, and its buttons look like ours.
void prepareStandardDialogs();

void showMessageBox(QWidget* owner, MessageKind kind, const QString& text);
Answer askYesNoAbort(QWidget* owner, const QString& question);
/// True when the file does not exist, or may be replaced.
bool mayOverwrite(QWidget* owner, const Path& file);

struct FileFilter {
    const char* label;
    const char* patterns; ///< separated by blanks; they match any letter case
};

/// Chooses existing files. It opens in the folder of the last choice, and never changes the current folder.
class OpenDialog {
public:
    OpenDialog(QWidget* owner, Path folder);

    /// A name typed without an extension gets `defaultExtension`.
    std::optional<Path> chooseFile(const FileFilter& filter, const char* defaultExtension = "");
    std::vector<Path> chooseFiles(const FileFilter& filter);

private:
    QWidget* owner_;
    Path folder_;
};

/// Chooses the name of a file to write. Callers still change that name, so the question about overwriting
/// is theirs.
std::optional<Path> chooseSaveName(QWidget* owner, const QString& title, const FileFilter& filter,
                                   const Path& folder, const Path& proposal = {});

} // namespace orvel
