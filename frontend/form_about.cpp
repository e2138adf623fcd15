/*
 * Builds the about box once and fills it anew for each showing. The constructor lays out the texts
 * that stay the same, and `run` adds the version and a banner for the present screen, then blocks
 * until the box is closed. The links act on their own: each label keeps its address and hands it
 * to the desktop when clicked.
 */
#include "frontend/form_about.hpp"

#include "frontend/homepage.hpp"
#include "frontend/platform/artwork.hpp"
#include "frontend/platform/widgets.hpp"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace orvel {
namespace {

/// Blue, underlined under the mouse, and opened by a click.
class LinkLabel : public QLabel {
public:
    explicit LinkLabel(QUrl link) : link_(std::move(link)) {
        // A mail link shows the bare address, without "mailto:"; other links show the whole URL.
        setText(link_.scheme() == "mailto" ? link_.path() : link_.toString());
        setCursor(Qt::PointingHandCursor);
        setForegroundRole(QPalette::Link);
    }

protected:
    void enterEvent(QEnterEvent* /*event*/) override { underline(true); }
    void leaveEvent(QEvent* /*event*/) override { underline(false); }

    // Acts on the release of the left button only, so a right or middle click opens nothing.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            QDesktopServices::openUrl(link_);
    }

private:
    void underline(bool on) {
        // The font is changed in a copy and set again, which keeps its family and size and makes
        // the label repaint.
        QFont changed = font();
        changed.setUnderline(on);
        setFont(changed);
    }

    QUrl link_;
};

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent), banner_(new QLabel), LabelVersion(make<QLabel>("LabelVersion")) {
    setWindowTitle(" ");
    banner_->setAccessibleName("Orvel");
    QFont bold = font();
    bold.setBold(true);
    LabelVersion->setFont(bold);

    auto* credit = new QLabel("Die Schrift Zintel beruht auf DejaVu Sans Mono,\n© 2003 Bitstream, Inc.");
    credit->setAlignment(Qt::AlignCenter);
    credit->setForegroundRole(QPalette::PlaceholderText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // The box follows its size hint, so it fits itself to the banner and version that `run` sets
    // later, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 14);
    // Adding a widget to the layout also makes the dialog its parent, which then deletes it.
    const auto addGroup = [layout](std::initializer_list<QWidget*> widgets) {
        layout->addSpacing(8);
        for (QWidget* widget : widgets)
            layout->addWidget(widget, 0, Qt::AlignHCenter);
    };
    // The mail address takes its host from the homepage, so the two cannot drift apart.
    const QUrl home(homepage);
    layout->addWidget(banner_);
    addGroup({LabelVersion, new QLabel("Textabenteuer spielen und schreiben")});
    addGroup({make<LinkLabel>("LabelHomepage", home),
              make<LinkLabel>("LabelEMail", QUrl("mailto:orvel@" + home.host()))});
    addGroup({credit});
    addGroup({buttons});
}

void TFormAbout::run(const QString& version) {
    // Set here and not in the constructor, since the pixel ratio can change when the window moves
    // to another screen.
    banner_->setPixmap(bannerPicture(devicePixelRatio()));
    LabelVersion->setText(version);
    exec();
}

} // namespace orvel
