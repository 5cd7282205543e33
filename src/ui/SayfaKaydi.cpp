/*
 * Builds an auto-raised tool button, owned by the parent, with the given tip and icon.
 */
#include "ui/SayfaKaydi.h"

#include <QIcon>
#include <QToolButton>

QToolButton *AracDugmesi(const QString &ipucu, const QString &simge, QWidget *parent) {
  auto *dugme = new QToolButton(parent);
  dugme->setToolTip(ipucu);
  dugme->setIcon(QIcon(simge));
  dugme->setAutoRaise(true);
  return dugme;
}
