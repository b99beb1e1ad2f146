/*
 * Shows the parts of a facade as a list, a set of boxes and two drawings, and hands the user's
 * edits, moves and presses to the presenter, which holds the working copy. A handler changes the
 * presenter first and then calls draw, fillList or showPart to bring the widgets back in line with
 * it. Refilling must not pass for user input, so the list's signals are blocked meanwhile and the
 * name box and check box are tied to signals that only the user sets off. The result goes to the
 * tree in accept.
 */
#include "model/envelope/gui/facades/Wall.h"

#include "model/envelope/gui/facades/Element.h"
#include "model/envelope/gui/facades/FormCaptions.h"

#include "model/envelope/facadetree/W_Facades.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "ui_Wall.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace kd7 {

Wall::Wall(W_Facades& tree, UserDialogs& ui, kd7::Texts text, QWidget* parent)
    : QDialog(parent), tree_(tree), ui_(ui), text_(std::move(text)), presenter_(tree), form_(std::make_unique<Ui::Wall>()) {
    form_->setupUi(this);
    // The active part's index is the window's own state, kept in a caption:
    // no text for the user ("0" under the list).
    form_->ActIndex->hide();
    ApplyFormCaptions(*this, text_,
                      {{"", 13025}, {"Add_Command", 13026}, {"Del_Command", 13027}, {"FasadType_Frame", 13028},
                       {"FasadType_Info_1", 13029}, {"FasadType_Check", 13030}, {"Label1_0", 13031},
                       {"Label1_1", 13032}, {"Label1_2", 13033}, {"Label1_3", 13034}, {"Label1_4", 13035},
                       {"Label1_5", 13036}, {"Label1_6", 13037}, {"UpMove", 13038}, {"DownMove", 13039},
                       {"FasadType_Command", 13040}, {"ok", 13023}, {"Cancel", 13024}, {"FacadeTree_Info", 15201}});
    form_->FasadType_Info_1->hide();
    connect(form_->FasadSelection_List, &QListWidget::currentRowChanged, this, [this](int i) {
        // Row -1 means that no row is current, so there is no part to select.
        if (i < 0) return;
        presenter_.Select(i);
        showPart();
        draw();
    });
    field(5)->setEnabled(true);
    field(6)->setEnabled(true);
    // Box 2 is left out: showPart fills it like the others, but what is typed there is not sent to
    // the presenter.
    for (int k : {0, 1, 3, 4, 5, 6})
        connect(field(k), &QLineEdit::editingFinished, this, [this, k] {
            QLineEdit* b = field(k);
            // editingFinished also comes when the box merely loses focus, so an unchanged text
            // ends here without a redraw.
            if (b->text().toStdString() == presenter_.Field(k)) return;
            if (!presenter_.SetField(k, b->text().toStdString())) {
                // Told once; the part keeps its value.
                const std::string head = text_ ? text_(9600) : std::string();
                // The old value goes back before the message opens. The message takes the focus,
                // which can send editingFinished again, and that second call then finds box and
                // presenter equal and stops at the comparison above.
                b->setText(QString::fromStdString(presenter_.Field(k)));
                ui_.message((head.empty() || head.front() == '<' ? std::string("Inte ett tal:") : head) + " " +
                                findChild<QLabel*>(QString("Label1_%1").arg(k))->text().toStdString(),
                            "KD7", MessageIcon::Warning);
                return;
            }
            draw();
            showPart();
        });
    // textEdited comes from typing only, so the setText in showPart does not bring up this label.
    // It stays until Return stores the name.
    connect(form_->FasadType_Text, &QLineEdit::textEdited, this, [this] { form_->FasadType_Info_1->show(); });
    connect(form_->FasadType_Text, &QLineEdit::returnPressed, this, [this] {
        presenter_.SetName(form_->FasadType_Text->text().toStdString());
        form_->FasadType_Info_1->hide();
        fillList();
    });
    // clicked, unlike toggled, is not sent by setChecked, so showPart can set the box without
    // calling SetUsed.
    connect(form_->FasadType_Check, &QCheckBox::clicked, this, [this](bool on) {
        presenter_.SetUsed(on);
        fillList();
    });
    connect(form_->Add_Command, &QPushButton::clicked, this, [this] {
        presenter_.Add();
        // The order matters in this and the following commands: fillList ends in showPart, which
        // reads the positions that the drawing has just laid out.
        draw();
        fillList();
    });
    connect(form_->LeftMove, &QPushButton::clicked, this, [this] {
        presenter_.LeftMove();
        draw();
        fillList();
    });
    connect(form_->RightMove, &QPushButton::clicked, this, [this] {
        presenter_.RightMove();
        draw();
        fillList();
    });
    form_->UpMove->setEnabled(true);
    form_->DownMove->setEnabled(true);
    connect(form_->UpMove, &QPushButton::clicked, this, [this] {
        presenter_.UpMove();
        draw();
        fillList();
    });
    connect(form_->DownMove, &QPushButton::clicked, this, [this] {
        presenter_.DownMove();
        draw();
        fillList();
    });
    form_->Del_Command->setEnabled(true);
    connect(form_->Del_Command, &QPushButton::clicked, this, [this] {
        // The facade keeps one part at least: there is nothing to draw without.
        if (!presenter_.Remove()) {
            const std::string t = text_ ? text_(13018) : std::string();
            ui_.message(t.empty() || t.front() == '<' ? std::string("Fasaden måste ha minst en del.") : t, "KD7",
                        MessageIcon::Information);
            return;
        }
        draw();
        fillList();
    });
    // A press in the drawing picks the part under it.
    form_->SegmentPlace->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form_->SegmentPlace->installEventFilter(this);
    // "Egenskaper": the facade element editor over the active part of the working copy.
    form_->FasadType_Command->setEnabled(true);
    connect(form_->FasadType_Command, &QPushButton::clicked, this, [this] {
        // The editor works on the presenter's facade directly, addressed by part index. It is
        // window modal, so the user cannot move or remove parts here while that index is in use,
        // and it deletes itself when closed.
        auto* e = new Element(presenter_.facade(), presenter_.ActIndex(), materials_, '.', this);
        e->SetLanguage(text_);
        e->setObjectName("Element");
        e->setAttribute(Qt::WA_DeleteOnClose);
        e->setWindowModality(Qt::WindowModal);
        connect(e, &QDialog::accepted, this, [this] { showPart(); });
        e->show();
    });
    connect(form_->ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(form_->Cancel, &QPushButton::clicked, this, [this] { reject(); });
    // The drawing lays the parts out first, so the boxes show where they are.
    draw();
    fillList();
}

Wall::~Wall() = default;

// Finds a box by its object name, so field(3) is "Text1_3". An unknown number gives null, and the
// callers here use the result unchecked, so the form must hold Text1_0 to Text1_6.
QLineEdit* Wall::field(int k) const { return findChild<QLineEdit*>(QString("Text1_%1").arg(k)); }

void Wall::fillList() {
    QListWidget* l = form_->FasadSelection_List;
    // Clearing and refilling would otherwise send currentRowChanged and select other parts in the
    // presenter on the way. As the handler stays silent, showPart is called directly at the end.
    const QSignalBlocker block(l);
    l->clear();
    for (const std::string& e : presenter_.Entries(text_)) l->addItem(QString::fromStdString(e));
    if (presenter_.ActIndex() < l->count()) l->setCurrentRow(presenter_.ActIndex());
    showPart();
}

void Wall::showPart() {
    form_->ActIndex->setText(QString::number(presenter_.ActIndex()));
    form_->FasadType_Text->setText(QString::fromStdString(presenter_.Name()));
    form_->FasadType_Check->setChecked(presenter_.Used());
    for (int k = 0; k <= 6; ++k) field(k)->setText(QString::fromStdString(presenter_.Field(k)));
}

void Wall::draw() {
    QImage big(form_->SegmentPlace->minimumSize(), QImage::Format_RGB32);
    QImage small(form_->SegmentPlace_Small->minimumSize(), QImage::Format_RGB32);
    big.fill(Qt::white);
    small.fill(Qt::white);
    {
        // The inner block ends both surfaces before the images they draw on are turned into
        // pixmaps.
        QtDrawingSurface a(big), b(small);
        presenter_.facade().DrawWall(a, b, presenter_.ActIndex());
    }
    form_->SegmentPlace->setPixmap(QPixmap::fromImage(big));
    form_->SegmentPlace_Small->setPixmap(QPixmap::fromImage(small));
}

bool Wall::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_->SegmentPlace && event->type() == QEvent::MouseButtonPress) {
        // The picture lies at the top left of its label, so the press position is used as a pixel
        // position without an offset. The pixmap's size goes along as the scale to read it by.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        const QPixmap pic = form_->SegmentPlace->pixmap();
        if (const auto j = presenter_.PartAtPixel(at.x(), at.y(), pic.width(), pic.height())) {
            presenter_.Select(*j);
            draw();
            fillList();
        }
        // The press is consumed even when it hits no part; the selection then stays as it was.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Wall::accept() {
    // The tree is written before QDialog::accept sends its signals, so a slot on accepted()
    // already finds the new facade there.
    presenter_.Commit(tree_);
    QDialog::accept();
}

}  // namespace kd7
