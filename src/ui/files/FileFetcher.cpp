/*
 * Lets the user walk the file system and hands the directory reached to whoever opened the dialog.
 * setDirectory() is the one place where current_ changes: the constructor, the drive box and the
 * directory list go through it, and on success it refills both lists and the path line. The mask
 * field only filters the files again, through fillFiles(). OK emits chosen() with the field name
 * given at construction and the text of the path line, then accepts; Cancel just rejects.
 */
#include "ui/files/FileFetcher.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <system_error>
#include <vector>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "*.cod;*.kd7": each pattern of the mask, none meaning every file.
std::vector<QRegularExpression> Patterns(const QString& mask) {
    // Semicolons, commas and white space all separate patterns, so "*.cod;*.kd7" gives two
    // expressions and an empty mask gives none. fromWildcard() anchors each one: it has to match
    // the whole file name, in upper or lower case.
    std::vector<QRegularExpression> out;
    for (const QString& p : mask.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts))
        out.emplace_back(QRegularExpression::fromWildcard(p, Qt::CaseInsensitive));
    return out;
}

}  // namespace

FileFetcher::FileFetcher(const fs::path& start, const QString& target, kd7::Texts text, QWidget* parent)
    : QDialog(parent), text_(std::move(text)) {
    setObjectName("FileFetcher");
    setWindowTitle(this->text(15213, "Hämta fil"));
    auto* g = new QGridLayout(this);
    drive_ = new QComboBox(this);
    drive_->setObjectName("Drive");
    for (const QFileInfo& d : QDir::drives()) drive_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
    g->addWidget(drive_, 0, 0);
    dirs_ = new QListWidget(this);
    dirs_->setObjectName("Dir");
    g->addWidget(dirs_, 1, 0);
    files_ = new QListWidget(this);
    files_->setObjectName("FileList");
    g->addWidget(files_, 1, 1);
    auto* maskLabel = new QLabel(this->text(15214, "Filmönster"), this);
    maskLabel->setObjectName("MaskLabel");
    g->addWidget(maskLabel, 2, 0);
    mask_ = new QLineEdit(QStringLiteral("*"), this);
    mask_->setObjectName("mask");
    g->addWidget(mask_, 2, 1);
    inputs_ = new QLineEdit(target, this);
    inputs_->setObjectName("Inputs");
    inputs_->setReadOnly(true);
    g->addWidget(inputs_, 3, 0, 1, 2);
    outputs_ = new QLineEdit(this);
    outputs_->setObjectName("OutPuts");
    outputs_->setReadOnly(true);
    g->addWidget(outputs_, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(this->text(16, "OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(this->text(5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    // Return in the directory list enters a directory; it presses no button.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 5, 0, 1, 2);

    connect(drive_, &QComboBox::activated, this, [this](int i) {
        // A drive that cannot be read (no medium) leaves the lists as they are.
        if (i >= 0) setDirectory(fs::path(drive_->itemText(i).toStdString()));
    });
    // Only the ".." row goes up; any other name is appended to current_. With current_ at /a/b,
    // ".." leads to /a and "c" to /a/b/c.
    connect(dirs_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (!item) return;
        const QString name = item->data(Qt::UserRole).toString();
        setDirectory(name == QStringLiteral("..") ? current_.parent_path() : current_ / name.toStdString());
    });
    connect(mask_, &QLineEdit::textChanged, this, [this] { fillFiles(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        emit chosen(inputs_->text(), outputs_->text());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The first directory can be set only now, when the lists and the path line it fills exist. An
    // empty or unusable start gives way to the working directory, and if that fails too, the first
    // drive is tried.
    std::error_code ec;
    if (!setDirectory(start.empty() || !fs::is_directory(start, ec) ? fs::current_path(ec) : start) && drive_->count() > 0)
        setDirectory(fs::path(drive_->itemText(0).toStdString()));
}

// The built-in fallback is used when there is no text source, or when its text is empty or begins
// with '<'.
QString FileFetcher::text(int n, const char* fallback) const {
    const std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? QString::fromUtf8(fallback) : Q(t);
}

// Everything that can return false runs before the first member changes, so a refused directory
// leaves current_, the lists and the path line as they were. An error midway through the listing
// only ends it, and the directories found so far are shown.
bool FileFetcher::setDirectory(const fs::path& dir) {
    std::error_code ec;
    const fs::path at = fs::weakly_canonical(dir, ec);
    if (ec || !fs::is_directory(at, ec)) return false;
    std::vector<std::string> names;
    fs::directory_iterator it(at, fs::directory_options::skip_permission_denied, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        // With its own error code, an entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code kind;
        if (it->is_directory(kind)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    current_ = at;
    dirs_->clear();
    // A root is its own parent and gets no ".." row.
    if (at.has_parent_path() && at.parent_path() != at) {
        auto* up = new QListWidgetItem(QStringLiteral(".."), dirs_);
        up->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const std::string& n : names) {
        auto* item = new QListWidgetItem(Q(n), dirs_);
        item->setData(Qt::UserRole, Q(n));
    }
    outputs_->setText(QDir::toNativeSeparators(Q(current_.string())));
    fillFiles();
    return true;
}

// Reads current_ from disk on each call, so current_ must be set first. If it cannot be opened,
// the list stays empty.
void FileFetcher::fillFiles() {
    files_->clear();
    const std::vector<QRegularExpression> patterns = Patterns(mask_->text());
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(current_, fs::directory_options::skip_permission_denied, ec);
    if (ec) return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const QString name = Q(it->path().filename().string());
        const bool match = patterns.empty() || std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& p) {
                               return p.match(name).hasMatch();
                           });
        if (match) names.push_back(name.toStdString());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) files_->addItem(Q(n));
}

}  // namespace kd7
