#include "frontend/platform/jpeg.hpp"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

// These two need <cstdio> before them, and each other in this order.
#include <jpeglib.h>

#include <jerror.h>

namespace orvel {
namespace {

constexpr std::uint64_t maxPixels = 50'000'000;
constexpr JDIMENSION maxSide = 16384;
/// Each scan of a progressive picture costs a pass over all of it, however few bytes it has.
constexpr int maxScans = 100;

class Decoder {
public:
    Decoder() {
        state_.err = jpeg_std_error(&errors_);
        state_.client_data = this;
        errors_.error_exit = giveUp;
        errors_.emit_message = checkWarning;
        progress_.progress_monitor = checkScans;
    }

    ~Decoder() { jpeg_destroy_decompress(&state_); }

    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    QImage decode(std::string_view bytes, JpegScale scale) {
        // The library leaves by a long jump, so nothing between here and it may need a destructor.
        if (setjmp(failure_) != 0)
            return {};
        if (!start(bytes, scale))
            return {};
        image_ = QImage(state_.output_width, state_.output_height, QImage::Format_RGB888);
        while (!image_.isNull() && state_.output_scanline < state_.output_height) {
            JSAMPROW row = image_.scanLine(state_.output_scanline);
            jpeg_read_scanlines(&state_, &row, 1);
        }
        return image_;
    }

private:
    bool start(std::string_view bytes, JpegScale scale) {
        jpeg_create_decompress(&state_);
        state_.progress = &progress_;
        jpeg_mem_src(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&state_, TRUE);
        if (state_.image_width > maxSide || state_.image_height > maxSide ||
            std::uint64_t{state_.image_width} * state_.image_height > maxPixels)
            return false;
        SetJpegOptions(scale);
        return jpeg_start_decompress(&state_);
    }

    void SetJpegOptions(JpegScale scale) {
        state_.out_color_space = JCS_RGB;
        state_.dct_method = JDCT_FLOAT;
        state_.scale_num = 1;
        state_.scale_denom = static_cast<unsigned>(scale);
    }

    static Decoder& of(j_common_ptr common) { return *static_cast<Decoder*>(common->client_data); }

    [[noreturn]] static void giveUp(j_common_ptr common) { std::longjmp(of(common).failure_, 1); }

    /// The library only warns of missing or garbled picture data, and paints it grey.
    static void checkWarning(j_common_ptr common, int /*level*/) {
        const int code = common->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
            code == JWRN_MUST_RESYNC)
            giveUp(common);
    }

    static void checkScans(j_common_ptr common) {
        if (of(common).state_.input_scan_number > maxScans)
            giveUp(common);
    }

    jpeg_decompress_struct state_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
    QImage image_;
};

} // namespace

QImage decodeJpeg(std::string_view bytes, JpegScale scale) {
    return Decoder().decode(bytes, scale);
}

} // namespace orvel
