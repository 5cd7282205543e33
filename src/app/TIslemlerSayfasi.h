#pragma once

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The "İşlemler" tab of the sales-support page: the office's windows in groups by what
// they are for, each button at a readable width with a line saying what it opens, and
// below them the distributor's bank accounts. The pages that own the windows add their
// buttons; whichever is built first makes the tab.
class TIslemlerSayfasi : public QWidget {
  Q_OBJECT
public:
  explicit TIslemlerSayfasi(QWidget *parent = nullptr);

  // A button in the group of that caption (made on first use) with its explanation.
  QPushButton *islemEkle(const QString &grup, const QString &baslik, const QString &aciklama, const QString &ad);
  // The lower part of the page, under the groups, taking the room left.
  void altaEkle(const QString &baslik, QWidget *icerik);

private:
  QGroupBox *grup(const QString &baslik);

  QVBoxLayout *duzen_;
  QHBoxLayout *gruplar_;
  QWidget *bosluk_;
};
