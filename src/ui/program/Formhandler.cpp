#include "ui/program/Formhandler.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/language/LanguageFileTool.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {
namespace {

std::string Said(const kd7::Texts& text, int n, const char* fallback) {
    std::string t = text ? text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

class RightPressOpener : public QObject {
public:
    RightPressOpener(QWidget* window, std::function<void(const std::string&)> open)
        : QObject(window), window_(window), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            if (open_) open_(window_->objectName().toStdString());
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* window_;
    std::function<void(const std::string&)> open_;
};

}  // namespace

Formhandler::Formhandler(std::string clientName, ProgramSettings& settings, UserDialogs& ui,
                         kd7::Texts text, QWidget* parent)
    : QDialog(parent), client_(std::move(clientName)), settings_(settings), ui_(ui), text_(std::move(text)) {
    setObjectName("Formhandler");
    setWindowTitle(QString::fromStdString(Said(text_, 11872, "Formhandler")));
    auto* top = new QVBoxLayout(this);
    auto* name = new QLabel(QString::fromStdString(client_), this);
    name->setObjectName("FormName");
    top->addWidget(name);
    const char* captions[] = {"Create language file", "put in keycodes (english)", "put in text (language)",
                              "Make the file english", "Make the standard file english"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromStdString(Said(text_, 11873 + i, captions[i])), this);
        b->setObjectName(QString("LangCreate_%1").arg(i));
        b->setEnabled(false);
        b->setToolTip(QString::fromStdString(Said(text_, 6281, "Inte tillgänglig än")));
        top->addWidget(b);
    }
    auto* clean = new QPushButton(QString::fromStdString(Said(text_, 11878, "Delet same row")), this);
    clean->setObjectName("Command1");
    top->addWidget(clean);
    connect(clean, &QPushButton::clicked, this, [this] {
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

void InstallFormhandlerOpener(QWidget* window, std::function<void(const std::string&)> open) {
    if (!window) return;
    auto* opener = new RightPressOpener(window, std::move(open));
    window->installEventFilter(opener);
    for (QWidget* child : window->findChildren<QWidget*>("CurveHolder")) child->installEventFilter(opener);
}

}  // namespace kd7
