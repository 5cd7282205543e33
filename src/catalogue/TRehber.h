#pragma once

#include "catalogue/RehberArama.h"
#include "catalogue/RehberTurleri.h"

#include <memory>

class Connection;
class QWidget;
class TBaseRehberForm;

// Opens the generic lookup of a kind on the company connection, in front of a window.
class TRehber {
public:
  TRehber(Connection &db, QWidget *parent) : db_(db), parent_(parent) {}

  // The chosen value of the kind's returned column; empty when nothing was chosen. The
  // restriction limits the rows.
  QString RehberCreate(TRehberListType tur, const RehberKisiti &kisit = {});

  // The lookup window of the kind, set up but not shown.
  std::unique_ptr<TBaseRehberForm> RehberPenceresi(TRehberListType tur, const RehberKisiti &kisit = {});

private:
  Connection &db_;
  QWidget *parent_;
};
