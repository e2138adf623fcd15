/*
 * Reads the help topics and shows them in a dialog with two lists beside a page. Each list entry
 * carries the number of its topic, and selecting one leads to showTopic, which fills the page and
 * selects the same topic in the contents. The first successful call for an owner parses the file
 * and creates the viewer as a child; later calls find that child by its name and reuse it, so the
 * file is not read again.
 */
#include "frontend/platform/help_viewer.hpp"

#include "frontend/platform/dialogs.hpp"
#include "frontend/platform/text.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextTable>

#include <algorithm>
#include <utility>

namespace orvel {
namespace {

constexpr auto viewerName = "helpViewer";
constexpr int topicRole = Qt::UserRole;

// setMarkdown builds new tables each time, so showTopic calls this after every change of page.
// Frames that are not tables are passed over.
void styleTables(QTextDocument& document, const QPalette& palette) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderCollapse(true);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(palette.mid());
        format.setCellSpacing(0);
        format.setCellPadding(5);
        format.setTopMargin(6);
        format.setBottomMargin(6);
        table->setFormat(format);
    }
}

class HelpViewer : public QDialog {
public:
    HelpViewer(QWidget& owner, std::vector<HelpTopic> topics) : QDialog(&owner), topics_(std::move(topics)) {
        setObjectName(viewerName);
        setWindowTitle("Orvel-Hilfe");
        resize(860, 600);

        auto* finder = new QTabWidget;
        finder->setFixedWidth(fontMetrics().averageCharWidth() * 32);
        contents_ = addList(*finder, "&Inhalt", "contents");
        QListWidget* index = addList(*finder, "In&dex", "index");
        for (int topic = 0; topic < std::ssize(topics_); ++topic) {
            addEntry(*contents_, topics_[topic].title, topic);
            for (const std::string& keyword : topics_[topic].keywords)
                addEntry(*index, keyword, topic);
        }
        // Only the index may be sorted: in the contents, row and topic number have to agree, as
        // showTopic uses one for the other.
        index->sortItems();

        page_->document()->setDocumentMargin(16);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(finder);
        layout->addWidget(page_);
    }

    void showAt(std::optional<HelpContext> context) {
        const auto found = std::ranges::find(topics_, context, &HelpTopic::context);
        // A context that no topic has leads to the first topic, so there must be at least one;
        // showHelp sees to that.
        showTopic(found == topics_.end() ? 0 : static_cast<int>(found - topics_.begin()));
        show();
        raise();
        activateWindow();
        contents_->setFocus();
    }

private:
    QListWidget* addList(QTabWidget& finder, const QString& caption, const char* name) {
        auto* list = new QListWidget;
        list->setObjectName(name);
        list->setFrameShape(QFrame::NoFrame);
        list->setSpacing(2);
        finder.addTab(list, caption);
        connect(list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* entry) {
            if (entry != nullptr)
                showTopic(entry->data(topicRole).toInt());
        });
        return list;
    }

    static void addEntry(QListWidget& list, const std::string& text, int topic) {
        auto* entry = new QListWidgetItem(QString::fromStdString(text), &list);
        entry->setData(topicRole, topic);
    }

    void showTopic(int number) {
        const HelpTopic& topic = topics_.at(number);
        // A new row fires currentItemChanged, which calls showTopic again with the same number;
        // there the row no longer changes, so it goes no deeper.
        contents_->setCurrentRow(number);
        page_->setMarkdown(QString::fromStdString("## " + topic.title + "\n\n" + topic.text));
        styleTables(*page_->document(), palette());
    }

    std::vector<HelpTopic> topics_;
    QListWidget* contents_ = nullptr;
    QTextBrowser* page_ = new QTextBrowser(this);
};

} // namespace

void showHelp(QWidget& owner, const Path& file, std::optional<HelpContext> context) {
    // HelpViewer declares no Q_OBJECT, so it is looked up as a QDialog and needs dynamic_cast.
    auto* viewer =
        dynamic_cast<HelpViewer*>(owner.findChild<QDialog*>(viewerName, Qt::FindDirectChildrenOnly));
    if (viewer == nullptr) {
        // An unreadable file counts as empty text. Without topics no viewer is made, so the next
        // call tries the file again.
        std::vector<HelpTopic> topics = parseHelp(readFile(file).value_or(""));
        if (topics.empty()) {
            showMessageBox(&owner, MessageKind::Warning,
                           "Die Hilfedatei " + pathToQt(file) + " kann nicht gelesen werden");
            return;
        }
        viewer = new HelpViewer(owner, std::move(topics));
        // The signal comes whether the owner is accepted or rejected.
        if (auto* dialog = qobject_cast<QDialog*>(&owner))
            QObject::connect(dialog, &QDialog::finished, viewer, &QWidget::close);
    }
    viewer->showAt(context);
}

} // namespace orvel
