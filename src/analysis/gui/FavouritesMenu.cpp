/*
 * Puts a favourites menu on a window's menu bar and lays an editing panel over the top of that
 * window. Widget signals go to `panel_`, which holds the panel's state; `refresh` then paints its
 * `view()` back into the widgets, so the widgets decide nothing themselves. `fillMenu` builds the
 * entries from the shared `favourites_` list, at construction and again when the panel's close
 * button is pressed. Choosing an entry hides the panel and hands a copy of the favourite to
 * `chosen_`.
 */
#include "analysis/gui/FavouritesMenu.h"

#include "platform/gui/DesignCaptions.h"
#include "ui_AdminFavorits.h"

#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QSignalBlocker>

namespace kd7 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The favourites panel's design captions (AdminFavorits.ui).
constexpr DesignCaption kPanelCaptions[] = {
    {"Favoriter", 13823},
    {"Lägg till ny", 13825},
    {"Stäng fönster", 13826},
    {"Välj egen lagrad åtgärd", 13827},
    {"Välj standardåtgärd", 13828},
    {"Återställ standard", 13829},
    {"Åtgärd", 13830},
    {"Namn", 10278},
    {"Ta bort", 10238},
};

}  // namespace

FavouritesMenu::FavouritesMenu(QWidget* window, QMenuBar* bar, FavouriteList& favourites, TemplateContext& context,
                               std::function<void(const Favourite&)> chosen)
    : QObject(window),
      window_(window),
      favourites_(favourites),
      context_(context),
      chosen_(std::move(chosen)),
      panel_(favourites, context.ui, context.text),
      ui_(std::make_unique<Ui::AdminFavorits>()) {
    menu_ = bar->addMenu(Q(TextOrDefault(context.text, 13823, "Favoriter")));
    menu_->setObjectName("mnuFav");
    fillMenu();

    frame_ = new QFrame(window);
    // `frame_` is held as a plain QWidget, but the object made one line up is a QFrame, which
    // `setupUi` takes; the cast holds as long as the two lines agree.
    ui_->setupUi(static_cast<QFrame*>(frame_));
    if (context.text) TranslateDesignCaptions(*frame_, context.text, kPanelCaptions);
    frame_->hide();
    auto& a = *ui_;
    // `Focus` goes ahead of the action, so the panel knows which control is in use; `Enter`
    // further down is passed no control.
    connect(a.FavoritLista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        panel_.Focus(FavouritesPanel::kList);
        panel_.ClickList(ui_->FavoritLista->row(item));
        refresh();
    });
    for (int i : {0, 1}) {
        QRadioButton* o = i == 0 ? a.FavAdmOption_0 : a.FavAdmOption_1;
        connect(o, &QRadioButton::clicked, this, [this, i] {
            panel_.Focus(FavouritesPanel::kOption);
            panel_.ClickOption(i);
            refresh();
        });
    }
    // No `refresh` while typing: the panel just follows the text, and the box is left to the user
    // until `Enter`.
    connect(a.FavÅText, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.Focus(FavouritesPanel::kName);
        panel_.NameChanged(S(t));
    });
    connect(a.FavÅText, &QLineEdit::editingFinished, this, [this] {
        // Qt also sends `editingFinished` when the box loses focus, as it can when the frame is
        // hidden. Without this test `Enter` would run for a panel no longer on screen.
        if (!frame_->isVisible()) return;
        panel_.Enter();
        refresh();
    });
    connect(a.FileName2, &QLineEdit::textEdited, this, [this](const QString& t) {
        panel_.Focus(FavouritesPanel::kFile);
        panel_.FileChanged(S(t));
    });
    connect(a.FileName2, &QLineEdit::returnPressed, this, [this] {
        panel_.Enter();
        refresh();
    });
    connect(a.StdÅtgärdslist, &QComboBox::activated, this, [this](int i) {
        panel_.Focus(FavouritesPanel::kStandard);
        panel_.StandardClicked(i);
        refresh();
    });
    connect(a.SelFile, &QPushButton::clicked, this, [this] {
        panel_.PickFile(context_);
        refresh();
    });
    connect(a.AddFav, &QPushButton::clicked, this, [this] {
        panel_.Add();
        refresh();
    });
    connect(a.DeleteFavorit, &QPushButton::clicked, this, [this] {
        panel_.Delete();
        refresh();
    });
    connect(a.reset, &QPushButton::clicked, this, [this] {
        panel_.Reset();
        refresh();
    });
    connect(a.AdminFavoritsClose, &QPushButton::clicked, this, [this] {
        panel_.Close();
        refresh();
        // Adding and deleting leave the menu as it was; its entries are rebuilt here, after
        // `Close` has run.
        fillMenu();
    });
}

// Defined here because the header just forward-declares `Ui::AdminFavorits`, and `unique_ptr`
// needs the complete type to delete it.
FavouritesMenu::~FavouritesMenu() = default;

void FavouritesMenu::fillMenu() {
    menu_->clear();
    for (std::size_t i = 0; i < favourites_.size(); ++i) {
        QAction* a = menu_->addAction(Q(favourites_[i].name));
        a->setObjectName(QString("mnuSubItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] {
            // `i` dates from the last fill. If the menu had three entries and the list now holds
            // two, entry 2 is ignored instead of read past the end.
            if (i >= favourites_.size()) return;
            frame_->hide();
            // A copy: the window may refill the menu meanwhile.
            const Favourite f = favourites_[i];
            if (chosen_) chosen_(f);
        });
    }
    menu_->addSeparator();
    QAction* admin = menu_->addAction(Q(TextOrDefault(context_.text, 13824, "Administrera")));
    admin->setObjectName("MNUAdminFavorits");
    connect(admin, &QAction::triggered, this, [this] {
        panel_.Open();
        refresh();
    });
}

void FavouritesMenu::refresh() {
    const FavouritesPanel::View& v = panel_.view();
    auto& a = *ui_;
    {
        // Clearing and refilling would otherwise send change signals from these four widgets. The
        // radio buttons need no blocker, as `setChecked` does not send `clicked`.
        const QSignalBlocker b1(a.FavoritLista), b2(a.StdÅtgärdslist), b3(a.FavÅText), b4(a.FileName2);
        a.FavoritLista->clear();
        for (const std::string& n : v.list) a.FavoritLista->addItem(Q(n));
        a.FavoritLista->setCurrentRow(v.listIndex);
        a.StdÅtgärdslist->clear();
        for (const std::string& n : v.standards) a.StdÅtgärdslist->addItem(Q(n));
        a.StdÅtgärdslist->setCurrentIndex(v.standardIndex);
        // `setText` moves the cursor to the end, so a box that already has the right text is left
        // alone.
        if (a.FavÅText->text() != Q(v.name)) a.FavÅText->setText(Q(v.name));
        if (a.FileName2->text() != Q(v.file)) a.FileName2->setText(Q(v.file));
        a.FavAdmOption_0->setChecked(v.option == 0);
        a.FavAdmOption_1->setChecked(v.option == 1);
    }
    a.StdÅtgärdslist->setVisible(v.option == 0);
    a.FileName2->setVisible(v.option == 1);
    a.SelFile->setVisible(v.option == 1);
    a.DeleteFavorit->setVisible(v.deleteVisible);
    if (v.shown) {
        // Below the menus, as wide as the window.
        const QWidget* bar = window_->layout() ? window_->layout()->menuBar() : nullptr;
        // The frame is placed by hand, not by a layout: with a menu bar 30 high it starts at y =
        // 30, without one at 0. `raise` puts it above the window's other children.
        frame_->setGeometry(0, bar ? bar->height() : 0, window_->width(), frame_->sizeHint().height());
        frame_->raise();
        frame_->show();
    } else {
        frame_->hide();
    }
}

}  // namespace kd7
