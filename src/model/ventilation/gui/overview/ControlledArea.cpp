/*
 * Lays out the dialog's grids, diagram and buttons and ties them to the presenter, which holds the
 * texts and the rules. Input goes through signal handlers into editor_, and showAll() brings the
 * resulting state back into the widgets. Boxes are found by field name and column, the same key
 * the presenter uses, so a name must be spelt alike on both sides. The constructor builds
 * everything before the first showAll(), since that dereferences widgets from each group.
 */
#include "model/ventilation/gui/overview/ControlledArea.h"

#include "platform/gui/QtDrawingSurface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kd7 {

namespace {

// A caption in the program's language: its text number and the built-in text.
struct Caption {
    int text;
    const char* builtIn;
};

}  // namespace

ControlledArea::ControlledArea(ExternalBuildingPart& part, ControlledAreaPresenter::Services services, QWidget* parent)
    : QDialog(parent), editor_(part, std::move(services)) {
    setObjectName("ControlledArea");
    setWindowTitle(QString::fromStdString(editor_.Title()));
    auto* main = new QVBoxLayout(this);

    buildEnvelope(main);
    buildPeriods(main);
    buildBottom(main);
    showAll();
}

// The surfaces' table: a column a surface, a row a figure, and each column's buttons.
void ControlledArea::buildEnvelope(QVBoxLayout* main) {
    auto said = [this](const Caption& c) { return QString::fromStdString(editor_.Said(c.text, c.builtIn)); };
    auto* envelope = new QGroupBox(this);
    auto* eg = new QGridLayout(envelope);
    const auto caption = [](const std::string& t) { return QString::fromStdString(t); };
    // Column captions depend only on whether the name is a period field, so any surface field
    // would serve here.
    const std::string first = ControlledAreaPresenter::SurfaceFields()[0];
    for (int c = 0; c < 7; ++c) eg->addWidget(new QLabel(caption(editor_.ColumnCaption(first, c)), envelope), 0, c + 1);
    for (int r = 0; r < 6; ++r) {
        const std::string name = ControlledAreaPresenter::SurfaceFields()[static_cast<std::size_t>(r)];
        eg->addWidget(new QLabel(caption(editor_.RowCaption(name)), envelope), r + 1, 0);
        for (int c = 0; c < 7; ++c) {
            auto* box = new QLineEdit(envelope);
            box->setObjectName(QString("%1_%2").arg(QString::fromStdString(name)).arg(c));
            box->setMaximumWidth(80);
            eg->addWidget(box, r + 1, c + 1);
            boxes_[{name, c}] = box;
            // textEdited fires for typing only, not for setText(), so showAll() can fill the boxes
            // without calling back into the presenter. These fields need no refresh, because
            // SetText() copies to other columns only for period fields.
            connect(box, &QLineEdit::textEdited, this, [this, name, c](const QString& t) {
                editor_.SetText(name, c, t.toStdString());
            });
        }
    }
    // Row 7 lies below the caption row and the six figure rows. Columns 0 to 4 get all three
    // buttons, column 5 has Set and Zero but cannot be copied from, and column 6 gets an empty
    // layout.
    for (int c = 0; c < 7; ++c) {
        auto* buttons = new QHBoxLayout;
        if (c <= 4) {
            auto* copy = new QPushButton(said({6152, "Copy"}), envelope);
            copy->setObjectName(QString("COPY_%1").arg(c));
            connect(copy, &QPushButton::clicked, this, [this, c] { editor_.Copy(c); });
            buttons->addWidget(copy);
        }
        if (c <= 5) {
            auto* set = new QPushButton(said({13196, "Set"}), envelope);
            set->setObjectName(QString("Set_%1").arg(c));
            // Set and Zero change several texts inside the presenter, so the boxes have to be read
            // back.
            connect(set, &QPushButton::clicked, this, [this, c] {
                editor_.Set(c);
                showAll();
            });
            auto* zero = new QPushButton(said({19262, "Zero"}), envelope);
            zero->setObjectName(QString("Zero_%1").arg(c));
            connect(zero, &QPushButton::clicked, this, [this, c] {
                editor_.Zero(c);
                showAll();
            });
            buttons->addWidget(set);
            buttons->addWidget(zero);
        }
        eg->addLayout(buttons, 7, c + 1);
    }
    main->addWidget(envelope);
}

// The four periods' switches and figures.
void ControlledArea::buildPeriods(QVBoxLayout* main) {
    auto said = [this](const Caption& c) { return QString::fromStdString(editor_.Said(c.text, c.builtIn)); };
    auto* periods = new QGroupBox(this);
    auto* pg = new QGridLayout(periods);
    const std::string first = ControlledAreaPresenter::PeriodFields()[0];
    for (int k = 0; k < 4; ++k) {
        pg->addWidget(new QLabel(QString::fromStdString(editor_.ColumnCaption(first, k)), periods), 0, k + 1);
        visil_[static_cast<std::size_t>(k)] = new QCheckBox(said({19263, "enabled"}), periods);
        visil_[static_cast<std::size_t>(k)]->setObjectName(QString("Visil_%1").arg(k));
        pg->addWidget(visil_[static_cast<std::size_t>(k)], 1, k + 1);
        // The first period is the one the switched-off periods are filled from, so its switch is
        // locked; SetVisil() ignores index 0 as well.
        if (k == 0) visil_[0]->setEnabled(false);
        // clicked comes from the user alone. The setChecked() calls in showAll() do not raise it
        // and so cannot start a loop.
        connect(visil_[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k](bool on) {
            editor_.SetVisil(k, on);
            showAll();
        });
    }
    for (int r = 0; r < 9; ++r) {
        const std::string name = ControlledAreaPresenter::PeriodFields()[static_cast<std::size_t>(r)];
        // Rows 0 and 1 hold the captions and the switches, hence the offset of 2.
        pg->addWidget(new QLabel(QString::fromStdString(editor_.RowCaption(name)), periods), r + 2, 0);
        for (int k = 0; k < 4; ++k) {
            auto* box = new QLineEdit(periods);
            box->setObjectName(QString("%1_%2").arg(QString::fromStdString(name)).arg(k));
            box->setMaximumWidth(80);
            pg->addWidget(box, r + 2, k + 1);
            boxes_[{name, k}] = box;
            connect(box, &QLineEdit::textEdited, this, [this, name, k](const QString& t) {
                editor_.SetText(name, k, t.toStdString());
                // One edit can change other boxes: 21 typed into LowTemp_0 also goes to LowTemp_2
                // while that period is off. This runs at every keystroke and relies on the
                // comparison in showAll() to leave the box being typed in alone.
                showAll();
            });
        }
    }
    main->addWidget(periods);
}

// The temperature choices, the diagram and the window's buttons.
void ControlledArea::buildBottom(QVBoxLayout* main) {
    auto said = [this](const Caption& c) { return QString::fromStdString(editor_.Said(c.text, c.builtIn)); };
    auto* bottom = new QHBoxLayout;
    buildingTemp_ = new QCheckBox(said({19273, "Use the building's temperature"}), this);
    buildingTemp_->setObjectName("BuildingtempLoc");
    flowTemp_ = new QCheckBox(said({19274, "Use the return temperature"}), this);
    flowTemp_->setObjectName("FlowTempLoc");
    // The tick decides whether the Temp boxes of columns 5 and 6 can be edited, hence the refresh.
    connect(buildingTemp_, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetCheck("BuildingtempLoc", on);
        showAll();
    });
    // While ticked, this locks the FlowTemp boxes of all four periods.
    connect(flowTemp_, &QCheckBox::clicked, this, [this](bool on) {
        editor_.SetCheck("FlowTempLoc", on);
        showAll();
    });
    main->addWidget(makeDiagram());
    auto* draw = new QPushButton(said({12811, "Draw"}), this);
    draw->setObjectName("DrawEffekts");
    connect(draw, &QPushButton::clicked, this, [this] {
        // False means that a box was refused; the former picture and energy figures then stay.
        if (!editor_.Draw(picture_->surface())) return;
        picture_->refresh();
        // Must follow Draw(), which is where the presenter gets the energies it reports here.
        for (auto& [name, box] : energies_) box->setText(QString::fromStdString(editor_.EnergyText(name)));
    });
    auto* ok = new QPushButton(said({12631, "OK"}), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(said({5020, "Cancel"}), this);
    cancel->setObjectName("Cancel");
    bottom->addWidget(buildingTemp_);
    bottom->addWidget(flowTemp_);
    bottom->addStretch();
    bottom->addWidget(draw);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    main->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The window stays open after a refused box, so the user can correct it.
        if (editor_.Ok()) accept();
    });
    // Leaves without reading the boxes, so the typed texts never reach the part.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Builds the picture and, beside it, the two-by-two table of energies. It sets picture_ and
// energies_, which the Draw handler uses on a click.
QWidget* ControlledArea::makeDiagram() {
    auto* frame = new QWidget(this);
    auto* row = new QHBoxLayout(frame);
    picture_ = new PictureBox(420, 300, frame);
    picture_->setObjectName("Picture1");
    row->addWidget(picture_);
    auto* sums = new QGridLayout;
    sums->addWidget(new QLabel(QString::fromStdString(editor_.Said(16500, "Heating [MWh]")), frame), 0, 1);
    sums->addWidget(new QLabel(QString::fromStdString(editor_.Said(16501, "Cooling [MWh]")), frame), 0, 2);
    // These spellings are the keys EnergyText() compares. A name it does not know gets the night
    // cooling figure, so they must match letter for letter.
    const char* rows[2][2] = {{"HeatingDay", "Coolingday"}, {"Heatingnight", "Coolingnight"}};
    const QString heads[2] = {QString::fromStdString(editor_.Said(16502, "Day")),
                              QString::fromStdString(editor_.Said(16503, "Night"))};
    for (int r = 0; r < 2; ++r) {
        sums->addWidget(new QLabel(heads[r], frame), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            auto* box = new QLineEdit(frame);
            box->setObjectName(rows[r][c]);
            box->setReadOnly(true);
            box->setMaximumWidth(80);
            // Shows a dash until a drawing has produced energies.
            box->setText(QString::fromStdString(editor_.EnergyText(rows[r][c])));
            sums->addWidget(box, r + 1, c + 1);
            energies_[rows[r][c]] = box;
        }
    }
    row->addLayout(sums);
    row->addStretch();
    return frame;
}

// Copies the presenter's texts, availability and ticks into the widgets. Handlers call it after a
// change that can reach beyond the widget touched.
void ControlledArea::showAll() {
    for (auto& [key, box] : boxes_) {
        const QString t = QString::fromStdString(editor_.Text(key.first, key.second));
        // setText() moves the cursor to the end and clears the undo history, so it is skipped when
        // the text already agrees. Without this, typing in the middle of a number would be
        // disturbed.
        if (box->text() != t) box->setText(t);
        box->setEnabled(editor_.Available(key.first, key.second));
    }
    for (int k = 0; k < 4; ++k) visil_[static_cast<std::size_t>(k)]->setChecked(editor_.Visil(k));
    buildingTemp_->setChecked(editor_.Check("BuildingtempLoc"));
    flowTemp_->setChecked(editor_.Check("FlowTempLoc"));
}

}  // namespace kd7
