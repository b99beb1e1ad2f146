/*
 * Lays out the window for one construction of a facade element and passes the mouse and the fields
 * on to the presenter. A press or a hover on the picture is turned from pixels into twips, the
 * presenter settles which layer is meant, and drawText and draw then show its answer. Changes stay
 * with the presenter until accept calls Commit; Cancel goes to reject and skips that call.
 */
#include "model/envelope/gui/Construction_Description.h"

#include "platform/gui/QtDrawingSurface.h"

#include <QGridLayout>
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

// The frame's part of the window in twips; 15 twips to a pixel.
constexpr BlockRect kView{60, 300, 4335, 3135};

}  // namespace

Construction_Description::Construction_Description(std::shared_ptr<W_Element> element, int index,
                                                   std::vector<LayerMaterialChoice> materials, char decimalSign,
                                                   QWidget* parent)
    : QDialog(parent), presenter_(std::move(element), index, std::move(materials), decimalSign) {
    setWindowTitle("Konstruktionsbeskrivning");
    auto* g = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu("Arkiv");
    file->setObjectName("MNU_File");
    // Saving and reading one construction have no file form yet.
    file->addAction("Spara konstruktion")->setEnabled(false);
    file->addAction("Hämta konstruktion")->setEnabled(false);
    g->setMenuBar(bar);

    // 4335 / 15 = 289 and 3135 / 15 = 209 pixels, so one pixel is 15 twips in both directions,
    // which twips() relies on.
    picture_ = new PictureBox(static_cast<int>(kView.width / 15), static_cast<int>(kView.height / 15));
    picture_->setObjectName("FasadType_Frame");
    // Without tracking, Qt reports mouse moves only while a button is held, and hoverAt would not
    // see a plain hover.
    picture_->setMouseTracking(true);
    picture_->installEventFilter(this);
    g->addWidget(picture_, 0, 0, 8, 2);
    auto* own = new QRadioButton("Visa mallfärg");
    own->setObjectName("ShowOption_0");
    own->setChecked(true);
    byInsulation_ = new QRadioButton(
        "Visa färg efter isolerförmåga ( vit= stor isolerförmåga, röd liten isolerförmåga)");
    byInsulation_->setObjectName("ShowOption_1");
    g->addWidget(own, 8, 0, 1, 2);
    g->addWidget(byInsulation_, 9, 0, 1, 2);
    // One connection serves both choices: radio buttons with the same parent exclude each other,
    // so choosing "Visa mallfärg" toggles this one off and lands here too. The presenter gets the
    // new choice before Redraw, and the picture is painted last.
    connect(byInsulation_, &QRadioButton::toggled, this, [this](bool on) {
        presenter_.colourByInsulation = on;
        presenter_.Redraw();
        draw();
    });

    name_ = new QLabel;
    name_->setObjectName("Material_Label");
    swatch_ = new QLabel;
    swatch_->setObjectName("Material_Color");
    swatch_->setFixedSize(24, 24);
    g->addWidget(swatch_, 0, 2);
    g->addWidget(name_, 0, 3);
    // Five rows, the same number that drawText reads from the panel's head and value.
    for (int r = 0; r < 5; ++r) {
        heads_[static_cast<std::size_t>(r)] = new QLabel;
        heads_[static_cast<std::size_t>(r)]->setObjectName(QString("Material_Description_Head_%1").arg(r));
        values_[static_cast<std::size_t>(r)] = new QLabel;
        values_[static_cast<std::size_t>(r)]->setObjectName(QString("Material_Description_%1").arg(r));
        g->addWidget(heads_[static_cast<std::size_t>(r)], 1 + r, 2);
        g->addWidget(values_[static_cast<std::size_t>(r)], 1 + r, 3);
    }
    g->addWidget(new QLabel("Tjocklek [mm]"), 6, 2);
    thickness_ = new QLineEdit;
    thickness_->setObjectName("Tjocklek");
    g->addWidget(thickness_, 6, 3);
    g->addWidget(new QLabel("Procent av ytan [%]"), 7, 2);
    share_ = new QLineEdit;
    share_->setObjectName("Procent");
    g->addWidget(share_, 7, 3);
    // Only the sketch is repainted, and only when the presenter accepts the text. The box itself
    // is left alone while the user types in it.
    connect(thickness_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (presenter_.SetThickness(t.toStdString())) draw();
    });
    connect(share_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (presenter_.SetShare(t.toStdString())) draw();
    });

    auto* addDetail = new QPushButton("Fler delar");
    addDetail->setObjectName("AddDetail");
    auto* addLayer = new QPushButton("Fler lager");
    addLayer->setObjectName("AddLayer");
    auto* mergeDetails = new QPushButton("slå ihop delar");
    mergeDetails->setObjectName("DeleteDetail");
    auto* mergeLayers = new QPushButton("Slå ihop lager");
    mergeLayers->setObjectName("DeleteLayer");
    // Merging parts and layers back has no rule yet.
    mergeDetails->setEnabled(false);
    mergeLayers->setEnabled(false);
    g->addWidget(addDetail, 8, 2);
    g->addWidget(addLayer, 8, 3);
    g->addWidget(mergeDetails, 9, 2);
    g->addWidget(mergeLayers, 9, 3);
    connect(addDetail, &QPushButton::clicked, this, [this] {
        // When nothing could be added, texts and sketch are still right and stay as they are.
        if (!presenter_.AddDetail()) return;
        drawText();
        draw();
    });
    connect(addLayer, &QPushButton::clicked, this, [this] {
        if (!presenter_.AddLayer()) return;
        drawText();
        draw();
    });

    g->addWidget(new QLabel("Material"), 0, 4);
    materials_ = new QListWidget;
    materials_->setObjectName("ListOfMaterial_Name");
    // The rows follow the order of materials(), because the row clicked is handed to TakeMaterial
    // as the index.
    for (const LayerMaterialChoice& m : presenter_.materials())
        materials_->addItem(Q(m.name) + "  " + QString::number(m.lambda));
    g->addWidget(materials_, 1, 4, 8, 1);
    // A click is used and not a change of row, so the same material can be given to one layer
    // after another without choosing another row in between.
    connect(materials_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        if (!presenter_.TakeMaterial(materials_->row(i))) return;
        drawText();
        draw();
    });

    clicked_ = new QLabel("0");
    clicked_->setObjectName("ActIndex");
    g->addWidget(clicked_, 10, 0);
    auto* ok = new QPushButton("ok");
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    g->addWidget(ok, 10, 3);
    g->addWidget(cancel, 10, 4);
    connect(ok, &QPushButton::clicked, this, &Construction_Description::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    drawText();
    draw();
}

QPointF Construction_Description::twips(QPoint p) const {
    // Pixel (0, 0) is (60, 300) in twips, and pixel (100, 20) is (60 + 1500, 300 + 300) = (1560,
    // 600).
    return {kView.left + p.x() * 15.0, kView.top + p.y() * 15.0};
}

void Construction_Description::drawText() {
    const ConstructionDescription::Panel p = presenter_.panel();
    // With no layer selected there is no colour to show and nothing to edit: the swatch loses its
    // style and both boxes are locked.
    const bool any = presenter_.selected() != nullptr;
    showing_ = true;
    name_->setText(Q(p.name));
    swatch_->setStyleSheet(any ? QString("background-color: %1").arg(ToQColor(p.colour).name()) : QString());
    for (std::size_t r = 0; r < 5; ++r) {
        heads_[r]->setText(Q(p.head[r]));
        values_[r]->setText(Q(p.value[r]));
    }
    // A box that has the focus keeps its text. Writing the presenter's form of the number into it
    // would replace what the user is typing and move the cursor.
    if (!thickness_->hasFocus()) thickness_->setText(Q(p.thickness));
    if (!share_->hasFocus()) share_->setText(Q(p.share));
    thickness_->setEnabled(any);
    share_->setEnabled(any);
    showing_ = false;
}

void Construction_Description::draw() {
    DrawingSurface& s = picture_->surface();
    // The surface gets the same twips frame that twips() converts to, so a point pressed and a
    // block drawn are in the same coordinates.
    s.setScale(kView.left, kView.top, kView.left + kView.width, kView.top + kView.height);
    s.clear();
    presenter_.Draw(s);
    picture_->refresh();
}

void Construction_Description::pressAt(QPoint p) {
    const QPointF t = twips(p);
    presenter_.Click(t.x(), t.y());
    // The block's number is shown while the presenter holds a fixed choice; otherwise the label
    // goes back to its starting 0.
    clicked_->setText(QString::number(presenter_.fixed() ? presenter_.clickedBlock() : 0));
    drawText();
    draw();
}

void Construction_Description::hoverAt(QPoint p) {
    const QPointF t = twips(p);
    // The state before the hover. Moves arrive in a stream, and repainting is worth it only when
    // the selected layer or the hatching has changed. The old pointer is compared as an address
    // and not followed.
    const W_Layer* before = presenter_.selected();
    const int hatch = presenter_.hatchedAllBut();
    presenter_.Hover(t.x(), t.y());
    if (presenter_.selected() == before && presenter_.hatchedAllBut() == hatch) return;
    drawText();
    draw();
}

void Construction_Description::accept() {
    presenter_.Commit();
    QDialog::accept();
}

bool Construction_Description::eventFilter(QObject* o, QEvent* e) {
    // Presses and moves on the picture are used up here. Its other events, painting among them,
    // must go on to QDialog or the picture would not work as a widget.
    if (o == picture_) {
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
