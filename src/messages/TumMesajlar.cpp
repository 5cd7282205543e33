/*
 * Reads every text notice and scrolling text meant for the user's audience as one list of strings
 * and shows it in a read-only, one-column table dialog. TumMesajlar does all the reading, and its
 * result is handed to the TfrmTumMesajlar constructor, so the dialog itself never touches the
 * database. The audience depends on the user's kind: a non-salesman gets the general 'G' rows plus
 * the restricted 'K' rows matching the user's condition code, while a salesman gets the 'P' and
 * 'G' rows.
 */
#include "messages/TumMesajlar.h"

#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QStringList TumMesajlar(Connection &db, const TProgramUser &kullanici) {
  ResultSet sonuc;
  if (!kullanici.plasiyer()) {
    // Each half of the union has its own placeholder, so the same condition code is bound twice,
    // once under each name.
    sonuc = Statement(db, {QStringLiteral("SELECT ACIKLAMA FROM TB_REKLAM WHERE TIP='M' AND (GOSTERILECEK_GRUP='G' "
                                          "OR (GOSTERILECEK_GRUP='K' AND KISIT=:KISIT1))"),
                           QStringLiteral("UNION ALL"),
                           QStringLiteral("SELECT YAZI as ACIKLAMA FROM TB_YURUYENYAZI WHERE(GOSTERILECEK_GRUP='G' OR "
                                          "(GOSTERILECEK_GRUP='K' AND KISIT=:KISIT2))")})
                .text(QStringLiteral("KISIT1"), kullanici.KosulKodu)
                .text(QStringLiteral("KISIT2"), kullanici.KosulKodu)
                .open();
  } else {
    // Nothing is bound here, and restricted 'K' rows never reach a salesman.
    sonuc = Statement(db, {QStringLiteral("SELECT ACIKLAMA FROM TB_REKLAM WHERE TIP='M' AND (GOSTERILECEK_GRUP='P' "
                                          "OR GOSTERILECEK_GRUP='G')"),
                           QStringLiteral("UNION ALL"),
                           QStringLiteral("SELECT YAZI as ACIKLAMA FROM TB_YURUYENYAZI WHERE(GOSTERILECEK_GRUP='P' OR "
                                          "GOSTERILECEK_GRUP='G')")})
                .open();
  }
  // The statement has no ORDER BY, so rows keep whatever order the engine returns for the union.
  QStringList mesajlar;
  for (int i = 0; i < sonuc.size(); ++i)
    mesajlar.append(sonuc.row(i).text(QStringLiteral("ACIKLAMA")));
  return mesajlar;
}

TfrmTumMesajlar::TfrmTumMesajlar(const QStringList &mesajlar, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTumMesajlar"));
  setWindowTitle(QStringLiteral("Tüm Mesajlar"));
  resize(520, 420);
  auto *duzen = new QVBoxLayout(this);
  // The row count is fixed from the list's size; an empty list gives a table with only its header.
  auto *liste = new QTableWidget(int(mesajlar.size()), 1, this);
  liste->setObjectName(QStringLiteral("grdMesajlar"));
  liste->setHorizontalHeaderLabels({QStringLiteral("Mesajlar")});
  liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste->setWordWrap(true);
  liste->verticalHeader()->hide();
  liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Each row as high as its text.
  liste->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int i = 0; i < mesajlar.size(); ++i)
    liste->setItem(i, 0, new QTableWidgetItem(mesajlar.at(i)));
  duzen->addWidget(liste, 1);
  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
  // As the default button, "Tamam" also takes Enter, which accepts and closes the dialog.
  tamam->setDefault(true);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
  dugmeler->addWidget(tamam);
  duzen->addLayout(dugmeler);
}
