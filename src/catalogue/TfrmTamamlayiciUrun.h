#pragma once

#include <QDialog>
#include <functional>

class Connection;
class QTableView;
class TListeModeli;

// The complementary groups of a part. A double-click on a group that has members hands
// their code list to the search and closes the window; an empty group changes nothing.
class TfrmTamamlayiciUrun : public QDialog {
  Q_OBJECT
public:
  TfrmTamamlayiciUrun(Connection &db, QString stokKodu, std::function<void(const QString &)> ara,
                      QWidget *parent = nullptr);

protected:
  void showEvent(QShowEvent *olay) override;

private:
  void view_kataloglarDblClick();

  Connection &db_;
  QString stokKodu_;
  std::function<void(const QString &)> ara_;
  QTableView *grdTamamlayici_;
  TListeModeli *model_;
};
