/*
 * Builds the whole dialog in its constructor, from the mass choice at the top to the buttons at
 * the bottom. Besides OK and Cancel only the preview buttons act: a click stores its index in
 * state_, and refresh() turns that into which data frames are visible. The line edits start empty
 * and nothing here reads them back. Object names carry the same index that addresses the widget in
 * the member arrays.
 */
#include "model/envelope/gui/constructions/Tyngdmodel.h"

#include "model/envelope/gui/facades/FormCaptions.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd7 {

Tyngdmodel::Tyngdmodel(QWidget* parent, const Texts& text) : QDialog(parent) {
    setWindowTitle(Caption(text, 16430, "Inre tyngd"));
    auto* top = new QVBoxLayout(this);

    auto* frame1 = new QGroupBox(Caption(text, 16431, "Sätt värden på tyngdmodellen"), this);
    frame1->setObjectName("Frame1");
    auto* fl = new QHBoxLayout(frame1);
    const HeaderText sett[] = {{16432, "Välj eget"}, {369, "Lätt"}, {370, "Medel"}, {371, "Tung"}};
    // Runs backwards so that "Tung" stands leftmost and "Välj eget" last, while sett_ and the
    // object names keep the table's index: sett_[1] is "Lätt".
    for (int i = 3; i >= 0; --i) {
        auto* b = new QRadioButton(Caption(text, sett[i].text, sett[i].builtIn), frame1);
        b->setObjectName(QString("sett_%1").arg(i));
        sett_[static_cast<std::size_t>(i)] = b;
        fl->addWidget(b);
    }
    top->addWidget(frame1);

    auto* previewBox = new QGroupBox(Caption(text, 16433, "Förhandsgranska med följande data"), this);
    auto* pl = new QHBoxLayout(previewBox);
    const QString previews[] = {Caption(text, 16434, "data för aktuell byggnad"), Caption(text, 16435, "data enligt nedan")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(previews[i], previewBox);
        b->setObjectName(QString("preview_%1").arg(i));
        preview_[static_cast<std::size_t>(i)] = b;
        pl->addWidget(b);
        // The index is captured by value, since the loop variable is gone when the click comes.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            state_.preview = i;
            refresh();
        });
    }
    // Agrees with the initial state_.preview of 0. setChecked raises no clicked signal, so the
    // frames get their first visibility from the refresh() that ends the constructor.
    preview_[0]->setChecked(true);
    top->addWidget(previewBox);

    auto* data = new QHBoxLayout;
    const QString outdoor = Caption(text, 16437, "Utetemp");
    // Indexed by field number, 0 to 9; the outdoor temperature has three fields, 1, 6 and 9.
    const QString labels[] = {Caption(text, 16436, "Summa UA"),   outdoor, "racpVp", Caption(text, 16438, "Tilluftstemp"),
                              Caption(text, 16439, "Internvärme"), "racpVpofri", outdoor,
                              Caption(text, 16440, "UA bottenplatta"), Caption(text, 16441, "Marktemp"), outdoor};
    for (int f = 1; f >= 0; --f) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString("buildingdata_%1").arg(f));
        auto* form = new QFormLayout(box);
        // Frame 1 takes fields 0 to 8 and frame 0 field 9 alone. Moving a label therefore moves it
        // between fields, and possibly between frames.
        const int from = f == 1 ? 0 : 9, to = f == 1 ? 8 : 9;
        for (int k = from; k <= to; ++k) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QString("dataV_%1").arg(k));
            auto* l = new QLabel(labels[k], box);
            l->setObjectName(QString("TextV_%1").arg(k));
            form->addRow(l, e);
        }
        frames_[static_cast<std::size_t>(f)] = box;
        data->addWidget(box);
    }
    top->addLayout(data);

    // The model's node diagram: day and night nodes, the room and its temperature.
    auto* picture = new QGroupBox(this);
    picture->setObjectName("Picture1");
    auto* grid = new QGridLayout(picture);
    const QString nodes[] = {Caption(text, 16442, "DAG"), Caption(text, 16443, "NATT"), Caption(text, 16444, "rum"), "T"};
    for (int i = 0; i < 4; ++i) grid->addWidget(new QLabel(nodes[i], picture), 0, i);
    // Five fields lie under four node captions, so the last column has no caption above it.
    for (int i = 0; i < 5; ++i) {
        auto* e = new QLineEdit(picture);
        e->setObjectName(QString("Text%1").arg(i + 1));
        grid->addWidget(e, 1, i);
    }
    const QString times[] = {Caption(text, 16445, "momentant"), Caption(text, 16446, "1 timme"),
                             Caption(text, 16447, "24 timmar")};
    for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(times[i], picture), 2, i);
    auto* cap = new QLabel(Caption(text, 16448, "kapacitans"), picture);
    cap->setObjectName("Värmekapacitans");
    grid->addWidget(cap, 2, 3);
    top->addWidget(picture);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(Caption(text, 16, "OK"), this);
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Caption(text, 5020, "Avbryt"), this);
    cancel->setObjectName("Cancel");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Nothing is stored: OK closes as Cancel does rather than stay a dead button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Must follow the loop that fills frames_, whose pointers are null until then.
    refresh();
}

void Tyngdmodel::refresh() {
    // Preview 1 hides frame 0, the single outdoor temperature; frame 1 stays in both cases.
    frames_[0]->setVisible(state_.outdoorFrameShown());
    frames_[1]->setVisible(state_.buildingFrameShown());
}

}  // namespace kd7
