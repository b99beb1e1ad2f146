/*
 * Shows one facade element as a table of three rows and three columns, with its thermal mass,
 * glass values and a small figure. Edits go to the presenter as text, and drawElement then
 * refreshes the caption, the warning colour and the figure from what the presenter works out. The
 * window opens either on a given element or with two lists to choose one from; both constructors
 * end in build, which asks the presenter which case it is. OK commits, while Cancel closes without
 * doing so.
 */
#include "model/envelope/gui/Element.h"

#include "model/envelope/gui/Construction_Description.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QComboBox>
#include <QGridLayout>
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

Element::Element(W_Facades& tree, int facade, int index, std::vector<LayerMaterialChoice> materials,
                 char decimalSign, QWidget* parent)
    : QDialog(parent), presenter_(tree, facade, index, decimalSign), materials_(std::move(materials)),
      sign_(decimalSign) {
    build();
}

Element::Element(W_Facade& facade, int index, std::vector<LayerMaterialChoice> materials, char decimalSign,
                 QWidget* parent)
    : QDialog(parent), presenter_(facade, index, decimalSign), materials_(std::move(materials)),
      sign_(decimalSign) {
    build();
}

void Element::build() {
    setWindowTitle("Fasadelement");
    // The palette before any warning, kept so that drawElement can take the red away again.
    normal_ = palette();
    auto* g = new QGridLayout(this);
    caption_ = new QLabel;
    caption_->setObjectName("Element_Text");
    caption_->setAutoFillBackground(true);
    g->addWidget(caption_, 0, 0, 1, 5);
    const char* heads[] = {"Area [m2]", "Uvärde [W/m2C]", "Luftläckage"};
    const char* names[] = {"Area_S", "Uval_S", "AirLeak_S"};
    const char* rows[] = {"Fasadelement", "Portar", "Fönster"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(heads[c]), 1, c + 1);
    for (int r = 0; r < 3; ++r) {
        g->addWidget(new QLabel(rows[r]), r + 2, 0);
        for (int c = 0; c < 3; ++c) {
            auto* box = new QLineEdit("0");
            box->setObjectName(QString("%1_%2").arg(names[c]).arg(r));
            // The fields are stored row by row: row 2, column 1 is index 2 * 3 + 1 = 7.
            fields_[static_cast<std::size_t>(r * 3 + c)] = box;
            g->addWidget(box, r + 2, c + 1);
            // r and c are captured by value, since the loop variables are gone when the user
            // types.
            connect(box, &QLineEdit::textEdited, this, [this, r, c](const QString& t) {
                presenter_.SetField(r, c, t.toStdString());
                drawElement();
            });
        }
    }
    g->addWidget(new QLabel("Termiskmassa"), 1, 4);
    mass_ = new QComboBox;
    mass_->setObjectName("Tyngd_S");
    mass_->addItems({"Lätt", "Medeltung", "Tung", "Mycket tung"});
    g->addWidget(mass_, 2, 4);
    // Connected after addItems, because a combo box selects its first item by itself and that
    // would reach the presenter as a choice. This signal is also sent for changes made by code,
    // hence the test of showing_; -1 means no selection.
    connect(mass_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!showing_ && i >= 0) presenter_.SetThermalMass(i);
    });
    g->addWidget(new QLabel("G-Värde[0-1]"), 5, 1);
    g->addWidget(new QLabel("Glasandel [%]"), 5, 2);
    gValue_ = new QLineEdit("0");
    gValue_->setObjectName("Gval_S");
    glassShare_ = new QLineEdit("0");
    glassShare_->setObjectName("GlasPart_S");
    g->addWidget(gValue_, 6, 1);
    g->addWidget(glassShare_, 6, 2);
    connect(gValue_, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetExtra(FacadeElementEditor::GValue, t.toStdString());
        drawElement();
    });
    connect(glassShare_, &QLineEdit::textEdited, this, [this](const QString& t) {
        presenter_.SetExtra(FacadeElementEditor::GlassShare, t.toStdString());
        drawElement();
    });

    // The figure's frame at 15 twips to a pixel: 1215 / 15 = 81 wide and (3615 - 1200) / 15 = 161
    // high.
    figure_ = new PictureBox(81, 161);
    figure_->setObjectName("WallFig");
    figure_->installEventFilter(this);
    g->addWidget(figure_, 1, 5, 6, 1);

    auto* construction = new QPushButton("Detaljerad indata fasdadmaterial");
    construction->setObjectName("WallMaterial_Command");
    auto* windows = new QPushButton("Detaljerad indata fönster");
    windows->setObjectName("Windows_Command");
    auto* doors = new QPushButton("Detaljerad indata portar");
    doors->setObjectName("Ports_Command");
    // The detail lists of windows and doors have no content yet.
    windows->setEnabled(false);
    doors->setEnabled(false);
    g->addWidget(construction, 7, 0, 1, 2);
    g->addWidget(windows, 7, 2, 1, 2);
    g->addWidget(doors, 7, 4, 1, 2);
    connect(construction, &QPushButton::clicked, this, [this] { openConstruction(); });

    facades_ = new QListWidget;
    facades_->setObjectName("Fasad_Lista");
    elements_ = new QListWidget;
    elements_->setObjectName("FasadDel_Lista");
    g->addWidget(new QLabel("Välj fasad"), 8, 0, 1, 2);
    g->addWidget(new QLabel("Välj fasaddel"), 8, 2, 1, 2);
    g->addWidget(facades_, 9, 0, 1, 2);
    g->addWidget(elements_, 9, 2, 1, 4);
    connect(facades_, &QListWidget::currentRowChanged, this, [this](int f) {
        // Clearing the list can report row -1 to the handler below, which ignores negative rows.
        elements_->clear();
        for (const std::string& e : presenter_.ElementEntries(f)) elements_->addItem(Q(e));
    });
    connect(elements_, &QListWidget::currentRowChanged, this, [this](int e) {
        if (e < 0) return;
        // The element's row counts within the facade chosen in the other list, so both rows are
        // needed to find it.
        presenter_.Choose(facades_->currentRow(), e);
        showValues();
    });

    auto* ok = new QPushButton("Ok");
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    g->addWidget(ok, 10, 4);
    g->addWidget(cancel, 10, 5);
    connect(ok, &QPushButton::clicked, this, &Element::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // With no element given, the facade list is filled and its first row selected, which fills the
    // element list through the handler connected above. The construction button stays off until
    // showValues finds an element.
    if (presenter_.hasElement()) {
        // One element given: the facade lists are not needed.
        for (QWidget* w : {static_cast<QWidget*>(facades_), static_cast<QWidget*>(elements_)}) w->hide();
        showValues();
    } else {
        for (const std::string& f : presenter_.FacadeEntries()) facades_->addItem(Q(f));
        facades_->setCurrentRow(0);
        construction->setEnabled(false);
        drawElement();
    }
}

void Element::showValues() {
    // Keeps setCurrentIndex below from sending the presenter's own thermal mass back to it as an
    // edit.
    showing_ = true;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) field(r, c)->setText(Q(presenter_.Field(r, c)));
    gValue_->setText(Q(presenter_.Extra(FacadeElementEditor::GValue)));
    glassShare_->setText(Q(presenter_.Extra(FacadeElementEditor::GlassShare)));
    // A value beyond the four entries of the list leaves the present choice standing.
    if (presenter_.thermalMass() < mass_->count()) mass_->setCurrentIndex(presenter_.thermalMass());
    // The button is a local of build and is found by its object name, so the name must be the same
    // in both places.
    if (auto* b = findChild<QPushButton*>("WallMaterial_Command")) b->setEnabled(presenter_.hasElement());
    showing_ = false;
    drawElement();
}

void Element::drawElement() {
    const ElementFigure& f = presenter_.figure();
    caption_->setText(Q(presenter_.caption()));
    // Each pass starts from the normal palette, so the red goes away as soon as the warning does.
    QPalette p = normal_;
    if (!f.warning.empty()) p.setColor(QPalette::Window, Qt::red);
    setPalette(p);
    DrawingSurface& s = figure_->surface();
    s.setScale(kFigLeft, kFigTop, kFigRight, kFigBottom);
    s.clear();
    // The rectangles hold a corner and a size, while fillBox takes two corners. Hidden ones and
    // those without height are skipped.
    auto fill = [&s](const FigureRect& r, Colour c) {
        if (r.shown && r.height > 0) s.fillBox(r.left, r.top, r.left + r.width, r.top + r.height, c);
    };
    fill(f.wall, ElementFigure::kWallColour);
    // Later boxes cover earlier ones: the wall lies at the bottom, then pair 1, then pair 0, and
    // within a pair the door goes over the window.
    for (int k = 1; k >= 0; --k) {
        fill(f.window[static_cast<std::size_t>(k)], ElementFigure::kWindowColour);
        fill(f.door[static_cast<std::size_t>(k)], ElementFigure::kDoorColour);
    }
    figure_->refresh();
}

void Element::accept() {
    presenter_.Commit();
    QDialog::accept();
}

Construction_Description* Element::openConstruction() {
    if (!presenter_.hasElement()) return nullptr;
    // An open construction window is brought forward and not doubled, so two windows cannot edit
    // the same element side by side.
    if (auto* open = findChild<Construction_Description*>("Construction_Description")) {
        open->raise();
        return open;
    }
    auto* w = new Construction_Description(presenter_.element(), 0, materials_, sign_, this);
    w->setObjectName("Construction_Description");
    // Qt deletes the window once it closes, so findChild no longer finds it and the next opening
    // makes a new one from the element as it is then.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

bool Element::eventFilter(QObject* o, QEvent* e) {
    if (o == figure_ && e->type() == QEvent::MouseButtonPress) {
        openConstruction();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace kd7
