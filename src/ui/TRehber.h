#pragma once

#include "RehberTurleri.h"

#include <QStringList>
#include <memory>

class Connection;
class QWidget;
class TBaseRehberForm;

// Opens the generic lookup of a kind on the company connection, in front of a window.
class TRehber {
public:
  TRehber(Connection &db, QWidget *parent) : db_(db), parent_(parent) {}

  // The chosen value of the kind's returned column; empty when nothing was chosen. The
  // restriction fragments (each beginning with "and") limit the rows, in list order.
  QString RehberCreate(TRehberListType tur, const QStringList &kisit = {});

  // The lookup window of the kind, set up but not shown.
  std::unique_ptr<TBaseRehberForm> RehberPenceresi(TRehberListType tur, const QStringList &kisit = {});

private:
  Connection &db_;
  QWidget *parent_;
};
