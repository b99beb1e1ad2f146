/*
 * Builds the small ventilation dialogs, choosing the content by the form name. The steps run in a
 * fixed order: the form's own controls, then the Ok and cancel buttons, then the translation of
 * the captions. Controls without effect go through one helper that disables them, and the few left
 * active only change what the dialog itself shows. Signal handlers capture widget pointers by
 * value, since they run after the function has returned.
 */
#include "model/ventilation/gui/overview/HvacSubDialogs.h"

#include "model/ventilation/gui/HvacWindowTexts.h"
#include "model/ventilation/gui/overview/HvacDialogParts.h"
#include "model/ventilation/AirFlowUnits.h"
#include "platform/UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kd7 {

using namespace hvac_parts;

// The form name decides the branch and also becomes the object name. The dialog is returned
// without being shown.
QDialog* NewHvacSubDialog(const QString& form, const QString& period, const TextTable* texts, QWidget* parent) {
    auto* d = new QDialog(parent);
    d->setObjectName(form);
    auto* top = new QVBoxLayout(d);
    const QString noEffect = Lookup(texts, 9028, "Inställningen har ingen verkan ännu.");
    // Controls whose values nothing stores yet are shown, disabled.
    auto inert = [&](QWidget* w) {
        // The widget is handed back so that the call can be nested inside addWidget. It comes back
        // as a plain QWidget, so a control needed later by its own type must be kept in a variable
        // first.
        w->setEnabled(false);
        w->setToolTip(noEffect);
        return w;
    };
    // Only the period gets a text here; the labels sysnamn and DayPeriod start empty. The row is
    // added at once, so the heading must be called before a form's other controls to stand on top.
    auto heading = [&] {
        auto* h = new QHBoxLayout;
        h->addWidget(Named(new QLabel(QString(), d), "sysnamn"));
        h->addWidget(Named(new QLabel(QString(), d), "DayPeriod"));
        h->addWidget(Named(new QLabel(period, d), "TimePeriod"));
        top->addLayout(h);
    };
    if (form == "HVAC_AirTemp") {
        d->setWindowTitle("Inblåsningstemperatur");
        heading();
        auto* g = new QGridLayout;
        g->addWidget(Named(new QLabel("Tilluftstemp", d), "airtemptext_2"), 0, 0);
        g->addWidget(Named(new QLabel("Utetemp", d), "airtemptext_0"), 1, 0);
        std::array<QLineEdit*, 6> value{};
        // The box numbers have gaps, so slots 2 and 4 stay null and must not be used. Boxes 0 and
        // 1 land in row 0, columns 1 and 2; boxes 3 and 5 in row 1, columns 1 and 2.
        for (int i : {0, 1, 3, 5}) {
            value[i] = Named(new QLineEdit(d), QString("invalue_%1").arg(i));
            inert(value[i]);
            g->addWidget(value[i], i < 3 ? 0 : 1, 1 + (i % 3 == 0 ? 0 : 1));
        }
        g->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_1"), 0, 3);
        g->addWidget(Named(new QLabel("[°C] ", d), "airtemptext_4"), 1, 3);
        top->addLayout(g);
        auto* demand = Named(new QCheckBox("Behovstyrd temperatur", d), "DiffrentInAirTemp");
        auto* stemp = Named(new QLabel("Temp", d), "STemp");
        // Hidden to match the unticked check box, since the handler below runs only on a click.
        stemp->hide();
        top->addWidget(demand);
        top->addWidget(stemp);
        // Demand-controlled supply air: the outdoor boxes lose their meaning.
        QObject::connect(demand, &QCheckBox::clicked, d, [value, stemp](bool on) {
            // Setting the text works although the boxes are disabled for the user. Clearing the
            // tick empties them and does not restore an earlier text. Both indexes are among the
            // slots filled above.
            for (int i : {1, 3}) value[i]->setText(on ? " -99" : QString());
            stemp->setVisible(on);
        });
        top->addWidget(inert(Named(new QPushButton("?", d), "hlp_40")));
    } else if (form == "HVAC_FanType") {
        d->setWindowTitle("Typ av fläktsystem");
        heading();
        const char* captions[3] = {"En hastighets fläkt", "Två hastighets fläkt", "Steglöst variabel"};
        // The index becomes part of the object name, Fantype_0 to Fantype_2, so the order of the
        // captions matters.
        for (int k = 0; k < 3; ++k)
            top->addWidget(inert(Named(new QRadioButton(QString::fromUtf8(captions[k]), d), QString("Fantype_%1").arg(k))));
    } else if (form == "HVAC_HeatExchange") {
        d->setWindowTitle("Värmeåtervinning");
        heading();
        auto* normal = Named(new QRadioButton("Normal", d), "AdvancedVVX_0");
        auto* advanced = Named(new QRadioButton("Avanserad", d), "AdvancedVVX_1");
        // Setting the button in code does not emit clicked, so the tab widget is hidden separately
        // below to agree with this choice.
        normal->setChecked(true);
        top->addWidget(normal);
        top->addWidget(advanced);
        auto* row = new QHBoxLayout;
        row->addWidget(Named(new QLabel("Verkningsgrad värmeåtervinning", d), "Label22"));
        row->addWidget(inert(Named(new QLineEdit(d), "Eff")));
        row->addWidget(Named(new QLabel("[%]", d), "Label23"));
        top->addLayout(row);
        auto* tabs = Named(new QTabWidget(d), "AvanceradHR");
        auto* page = new QWidget(tabs);
        auto* pl = new QGridLayout(page);
        pl->addWidget(inert(Named(new QCheckBox("Kör alltid värmeåtervinning fullt", page), "FullUse")), 0, 0);
        pl->addWidget(Named(new QLabel("När denna checkbox är vald styrs inte verkningsgraden ned när den är för "
                                       "stor. Detta kan göras med t.ex bypass.",
                                       page),
                            "Label4"),
                      1, 0);
        pl->addWidget(inert(Named(new QCheckBox("Ingen värme efter värmeåtervinning", page), "NoHeat")), 2, 0);
        pl->addWidget(Named(new QLabel("När denna checkbox är vald simuleras ett fall då det inte finns någon "
                                       "tillgänglig värme efter återvinningen. Detta är vanligt i många bostadshus.",
                                       page),
                            "Label5"),
                      3, 0);
        // This pair has the page as parent while Normal and Avanserad have the dialog, and Qt
        // makes radio buttons exclusive per parent. Moving them to the same parent would join the
        // four into one group.
        pl->addWidget(inert(Named(new QRadioButton("Statisk", page), "VariatingEff_0")), 4, 0);
        pl->addWidget(inert(Named(new QRadioButton("Varierande med utetemperaturen", page), "VariatingEff_1")), 5, 0);
        pl->addWidget(Named(new QLabel("Lägsta tillåtna avluftstemperatur", page), "FiLimit"), 6, 0);
        pl->addWidget(Named(new QLabel("Minskning av verkningsgrad när temperatur på avluft är lägre än", page),
                            "Label32"),
                      7, 0);
        // Nine boxes fill three rows of three from row 8, column 1: box 5 goes to row 8 + 5 / 3 =
        // 9, column 1 + 5 % 3 = 3.
        for (int i = 0; i < 9; ++i) pl->addWidget(inert(Named(new QLineEdit(page), QString("VGRAD_%1").arg(i))), 8 + i / 3, 1 + i % 3);
        tabs->addTab(page, "Avancerad");
        tabs->hide();
        top->addWidget(tabs);
        // Hiding keeps the tab widget and its contents alive, so switching back and forth rebuilds
        // nothing.
        QObject::connect(normal, &QRadioButton::clicked, tabs, [tabs] { tabs->hide(); });
        QObject::connect(advanced, &QRadioButton::clicked, tabs, [tabs] { tabs->show(); });
    } else {
        // These forms get a title and the two buttons only; the heading is not called, so the
        // period is not shown. A form name that matches none of the four still gives a dialog,
        // without a title set here.
        const std::pair<const char*, const char*> titles[4] = {{"HVAC_Cooling", "Kyla"},
                                                               {"HVAC_FreeCooling", "Frikyla"},
                                                               {"HVAC_NightCooling", "Aktiv nattkyla"},
                                                               {"HVAC_SFP", "Systemets elbehov"}};
        for (const auto& [name, title] : titles)
            if (form == name) d->setWindowTitle(QString::fromUtf8(title));
    }
    auto* bottom = new QHBoxLayout;
    auto* ok = Button(d, "Ok", "ok");
    auto* cancel = Button(d, "Avbryt", "Cancel");
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    top->addLayout(bottom);
    // They store nothing: OK closes like Cancel.
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::reject);
    // Both buttons end with the result Rejected, so a caller cannot tell them apart by it.
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    // The captions above are the design's; the language's texts replace them.
    if (texts) TranslateDesignCaptions(*d, *texts, HvacWindowTexts(form.toStdString()));
    // With a parent, Qt deletes the dialog along with it; without one the caller has to. Closing
    // only hides it, as no delete-on-close is set here.
    return d;
}

}  // namespace kd7
