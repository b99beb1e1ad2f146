/*
 * Shows messages, questions, lists, text prompts, file choosers and progress as Qt dialogs over
 * parent_, and also keeps the busy pointer and the error log. Text comes in as UTF-8 views, which
 * q() turns into QString before Qt sees it. A list, prompt or file dialog that the user cancels
 * gives nullopt, so that a caller can tell it from an empty answer. Button words come from
 * buttonText(), which asks words_ and otherwise leaves Qt's own label in place.
 */
#include "platform/gui/QtUserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QDateTime>
#include <fstream>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>

namespace kd7 {

namespace {
// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
        default: return QMessageBox::NoIcon;
    }
}

QString caption(std::string_view title) { return title.empty() ? QStringLiteral("KD7") : q(title); }

// The dialog counts in thousandths, whatever unit the caller works in, so one fixed range 0 to
// 1000 serves every job. An empty cancel text means that no language text was found, and Qt's
// translation of "Cancel" is used.
class QtProgress final : public Progress {
public:
    QtProgress(QWidget* parent, std::string_view title, const QString& cancel)
        : dlg_(q(title), cancel.isEmpty() ? QObject::tr("Cancel") : cancel, 0, 1000, parent) {
        dlg_.setWindowModality(Qt::WindowModal);
        // In milliseconds: a job that Qt expects to finish within half a second shows no dialog.
        dlg_.setMinimumDuration(500);
    }
    void setValue(double done, double total) override {
        // 3 done of 12 gives 250. A total of zero or less stays at 0 instead of dividing by it.
        dlg_.setValue(total > 0 ? static_cast<int>(1000.0 * done / total) : 0);
        // The caller works on the same thread, so without this a click on Cancel would not reach
        // cancelRequested(). Other events run here as well, so program code can be entered in the
        // middle of the job.
        QApplication::processEvents();
    }
    void setText(std::string_view text) override { dlg_.setLabelText(q(text)); }
    bool cancelRequested() const override { return dlg_.wasCanceled(); }

private:
    QProgressDialog dlg_;
};
}  // namespace

// Looks up the label of an Answer code by its text number. An empty result tells the caller to
// keep the toolkit's label: for an unknown code, when setWords() was not called, or when the
// number has no text.
QString QtUserDialogs::buttonText(int answer) const {
    int n = 0;
    switch (answer) {
        case AnswerOk: n = 15221; break;
        case AnswerCancel: n = 15222; break;
        case AnswerAbort: n = 15223; break;
        case AnswerRetry: n = 15224; break;
        case AnswerIgnore: n = 15225; break;
        case AnswerYes: n = 15226; break;
        case AnswerNo: n = 15227; break;
        default: return {};
    }
    const std::string t = words_ ? words_(n) : std::string();
    // A number without a text comes back as "<15222>", which must not land on a button. The empty
    // test comes first because front() needs at least one character.
    return t.empty() || t.front() == '<' ? QString() : q(t);
}

void QtUserDialogs::showMessage(std::string_view text, std::string_view title, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), caption(title), q(text), QMessageBox::Ok, parent_);
    if (const QString t = buttonText(AnswerOk); !t.isEmpty()) box.button(QMessageBox::Ok)->setText(t);
    box.exec();
}

// The map ties each Qt button to its Answer code; the same table adds the buttons, labels them and
// translates the click back. Its order is the order in which the buttons are added.
int QtUserDialogs::askUser(std::string_view text, std::string_view title, Buttons buttons, int defaultAnswer,
                       MessageIcon icon) {
    struct Map { QMessageBox::StandardButton button; int code; };
    std::vector<Map> map;
    switch (buttons) {
        case Buttons::Ok: map = {{QMessageBox::Ok, AnswerOk}}; break;
        case Buttons::OkCancel: map = {{QMessageBox::Ok, AnswerOk}, {QMessageBox::Cancel, AnswerCancel}}; break;
        case Buttons::AbortRetryIgnore:
            map = {{QMessageBox::Abort, AnswerAbort}, {QMessageBox::Retry, AnswerRetry}, {QMessageBox::Ignore, AnswerIgnore}};
            break;
        case Buttons::YesNoCancel:
            map = {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}, {QMessageBox::Cancel, AnswerCancel}};
            break;
        case Buttons::YesNo: map = {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}}; break;
        case Buttons::RetryCancel: map = {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}}; break;
    }
    // Starts with no button, since the loop adds each one itself to relabel it and mark the
    // default.
    QMessageBox box(qtIcon(icon), caption(title), q(text), QMessageBox::NoButton, parent_);
    for (const auto& m : map) {
        QPushButton* b = box.addButton(m.button);
        if (const QString t = buttonText(m.code); !t.isEmpty()) b->setText(t);
        if (m.code == defaultAnswer) box.setDefaultButton(m.button);
    }
    box.exec();
    auto* clicked = box.clickedButton();
    for (const auto& m : map)
        if (clicked == box.button(m.button)) return m.code;
    // Closed without a button: the escape answer.
    for (const auto& m : map)
        if (m.code == AnswerCancel || m.code == AnswerNo) return m.code;
    // Reached only for Ok and AbortRetryIgnore, the sets that hold neither Cancel nor No.
    return defaultAnswer;
}

std::optional<int> QtUserDialogs::choose(std::string_view text, std::string_view title,
                                         const std::vector<std::string>& options, int defaultIndex) {
    // The answers are listed, not buttons: a button's mnemonic mark and
    // padding would show in the list as they are ("&Yes ").
    QStringList items;
    // One entry goes in for each option, in the same order, so a position in items is also an
    // index into options.
    for (const auto& o : options) items << q(o).remove(QLatin1Char('&')).trimmed();
    bool ok = false;
    // The false makes the list read-only, so the chosen text is one of the items and indexOf()
    // finds it.
    QString chosen = QInputDialog::getItem(parent_, caption(title), q(text), items, defaultIndex, false, &ok);
    if (!ok) return std::nullopt;
    return static_cast<int>(items.indexOf(chosen));
}

std::optional<std::string> QtUserDialogs::inputText(std::string_view prompt, std::string_view title,
                                                    std::string_view defaultText) {
    bool ok = false;
    QString t = QInputDialog::getText(parent_, caption(title), q(prompt), QLineEdit::Normal, q(defaultText), &ok);
    if (!ok) return std::nullopt;
    return t.toStdString();
}

std::unique_ptr<Progress> QtUserDialogs::progress(std::string_view title) {
    return std::make_unique<QtProgress>(parent_, title, buttonText(AnswerCancel));
}

// Splits at the bars and keeps the even pieces, the descriptions; the odd ones, the patterns, are
// dropped because Qt reads the pattern from the brackets in the description. A description without
// brackets would therefore lose its pattern.
std::string QtUserDialogs::QtFilter(std::string_view filter) {
    std::string out;
    size_t start = 0;
    int part = 0;
    // The <= lets a filter that ends in a bar yield one last empty piece, which is skipped below.
    while (start <= filter.size()) {
        size_t bar = filter.find('|', start);
        std::string_view piece = filter.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (part % 2 == 0 && !piece.empty()) {
            if (!out.empty()) out += ";;";
            out += piece;
        }
        ++part;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

std::optional<std::filesystem::path> QtUserDialogs::chooseFile(const FileChoice& choice) {
    // Qt takes folder and name as one start path; with an empty name the path ends in a separator
    // and so means the folder alone.
    QString start = q((choice.folder / choice.suggestedName).string());
    QString f = q(QtFilter(choice.filter));
    QString name = choice.mode == FileChoice::Mode::Open
                       ? QFileDialog::getOpenFileName(parent_, q(choice.title), start, f)
                       : QFileDialog::getSaveFileName(parent_, q(choice.title), start, f);
    if (name.isEmpty()) return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

// Qt stacks override cursors, so a second push would need a second restore. The flag keeps at most
// one of ours on the stack, and calls do not nest: true, true, false ends the busy state.
void QtUserDialogs::setBusyPointer(bool busy) {
    // Only our own override is undone, once.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Appends one line with local time, place and message. File errors go into ec or the stream state,
// so a failed folder or rename does not stop the caller.
void QtUserDialogs::writeErrorLog(std::string_view where, std::string_view what) {
    if (errorLog_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(errorLog_.parent_path(), ec);
    // One older log is kept; the log never grows past about a megabyte.
    if (std::filesystem::file_size(errorLog_, ec) > (1u << 20) && !ec) {
        // For a log named "error.log" the older one is "error.log.1", and a rename replaces the
        // one kept before. A missing log does not get here, because file_size() then sets ec.
        std::filesystem::path old = errorLog_;
        old += ".1";
        std::filesystem::rename(errorLog_, old, ec);
    }
    std::ofstream out(errorLog_, std::ios::app | std::ios::binary);
    if (!out) return;  // a log that cannot be written is no reason to fail
    out << QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() << "  " << where << ": " << what << "\n";
}

}  // namespace kd7
