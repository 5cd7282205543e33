/*
 * A read-only help dialog listing keyboard shortcuts. The customer list is always shown; when
 * plasiyer is true the salesman list is added beside it and the fixed window is made wider to fit
 * both. Tamam closes it.
 */
#include "app/TfrmTusBilgi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Baslik = QStringLiteral("Tuş Bilgisi");
const QString Grup = QStringLiteral("Kısa Yollar");
const QString Tamam = QStringLiteral("Tamam");

// The text is shown exactly as written, one shortcut per line; it is static and does not follow
// any change to the real key bindings.
const QString MusteriTuslari = QStringLiteral("Enter : Bul\n"
                                              "F3 : Temizle\n"
                                              "F12 : İskonto Ekranı\n"
                                              "Ctrl + F : Hızlı Arama\n"
                                              "Ctrl + S : Sepet\n"
                                              "Ctrl + R : Resim\n"
                                              "Ctrl + H : Hesap Makinası\n"
                                              "Ctrl + D : Muadil Stoklar\n"
                                              "F11 : Banner Ekranı");

const QString PlasiyerTuslari = QStringLiteral("Ctrl + M : Plasiyer Açık Sepet Rehberi\n"
                                               "Ctrl + N : Tüm Plasiyer Açık Sepet Rehberi\n"
                                               "Ctrl + B : Müşteri Açık Sepet Rehberi\n"
                                               "Ctrl + 1 : Müşteri Değiştirme Rehberi");

// The customer column alone uses 235 pixels of width and both columns use 541; the height is 260
// either way.
constexpr int MusteriGenisligi = 235;
constexpr int PlasiyerGenisligi = 541;
constexpr int Yukseklik = 260;

// Builds a read-only text box with no line wrapping, so a long line scrolls sideways instead of
// breaking.
QPlainTextEdit *tusMetni(const QString &metin, const QString &ad, QWidget *ust) {
  auto *kutu = new QPlainTextEdit(metin, ust);
  kutu->setObjectName(ad);
  kutu->setReadOnly(true);
  kutu->setLineWrapMode(QPlainTextEdit::NoWrap);
  return kutu;
}
} // namespace

TfrmTusBilgi::TfrmTusBilgi(bool plasiyer, QWidget *parent) : QDialog(parent) {
  setWindowTitle(Baslik);
  // The fixed width depends only on plasiyer.
  setFixedSize(plasiyer ? PlasiyerGenisligi : MusteriGenisligi, Yukseklik);

  auto *grup = new QGroupBox(Grup, this);
  auto *metinler = new QHBoxLayout(grup);
  // With both boxes present, the stretch factors 2 and 3 share the width 2:3; on its own, the
  // customer box takes the full width.
  metinler->addWidget(tusMetni(MusteriTuslari, QStringLiteral("musteriTuslari"), grup), 2);
  // The salesman's lines are longer than the customer's.
  if (plasiyer)
    metinler->addWidget(tusMetni(PlasiyerTuslari, QStringLiteral("plasiyerTuslari"), grup), 3);

  auto *tamam = new QPushButton(Tamam, this);
  tamam->setDefault(true);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

  auto *duzen = new QVBoxLayout(this);
  duzen->addWidget(grup, 1);
  // The group box takes any extra height, and Tamam sits at the right below it.
  duzen->addWidget(tamam, 0, Qt::AlignRight);
}
