// Between the toolkit's Unicode strings and ours: story text is Windows-1252, file names are the system's.
#pragma once

#include "engine/files.hpp"
#include "engine/strlib/charset.hpp"

#include <QString>

namespace orvel {

inline QString toQt(std::string_view text) {
    return QString::fromStdString(toUtf8(text));
}

inline std::string fromQt(const QString& text) {
    return fromUtf8(text.toStdString());
}

inline QString pathToQt(const Path& path) {
    return QString::fromLocal8Bit(path.c_str());
}

inline Path pathFromQt(const QString& name) {
    return name.toLocal8Bit().toStdString();
}

} // namespace orvel
