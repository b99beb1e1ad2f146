/*
 * Ties the form's boxes, lists and figure to the presenter, which holds the values. Typing goes
 * from a box into the presenter and then to the redraw, which reads back the presenter's figure
 * and caption. The opposite way, after an element is given or chosen, all boxes are refilled from
 * the presenter while a flag keeps the combo box from writing back. Values are handed over by the
 * presenter's commit at OK, so closing by Cancel skips that step. The connections are made before
 * the lists get their first row, because that row change fills the second list.
 */
#include "model/envelope/gui/facades/Element.h"

#include "ui_Element.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include "model/envelope/gui/constructions/Construction_Description.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The figure's part of the window, in twips; 15 twips to a pixel.
constexpr double kFigLeft = 0, kFigTop = 1200, kFigRight = 1215, kFigBottom = 3615;

}  // namespace

// The materials are not used by the editor itself; they are kept to be passed on when the
// construction description is opened. build() runs in the body because it needs both the presenter
// and the form object.
Element::Element(W_Facades& tree, int facade, int index, std::vector<LayerMaterialChoice> materials,
                 char decimalSign, QWidget* parent)
    : QDialog(parent), presenter_(tree, facade, index, decimalSign), materials_(std::move(materials)),
      sign_(decimalSign), form_(std::make_unique<Ui::Element>()) {
    build();
}

Element::Element(W_Facade& facade, int index, std::vector<LayerMaterialChoice> materials, char decimalSign,
                 QWidget* parent)
    : QDialog(parent), presenter_(facade, index, decimalSign), materials_(std::move(materials)),
      sign_(decimalSign), form_(std::make_unique<Ui::Element>()) {
    build();
}

// Defined here and not in the header, where Ui::Element is only declared: the unique_ptr needs the
// complete type to delete the form.
Element::~Element() = default;

void Element::SetLanguage(const Texts& text) {
    // Kept because captions drawn later, list entries filled on a facade change and the
    // construction description opened from here use the same language.
    text_ = text;
    ApplyFormCaptions(*this, text,
                      {{"", 16290},           {"AreaHead", 16291},      {"UvalHead", 16292},
                       {"AirLeakHead", 365},  {"ElementRow", 16290},    {"PortRow", 16293},
                       {"WindowRow", 16294},  {"TyngdLabel", 16295},    {"GvalLabel", 16298},
                       {"GlasPartLabel", 16299}, {"WallMaterial_Command", 16300}, {"Windows_Command", 16301},
                       {"Ports_Command", 16302}, {"FasadLabel", 16303}, {"FasadDelLabel", 16304},
                       {"ok", 16},            {"Cancel", 5020},         {"FacadeTree_Info", 15201}});
    const HeaderText mass[] = {{369, "Lätt"}, {16296, "Medeltung"}, {371, "Tung"}, {16297, "Mycket tung"}};
    // Renaming the items in place keeps the current index, so no change signal reaches the
    // presenter. The double bound covers a form with fewer than four items.
    for (int i = 0; i < 4 && i < form_->Tyngd_S->count(); ++i)
        form_->Tyngd_S->setItemText(i, Caption(text, mass[i].text, mass[i].builtIn));
    if (!presenter_.hasElement()) {
        // The existing rows are renamed rather than refilled, which keeps the user's selected row
        // and fires no row change.
        const std::vector<std::string> facades = presenter_.FacadeEntries(text);
        for (int i = 0; i < form_->Fasad_Lista->count() && i < static_cast<int>(facades.size()); ++i)
            form_->Fasad_Lista->item(i)->setText(Q(facades[static_cast<std::size_t>(i)]));
        const std::vector<std::string> elements = presenter_.ElementEntries(form_->Fasad_Lista->currentRow(), text);
        for (int i = 0; i < form_->FasadDel_Lista->count() && i < static_cast<int>(elements.size()); ++i)
            form_->FasadDel_Lista->item(i)->setText(Q(elements[static_cast<std::size_t>(i)]));
    }
    form_->Element_Text->setText(Q(presenter_.caption(text)));
}

void Element::build() {
    form_->setupUi(this);
    // Saved before any warning can colour the window; drawElement starts from this palette each
    // time.
    normal_ = palette();
    QLineEdit* const boxes[] = {form_->Area_S_0, form_->Uval_S_0, form_->AirLeak_S_0,
                                form_->Area_S_1, form_->Uval_S_1, form_->AirLeak_S_1,
                                form_->Area_S_2, form_->Uval_S_2, form_->AirLeak_S_2};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Boxes lie row by row: row 1, column 2 is index 1 * 3 + 2 = 5, the air leakage box of
            // the second row. field() uses the same formula, so the order of the array above must
            // not change.
            QLineEdit* box = boxes[r * 3 + c];
            fields_[static_cast<std::size_t>(r * 3 + c)] = box;
            // textEdited fires for typing but not for setText, so showValues can fill the boxes
            // without writing the values back.
            connect(box, &QLineEdit::textEdited, this, [this, r, c](const QString& t) {
                presenter_.SetField(r, c, t.toStdString());
                drawElement();
            });
        }
    // Unlike textEdited, this signal also fires when the program sets the index, hence the check
    // of showing_. Index -1 means that nothing is selected.
    connect(form_->Tyngd_S, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_ && i >= 0) presenter_.SetThermalMass(i);
    });
    connect(form_->Gval_S, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetExtra(FacadeElementPresenter::GValue, t.toStdString());
        drawElement();
    });
    connect(form_->GlasPart_S, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetExtra(FacadeElementPresenter::GlassShare, t.toStdString());
        drawElement();
    });

    form_->WallFig->installEventFilter(this);
    // The detail lists of windows and doors have no content yet (disabled in the form).
    connect(form_->WallMaterial_Command, &QPushButton::clicked, this, [this] { openConstruction(); });

    connect(form_->Fasad_Lista, &QListWidget::currentRowChanged, this, [this](int f) {
        form_->FasadDel_Lista->clear();
        for (const std::string& e : presenter_.ElementEntries(f, text_)) form_->FasadDel_Lista->addItem(Q(e));
    });
    connect(form_->FasadDel_Lista, &QListWidget::currentRowChanged, this, [this](int e) {
        // Row -1 stands for no current row, for example when the list is emptied after a facade
        // change; there is nothing to choose then.
        if (e < 0) return;
        presenter_.Choose(form_->Fasad_Lista->currentRow(), e);
        showValues();
    });

    // An element's windows and doors are its window and door values above;
    // there are no lists of single windows or doors to open.
    form_->Windows_Command->hide();
    form_->Ports_Command->hide();
    connect(form_->ok, &QPushButton::clicked, this, &Element::accept);
    connect(form_->Cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (presenter_.hasElement()) {
        // One element given: the facade lists are not needed.
        form_->Fasad_Lista->hide();
        form_->FasadDel_Lista->hide();
        showValues();
    } else {
        for (const std::string& f : presenter_.FacadeEntries()) form_->Fasad_Lista->addItem(Q(f));
        // Must follow both the filling of the list and the connections: going from no row to row 0
        // triggers the handler that fills the element list.
        form_->Fasad_Lista->setCurrentRow(0);
        // No element to describe yet; showValues sets the button anew once one is chosen.
        form_->WallMaterial_Command->setEnabled(false);
        drawElement();
    }
}

void Element::showValues() {
    showing_ = true;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) field(r, c)->setText(Q(presenter_.Field(r, c)));
    form_->Gval_S->setText(Q(presenter_.Extra(FacadeElementPresenter::GValue)));
    form_->GlasPart_S->setText(Q(presenter_.Extra(FacadeElementPresenter::GlassShare)));
    // A class beyond the combo box's items leaves its selection as it was.
    if (presenter_.thermalMass() < form_->Tyngd_S->count()) form_->Tyngd_S->setCurrentIndex(presenter_.thermalMass());
    form_->WallMaterial_Command->setEnabled(presenter_.hasElement());
    showing_ = false;
    // Filling the boxes triggers no redraw by itself, so one is made here when all values are in
    // place.
    drawElement();
}

void Element::drawElement() {
    const ElementFigure& f = presenter_.figure();
    form_->Element_Text->setText(Q(presenter_.caption(text_)));
    // Starting from the saved palette makes the red background vanish as soon as the warning text
    // is empty again.
    QPalette p = normal_;
    if (!f.warning.empty()) p.setColor(QPalette::Window, Qt::red);
    setPalette(p);
    DrawingSurface& s = form_->WallFig->surface();
    // The scale has the top at 1200 and the bottom at 3615, so y grows downwards. The area is 1215
    // by 2415 twips, or 81 by 161 pixels at 15 twips each.
    s.setScale(kFigLeft, kFigTop, kFigRight, kFigBottom);
    s.clear();
    auto fill = [&s](const FigureRect& r, Colour c) {
        if (r.shown && r.height > 0) s.fillBox(r.left, r.top, r.left + r.width, r.top + r.height, c);
    };
    fill(f.wall, ElementFigure::kWallColour);
    // Later boxes cover earlier ones: the wall lies at the back, then pair 1, then pair 0, and
    // within a pair the door is painted over the window.
    for (int k = 1; k >= 0; --k) {
        fill(f.window[static_cast<std::size_t>(k)], ElementFigure::kWindowColour);
        fill(f.door[static_cast<std::size_t>(k)], ElementFigure::kDoorColour);
    }
    form_->WallFig->refresh();
}

// Connected to the OK button. The values are committed before the dialog closes with its accepted
// result; reject has no such step.
void Element::accept() {
    presenter_.Commit();
    QDialog::accept();
}

Construction_Description* Element::openConstruction() {
    if (!presenter_.hasElement()) return nullptr;
    // At most one description is open per editor: the search finds it by the object name set
    // below, and a second request only brings it to the front.
    if (auto* open = findChild<Construction_Description*>("Construction_Description")) {
        open->raise();
        return open;
    }
    auto* w = new Construction_Description(presenter_.element(), 0, materials_, sign_, this);
    w->SetLanguage(text_);
    w->setObjectName("Construction_Description");
    // Closing deletes the window, so findChild no longer finds it and the next request builds a
    // new one from the element's current state. This editor is its parent and deletes it at the
    // latest with itself.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

bool Element::eventFilter(QObject* o, QEvent* e) {
    if (o == form_->WallFig && e->type() == QEvent::MouseButtonPress) {
        openConstruction();
        // The press counts as handled even when no element is chosen and nothing opens; other
        // events go on to QDialog.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kd7
