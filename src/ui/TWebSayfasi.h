#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

// A page shown beside a list or on its own: in the embedded browser where the build has
// one, otherwise in the desktop's browser (the page then says whether it opened there,
// naming the address without its query). Callers decide which addresses may reach it.
class TWebSayfasi : public QWidget {
  Q_OBJECT
public:
  explicit TWebSayfasi(QWidget *parent = nullptr);

  // False when the desktop's browser could not be given the page.
  bool Yukle(const QUrl &adres);
  // A short message in place of a page, for when there is no address to show.
  void Yazi(const QString &metin);
  QUrl Adres() const { return adres_; }
  // Whether this build shows pages itself.
  static bool GomuluTarayiciVar();
  // Who opens a page in the desktop's browser and says whether it did (tests record
  // instead).
  void setMasaustuAcici(std::function<bool(const QUrl &)> acici) { acici_ = std::move(acici); }

private:
  QUrl adres_;
  // The embedded browser, or the label that says where the page went.
  QWidget *gosterge_ = nullptr;
  std::function<bool(const QUrl &)> acici_;
};
