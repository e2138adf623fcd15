// Decodes the JPEG pictures of stories.
#pragma once

#include <QImage>

#include <string_view>

namespace orvel {

/// The values are the divisors of width and height.
enum class JpegScale { Full = 1, Half = 2, Quarter = 4 };

/// A null image when the bytes are no JPEG, a damaged one, or absurdly large.
QImage decodeJpeg(std::string_view bytes, JpegScale scale);

} // namespace orvel
