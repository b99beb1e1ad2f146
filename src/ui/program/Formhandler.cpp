/*
 * Offers the language file tools for one client window: five buttons that create a file in
 * different modes and one that cleans the existing file. A create button passes its index to
 * createFile, which takes the texts of the live window through FormTextsOf and hands them to
 * StdLang_Class; the clean button needs only the client's name and the settings. Failures raised
 * as KD7Error end in a message box. InstallFormhandlerOpener is the way in: it makes a right press
 * on a window call back with that window's name.
 */
#include "ui/program/Formhandler.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "platform/Folders.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageFileTool.h"
#include "settings/language/StdLang_Class.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kd7 {
namespace {

// Gives the text numbered n, or the fallback both when no text source is set and when the source
// returns an empty string.
std::string Said(const kd7::Texts& text, int n, const char* fallback) {
    std::string t = text ? text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

// One filter serves the window and its curve holders. It reports the name of the window it was
// made for, not of the widget pressed, and as a child of that window it is deleted with it.
class RightPressOpener : public QObject {
public:
    RightPressOpener(QWidget* window, std::function<void(const std::string&)> open)
        : QObject(window), window_(window), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            if (open_) open_(window_->objectName().toStdString());
            // Returning true stops the press here, so the watched widget does not get it; other
            // events go on as usual.
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* window_;
    std::function<void(const std::string&)> open_;
};

}  // namespace

Formhandler::Formhandler(std::string clientName, QWidget* client, ProgramSettings& settings, UserDialogs& ui,
                         kd7::Texts text, QWidget* parent)
    : QDialog(parent),
      client_(std::move(clientName)),
      clientWindow_(client),
      settings_(settings),
      ui_(ui),
      text_(std::move(text)) {
    setObjectName("Formhandler");
    setWindowTitle(QString::fromStdString(Said(text_, 11872, "Formhandler")));
    auto* top = new QVBoxLayout(this);
    auto* name = new QLabel(QString::fromStdString(client_), this);
    name->setObjectName("FormName");
    top->addWidget(name);
    const char* captions[] = {"Create language file", "put in keycodes (english)", "put in text (language)",
                              "Make the file english", "Make the standard file english"};
    // The index does double duty: it picks the caption, text 11873 for button 0 up to 11877 for
    // button 4, and it is the mode given to createFile. Reordering the captions therefore means
    // reordering the texts and modes too.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromStdString(Said(text_, 11873 + i, captions[i])), this);
        b->setObjectName(QString("LangCreate_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { createFile(i); });
        top->addWidget(b);
    }
    auto* clean = new QPushButton(QString::fromStdString(Said(text_, 11878, "Delet same row")), this);
    clean->setObjectName("Command1");
    top->addWidget(clean);
    connect(clean, &QPushButton::clicked, this, [this] {
        // The error is caught inside the slot because exceptions must not pass through Qt's event
        // loop.
        try {
            const LanguageCleanResult r = CleanWindowLanguageFile(settings_, client_);
            if (!r.found) {
                ui_.message(Said(text_, 9278, "Fönstrets språkfil finns inte: ") + r.source.string(),
                            windowTitle().toStdString(), MessageIcon::Warning);
                return;
            }
            ui_.message(std::to_string(r.rows) + Said(text_, 9279, " rader skrivna till ") + r.target.string(),
                        windowTitle().toStdString());
        } catch (const KD7Error& e) {
            ui_.message(ReasonIn(e, text_), windowTitle().toStdString(), MessageIcon::Warning);
        }
    });
}

// The settings are collected anew on each click, so a change of language or folder made while the
// box is open takes effect. Without a stored language entry the folder keeps its default value.
void Formhandler::createFile(int mode) {
    StdLang_Class::Settings s;
    if (const auto& entry = settings_.Adress().Language()) s.languageFolder = PathFromStored(entry->Dir);
    s.definedLanguage = settings_.Language().DefinedLanguage();
    s.languageText = text_;
    FormTexts form;
    // Without a client window the form carries just its name, with no caption and no controls.
    if (clientWindow_)
        form = FormTextsOf(*clientWindow_);
    else
        form.name = client_;
    try {
        StdLang_Class(s, ui_).CreateFile(form, mode);
    } catch (const KD7Error& e) {
        ui_.message(ReasonIn(e, text_), windowTitle().toStdString(), MessageIcon::Warning);
    }
}

// Takes a snapshot of the window's caption and the current texts of its controls, each under a
// type name such as "CommandButton". Widgets of a kind not tested for below are left out, though
// their children are still visited.
FormTexts FormTextsOf(const QWidget& window) {
    FormTexts form;
    form.name = window.objectName().toStdString();
    form.caption = window.windowTitle().toStdString();
    auto add = [&](const char* type, const QWidget& w, std::vector<std::string> texts,
                   std::vector<std::string> tips = {}) {
        form.controls.push_back({type, w.objectName().toStdString(), std::move(texts), std::move(tips)});
    };
    // findChildren searches at every depth, so controls inside frames and tab pages get entries of
    // their own beside that of their container.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // The parts Qt builds inside a control are not controls of the window.
        const QWidget* parent = w->parentWidget();
        if (w->objectName().startsWith("qt_") || qobject_cast<const QComboBox*>(parent) ||
            qobject_cast<const QAbstractSpinBox*>(parent))
            continue;
        // The order of the tests matters: QCheckBox and QRadioButton both derive from
        // QAbstractButton, so testing for that first would list them as "CommandButton".
        if (const auto* c = qobject_cast<const QCheckBox*>(w))
            add("CheckBox", *w, {c->text().toStdString()});
        else if (const auto* r = qobject_cast<const QRadioButton*>(w))
            add("OptionButton", *w, {r->text().toStdString()});
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // Buttons, labels and frames without text are skipped, while text boxes, check boxes
            // and option buttons are listed even when empty.
            if (!b->text().isEmpty()) add("CommandButton", *w, {b->text().toStdString()});
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (!l->text().isEmpty()) add("Label", *w, {l->text().toStdString()});
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            add("TextBox", *w, {e->text().toStdString()});
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->title().isEmpty()) add("Frame", *w, {g->title().toStdString()});
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            // Both lists get one entry per tab, empty tips included, so the same index means the
            // same tab in each.
            std::vector<std::string> captions, tips;
            for (int i = 0; i < tabs->count(); ++i) {
                captions.push_back(tabs->tabText(i).toStdString());
                tips.push_back(tabs->tabToolTip(i).toStdString());
            }
            add("TabStrip", *w, std::move(captions), std::move(tips));
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(w)) {
            std::vector<std::string> heads;
            if (const QTreeWidgetItem* h = tree->headerItem())
                for (int i = 0; i < h->columnCount(); ++i) heads.push_back(h->text(i).toStdString());
            add("ListView", *w, std::move(heads));
        } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            std::vector<std::string> heads;
            // A column without a header item adds nothing, so the list can be shorter than the
            // column count.
            for (int i = 0; i < table->columnCount(); ++i)
                if (const QTableWidgetItem* h = table->horizontalHeaderItem(i)) heads.push_back(h->text().toStdString());
            add("ListView", *w, std::move(heads));
        }
    }
    return form;
}

void InstallFormhandlerOpener(QWidget* window, std::function<void(const std::string&)> open) {
    if (!window) return;
    auto* opener = new RightPressOpener(window, std::move(open));
    window->installEventFilter(opener);
    // A filter on the window sees only events sent to the window itself, so the curve holders need
    // it as well. Those created after this call are not covered.
    for (QWidget* child : window->findChildren<QWidget*>("CurveHolder")) child->installEventFilter(opener);
}

}  // namespace kd7
