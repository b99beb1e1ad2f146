/*
 * Ties the storey editor's controls to its presenter. Two text boxes are filled once from slots 0
 * and 3 of `fvarde`; after that text flows one way, from box to presenter, on each user edit.
 * Closing with OK therefore needs no collecting of values, only the presenter's consent.
 */
#include "model/envelope/gui/constructions/Kon_floor.h"

#include "ui_Kon_floor.h"

#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/facades/FormCaptions.h"
#include "model/envelope/gui/sketch/KeyInfo.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace kd7 {

Kon_floor::Kon_floor(ConstructionOverview& overview, QWidget* parent)
    : QDialog(parent), overview_(overview), form_(std::make_unique<Ui::Kon_floor>()) {
    presenter_ = std::make_unique<FloorPresenter>(overview);
    form_->setupUi(this);
    ApplyFormCaptions(*this, [this](int n) { return overview_.languageText(n); },
                      {{"", 1917}, {"kant_0", 350}, {"kant_3", 355}, {"Command3D1", 16}, {"Command3D2", 5020}});
    setMouseTracking(true);
    // Mouse tracking is set per widget, and without it Qt reports moves only while a button is
    // held. The frames need their own setting and the filter as well as the dialog's.
    for (QWidget* frame : {form_->kant_0, form_->kant_3}) {
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
    for (auto [box, i] : {std::pair{form_->fvarde_0, 0}, std::pair{form_->fvarde_3, 3}}) {
        box->setText(QString::fromStdString(presenter_->fvarde[static_cast<std::size_t>(i)]));
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            presenter_->fvarde[static_cast<std::size_t>(i)] = t.toStdString();
            presenter_->keyPressed();
        });
    }
    connect(form_->help_byx, &QPushButton::clicked, this, [this] {
        KeyInfo::Show(this, QString::fromStdString(overview_.languageText(431)), QPoint(33, 100),
                      QString::fromStdString(overview_.languageText(3421)));
    });
    connect(form_->Command3D1, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Command3D2, &QPushButton::clicked, this, [this] { reject(); });
}

// The help text must not stay up once its window is gone.
Kon_floor::~Kon_floor() { KeyInfo::Close(); }

bool Kon_floor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == form_->kant_0 || watched == form_->kant_3))
        KeyInfo::Close();
    // The move is only observed, so the frame still gets it.
    return QDialog::eventFilter(watched, event);
}

void Kon_floor::mouseMoveEvent(QMouseEvent* event) {
    KeyInfo::Close();
    QDialog::mouseMoveEvent(event);
}

void Kon_floor::accept() {
    // When `ok()` returns false the dialog stays open with the typed text intact.
    if (presenter_->ok()) QDialog::accept();
}

}  // namespace kd7
