// Fixed-pitch fonts: the program's own screen font, and stand-ins for faces that are not installed.
#pragma once

#include "engine/files.hpp"

#include <QFont>
#include <QSize>

namespace orvel {

/// The face in "zintel.fon".
constexpr auto screenFace = "Zintel";

/// Makes a font file known to this process for as long as it lives.
class FontResource {
public:
    explicit FontResource(const Path& file);
    ~FontResource();

    FontResource(const FontResource&) = delete;
    FontResource& operator=(const FontResource&) = delete;

private:
    int id_;
};

/// The face if it is installed and of fixed pitch, else one that is. Its characters are a whole number of
/// pixels wide, so that columns and window sizes come out even.
QFont fixedFont(const QString& face, int points);

/// The room that one character of a `fixedFont` takes.
QSize cellOf(const QFont& font);

} // namespace orvel
