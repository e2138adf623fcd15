// The tools for authors: compiling, building a picture pack, extracting texts.
#include "frontend/form_orvel/form_orvel.hpp"

#include "frontend/files/picture_pack.hpp"
#include "frontend/files/text_output.hpp"
#include "frontend/platform/text.hpp"

#include <algorithm>

namespace orvel {
namespace {

constexpr FileFilter sourceFilter{"Quelltextateien (*.orvel)", "*.orvel *.orv"};

QString cannotOpen(const Path& name) {
    return "Die Datei " + pathToQt(name) + " kann nicht geöffnet werden!";
}

/// What the console shows of a pack's files.
std::string packListing(const std::vector<Path>& files) {
    // The count and each file get a line of their own, closed by '^'.
    std::string listing = std::to_string(files.size()) + " Grafiken werden kopiert ...^";
    for (std::size_t number = 0; number < files.size(); ++number) {
        std::string line = fromUtf8(pictureListLine(number, files[number]));
        // In markup this would open a placeholder.
        std::ranges::replace(line, '<', '?');
        listing += line + '^';
    }
    return listing;
}

} // namespace

void TOrvelForm::options_compressClick() {
    if (const std::optional<Path> source = FileOpenDialog.chooseFile(sourceFilter))
        play_.compile(*source);
}

// All pictures are read before anything is written, so one unreadable file ends the command with
// the old pack untouched.
void TOrvelForm::options_CryptBMPClick() {
    const std::vector<Path> files = FileOpenDialog.chooseFiles({"JPEG Dateien (*.jpg)", "*.jpg *.jpeg"});
    if (files.empty())
        return;
    // Runs parallel to `files`: the data at an index belongs to the name at the same index.
    std::vector<std::string> jpegs;
    for (const Path& file : files) {
        std::optional<std::string> jpeg = readFile(file);
        if (!jpeg)
            return showMessageBox(this, MessageKind::Error, cannotOpen(file.filename()));
        jpegs.push_back(std::move(*jpeg));
    }

    if (!writePack(FDataDir, files, jpegs))
        return showMessageBox(this, MessageKind::Error, "Grafikdatei kann nicht geschrieben werden");
    // The listing appears only once the pack is written, which is why "Ok" can follow it directly.
    play_.WriteText(packListing(files) + "Ok^");
}

// Writes the quoted texts of a source into the data folder, not beside the source.
void TOrvelForm::options_extractTextClick() {
    const std::optional<Path> file = FileOpenDialog.chooseFile(sourceFilter);
    if (!file)
        return;
    // The lowered name serves the check, the messages and the output name. The file itself is read
    // by the path that was chosen, since case may matter to the file system.
    const Path name = lowerCaseName(file->filename().native());
    // One test covers both endings, as ".orv" is the beginning of ".orvel".
    if (!nameContains(name, ".orv"))
        return warn("Die Datei " + pathToQt(name) + " ist keine Quelltextdatei");

    const Path output = extractedTextName(name);
    const std::optional<std::string> source = readFile(*file);
    // The order matters: `*source` may be used only after the first test has shown that the file
    // was read.
    if (!source || !replaceFile(FDataDir / output, extractTexts(*source)))
        return warn(cannotOpen(name));
    showMessageBox(this, MessageKind::Information,
                   "Text der Quelldatei wurde in der Datei " + pathToQt(output) + " gespeichert.");
}

} // namespace orvel
