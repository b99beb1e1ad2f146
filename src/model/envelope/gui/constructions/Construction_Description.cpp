/*
 * Shows one construction as a picture of blocks with a panel of texts, and turns what the user
 * does into calls on the presenter. Mouse events on the frame reach `pressAt` and `hoverAt`
 * through the event filter, while fields, buttons and the material list call the presenter from
 * lambdas set up in the constructor. After a change, `drawText` refills the panel and `draw`
 * repaints the picture, both from the presenter's state. The window keeps no copy of the
 * construction, and the presenter's `Commit` runs only in `accept`.
 */
#include "model/envelope/gui/constructions/Construction_Description.h"

#include "base/FormatPattern.h"

#include "ui_Construction_Description.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "platform/gui/QtDrawingSurface.h"

#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The frame's part of the window in twips; 15 twips to a pixel (the form's
// picture is this size in pixels).
constexpr BlockRect kView{60, 300, 4335, 3135};

}  // namespace

// `text_` has to be set before `drawText` runs, since the panel's five headings are looked up in
// it and not through the form captions.
void Construction_Description::SetLanguage(const Texts& text) {
    text_ = text;
    ApplyFormCaptions(*this, text,
                      {{"", 16474},            {"ShowOption_0", 16475}, {"ShowOption_1", 16476},
                       {"TjocklekLabel", 16126}, {"ProcentLabel", 16477}, {"AddDetail", 16478},
                       {"AddLayer", 16479},    {"DeleteDetail", 16480}, {"DeleteLayer", 16481},
                       {"MaterialLabel", 673}, {"ok", 16},              {"Cancel", 5020}});
    drawText();
}

Construction_Description::Construction_Description(std::shared_ptr<W_Element> element, int index,
                                                   std::vector<LayerMaterialChoice> materials, char decimalSign,
                                                   QWidget* parent)
    : QDialog(parent), presenter_(std::move(element), index, std::move(materials), decimalSign),
      form_(std::make_unique<Ui::Construction_Description>()) {
    // Everything below uses widgets that `setupUi` creates, so it has to come first.
    form_->setupUi(this);
    // The active block's index is the window's own state, kept in a caption.
    form_->ActIndex->hide();
    // One construction has no file of its own: the window offers no
    // "Arkiv" menu to save or read one.

    form_->FasadType_Frame->installEventFilter(this);
    // `toggled` fires when the button goes on and when it goes off, so this one connection also
    // handles the switch back to the other colouring.
    connect(form_->ShowOption_1, &QRadioButton::toggled, this, [this](bool on) {
        presenter_.colourByInsulation = on;
        presenter_.Redraw();
        draw();
    });

    // The labels are gathered in row order so that `drawText` can fill heading and value by the
    // same index. The form's widget tree owns them; these are plain pointers.
    heads_ = {form_->Material_Description_Head_0, form_->Material_Description_Head_1,
              form_->Material_Description_Head_2, form_->Material_Description_Head_3,
              form_->Material_Description_Head_4};
    values_ = {form_->Material_Description_0, form_->Material_Description_1, form_->Material_Description_2,
               form_->Material_Description_3, form_->Material_Description_4};
    // `textEdited` comes only from the user's typing and not from `setText`, so `drawText` can
    // refill the field without the value returning here as an edit. Only the picture is redrawn,
    // which leaves the typed text alone.
    connect(form_->Tjocklek, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (presenter_.SetThickness(t.toStdString())) draw();
    });
    connect(form_->Procent, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (presenter_.SetShare(t.toStdString())) draw();
    });

    form_->DeleteDetail->setEnabled(true);
    form_->DeleteLayer->setEnabled(true);
    // The four layer and detail buttons work alike: a false from the presenter ends the click with
    // nothing redrawn, otherwise panel and picture are both refreshed.
    connect(form_->DeleteDetail, &QPushButton::clicked, this, [this] {
        if (!presenter_.MergeDetails()) return;
        drawText();
        draw();
    });
    connect(form_->DeleteLayer, &QPushButton::clicked, this, [this] {
        if (!presenter_.MergeLayers()) return;
        drawText();
        draw();
    });
    connect(form_->AddDetail, &QPushButton::clicked, this, [this] {
        if (!presenter_.AddDetail()) return;
        drawText();
        draw();
    });
    connect(form_->AddLayer, &QPushButton::clicked, this, [this] {
        if (!presenter_.AddLayer()) return;
        drawText();
        draw();
    });

    // Rows are added in the order of `materials()`, and a click passes the row number straight to
    // `TakeMaterial`. Sorting or filtering the list would break that match.
    for (const LayerMaterialChoice& m : presenter_.materials())
        form_->ListOfMaterial_Name->addItem(Q(m.name) + "  " + Q(GeneralText(m.lambda, presenter_.decimalSign())));
    connect(form_->ListOfMaterial_Name, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (!presenter_.TakeMaterial(form_->ListOfMaterial_Name->row(i))) return;
        drawText();
        draw();
    });

    connect(form_->ok, &QPushButton::clicked, this, &Construction_Description::accept);
    connect(form_->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // `text_` is still empty at this first fill; `SetLanguage` calls `drawText` again once it has
    // texts.
    drawText();
    draw();
}

// Defined here and not in the header because `unique_ptr` needs the complete `Ui` type to delete
// the form, and the header only declares it.
Construction_Description::~Construction_Description() = default;

PictureBox* Construction_Description::picture() const { return form_->FasadType_Frame; }

// Converts a pixel in the frame to the twips the presenter works in. With the left edge at 60 and
// the top at 300, pixel (10, 20) becomes (60 + 150, 300 + 300) = (210, 600).
QPointF Construction_Description::twips(QPoint p) const {
    return {kView.left + p.x() * 15.0, kView.top + p.y() * 15.0};
}

void Construction_Description::drawText() {
    const ConstructionDescription::Panel p = presenter_.panel();
    const bool any = presenter_.selected() != nullptr;
    showing_ = true;
    form_->Material_Label->setText(Q(p.name));
    // With no layer selected the style sheet is emptied, so the colour of the previous layer does
    // not stay behind.
    form_->Material_Color->setStyleSheet(any ? QString("background-color: %1").arg(ToQColor(p.colour).name()) : QString());
    for (std::size_t r = 0; r < 5; ++r) {
        heads_[r]->setText(Q(TextOrDefault(text_, 19790 + static_cast<int>(r), p.head[r])));
        values_[r]->setText(Q(p.value[r]));
    }
    // A field that has the focus is left as typed; writing to it would replace the text and move
    // the cursor while the user is editing.
    if (!form_->Tjocklek->hasFocus()) form_->Tjocklek->setText(Q(p.thickness));
    if (!form_->Procent->hasFocus()) form_->Procent->setText(Q(p.share));
    showing_ = false;
}

// The surface gets the same twips rectangle that `twips()` maps pixels into, so a block is hit
// where it is drawn. Change one and the other must follow.
void Construction_Description::draw() {
    DrawingSurface& s = form_->FasadType_Frame->surface();
    s.setScale(kView.left, kView.top, kView.left + kView.width, kView.top + kView.height);
    s.clear();
    presenter_.Draw(s);
    form_->FasadType_Frame->refresh();
}

// `ActIndex` holds the clicked block's index while the presenter reports a fixed block, and 0
// otherwise, so it has to be set after `Click`.
void Construction_Description::pressAt(QPoint p) {
    const QPointF t = twips(p);
    presenter_.Click(t.x(), t.y());
    form_->ActIndex->setText(QString::number(presenter_.fixed() ? presenter_.clickedBlock() : 0));
    drawText();
    draw();
}

// Moves arrive in quick succession, so the selected layer and the hatching are compared before and
// after, and nothing is redrawn while the pointer stays within the same block. The old layer
// pointer is only compared, not read through.
void Construction_Description::hoverAt(QPoint p) {
    const QPointF t = twips(p);
    const W_Layer* before = presenter_.selected();
    const int hatch = presenter_.hatchedAllBut();
    presenter_.Hover(t.x(), t.y());
    if (presenter_.selected() == before && presenter_.hatchedAllBut() == hatch) return;
    drawText();
    draw();
}

// The commit comes before the base call, because that call closes the dialog and tells the caller
// it was accepted; by then the element must hold the result.
void Construction_Description::accept() {
    presenter_.Commit();
    QDialog::accept();
}

// Presses and moves on the frame are consumed by returning true. Its other events, painting among
// them, go on to the base class.
bool Construction_Description::eventFilter(QObject* o, QEvent* e) {
    if (o == form_->FasadType_Frame) {
        if (e->type() == QEvent::MouseButtonPress) {
            pressAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            return true;
        }
        if (e->type() == QEvent::MouseMove) {
            hoverAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kd7
