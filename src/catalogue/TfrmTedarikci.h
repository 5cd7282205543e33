#pragma once

#include <QDialog>
#include <QStringList>

// The supplier card view: one card per brand; clicking a card chooses the brand,
// "İptal" closes without a choice.
class TfrmTedarikci : public QDialog {
  Q_OBJECT
public:
  explicit TfrmTedarikci(const QStringList &markalar, QWidget *parent = nullptr);
  QString Secilen() const { return secilen_; }

protected:
  void showEvent(QShowEvent *olay) override;

private:
  QString secilen_;
};
