#pragma once
// The "Favoriter" menu of an analysis window: one entry per favourite of the
// window's copy, then "Administrera", which lays the favourites panel
// `AdminFavorits` (AdminFavorits.ui) over the window's top. Thin over
// `FavouritesPanel`; what choosing an entry does is the window's.
#include "analysis/AnalysisTemplates.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QMenu;
class QMenuBar;
class QWidget;

namespace Ui {
class AdminFavorits;
}

namespace kd7 {

class FavouritesMenu : public QObject {
    Q_OBJECT
public:
    // `favourites` is the window's copy and `context` its template context
    // (the file button of the panel); `chosen` is told the favourite of an
    // entry.
    FavouritesMenu(QWidget* window, QMenuBar* bar, FavouriteList& favourites, TemplateContext& context,
                   std::function<void(const Favourite&)> chosen);
    ~FavouritesMenu() override;

    FavouritesPanel& panel() { return panel_; }
    QMenu* menu() const { return menu_; }

private:
    void fillMenu();
    void refresh();

    QWidget* window_;
    FavouriteList& favourites_;
    TemplateContext& context_;
    std::function<void(const Favourite&)> chosen_;
    FavouritesPanel panel_;
    std::unique_ptr<Ui::AdminFavorits> ui_;
    QWidget* frame_ = nullptr;
    QMenu* menu_ = nullptr;
};

}  // namespace kd7
