/*
 * Runs the login dialog. The constructor builds the widgets and reads the workstation's
 * provisioned mode and terminal number. showEvent either rejects at once or fills in the
 * remembered code, the Local box and the password. done is the single way out: it runs
 * kapatmaKontrolu, which performs the login for "Giriş". Only when that lets the window close does
 * it write the remembered entries, close the dialog and end the program if no login happened. All
 * outside state is reached through the GirisBaglami copy b_.
 */
#include "session/TfrmGirisEkrani.h"

#include "config/Ayarlar.h"
#include "config/IsIstasyonu.h"
#include "config/TProperties.h"
#include "core/Dialogs.h"
#include "session/BaglantiAyarlari.h"
#include "session/Giris.h"
#include "session/GirisResmi.h"
#include "session/GirisYardimcilari.h"
#include "session/SifreKasasi.h"
#include "session/TProgramUser.h"
#include "session/TfrmPreloader.h"
#include "session/TfrmTransfer.h"
#include "session/UzaktanYardim.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Section name in the settings file under which bayi_kodu, local, PassChk and Pass are kept.
const QString Giris = QStringLiteral("Giris");

QLabel *baglantiEtiketi(const QString &metin, QWidget *ebeveyn) {
  // The href is a placeholder. Only the linkActivated signal is used, connected below.
  auto *etiket = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#c00000\">%1</a>").arg(metin), ebeveyn);
  etiket->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return etiket;
}
} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(GirisBaglami baglam, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), b_(std::move(baglam)) {
  setObjectName(QStringLiteral("frmGirisEkrani"));
  setWindowTitle(QStringLiteral("NUV YAZILIM"));

  auto *duzen = new QVBoxLayout(this);
  imgResim_ = new QLabel(this);
  imgResim_->setObjectName(QStringLiteral("imgResim"));
  imgResim_->setFixedSize(360, 180);
  imgResim_->setScaledContents(true);
  duzen->addWidget(imgResim_);

  // A child of the picture label, so it floats over the 360x180 picture: at y 156 its 20-pixel
  // height ends at 176.
  lblVersiyon_ = new QLabel(imgResim_);
  lblVersiyon_->setObjectName(QStringLiteral("lblVersiyon"));
  lblVersiyon_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
  lblVersiyon_->setGeometry(6, 156, 200, 20);
  lblVersiyon_->setText(QStringLiteral("Versiyon: ") + VersiyonAl(QCoreApplication::applicationFilePath()));

  auto *form = new QGridLayout;
  edtKullaniciKodu_ = new QLineEdit(this);
  edtKullaniciKodu_->setObjectName(QStringLiteral("edtKullaniciKodu"));
  edtKullaniciSifre_ = new QLineEdit(this);
  edtKullaniciSifre_->setObjectName(QStringLiteral("edtKullaniciSifre"));
  edtKullaniciSifre_->setEchoMode(QLineEdit::Password);
  form->addWidget(new QLabel(QStringLiteral("Kullanıcı Kodu"), this), 0, 0);
  form->addWidget(edtKullaniciKodu_, 0, 1);
  form->addWidget(new QLabel(QStringLiteral("Kullanıcı Şifresi"), this), 1, 0);
  form->addWidget(edtKullaniciSifre_, 1, 1);
  chkSifre_ = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
  chkSifre_->setObjectName(QStringLiteral("chkSifre"));
  chkLocal_ = new QCheckBox(QStringLiteral("Local"), this);
  chkLocal_->setObjectName(QStringLiteral("chkLocal"));
  form->addWidget(chkSifre_, 2, 1);
  form->addWidget(chkLocal_, 3, 1);
  duzen->addLayout(form);

  auto *dugmeler = new QDialogButtonBox(this);
  QPushButton *btnGiris = dugmeler->addButton(QStringLiteral("Giriş"), QDialogButtonBox::AcceptRole);
  btnGiris->setObjectName(QStringLiteral("btnGiris"));
  btnGiris->setDefault(true);
  QPushButton *btnVazgec = dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
  btnVazgec->setObjectName(QStringLiteral("btnVazgec"));
  // Both buttons end in the overridden done, so the close check also runs for "Vazgeç".
  connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
  duzen->addWidget(dugmeler);

  auto *baglantilar = new QHBoxLayout;
  QLabel *lnkYardim = baglantiEtiketi(QStringLiteral("Yardım"), this);
  lnkYardim->setObjectName(QStringLiteral("lnkYardim"));
  QLabel *lnkPort = baglantiEtiketi(QStringLiteral("Port Kontrol"), this);
  lnkPort->setObjectName(QStringLiteral("lnkPortKontrol"));
  baglantilar->addWidget(lnkYardim);
  baglantilar->addStretch();
  baglantilar->addWidget(lnkPort);
  duzen->addLayout(baglantilar);
  connect(lnkYardim, &QLabel::linkActivated, this, [this] { UzaktanYardimBaslat(b_.dialogs); });
  connect(lnkPort, &QLabel::linkActivated, this, [this] {
    // Opened as a modal window on the stack with the configured host and port.
    TfrmTransfer pencere(b_.ayarlar.HostName(), b_.ayarlar.Port(), this);
    pencere.exec();
  });

  // Without a provisioning record fGirisSekli stays -1 and TerninalNo keeps its previous value.
  if (const auto istasyon = IsIstasyonu::Oku(b_.ayarlar.AyarKlasoru())) {
    fGirisSekli = istasyon->GirisSekli;
    b_.kullanici.TerninalNo = istasyon->TerminalNo;
  }
  // The Local box is offered only on a salesman workstation (mode 0).
  chkLocal_->setVisible(fGirisSekli == 0);
}

void TfrmGirisEkrani::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // The rejection is posted with a zero timer, so that done runs after the show has finished.
  // done(Rejected) still passes through kapatmaKontrolu and hatirlananlariYaz, then ends the
  // program when nobody is logged in.
  if (fGirisSekli < 0) {
    // Without its provisioned mode and terminal number the workstation cannot log in.
    QTimer::singleShot(0, this, [this] {
      b_.dialogs.MesajGoster(IsIstasyonuEksikMesaji, Dikkat);
      done(QDialog::Rejected);
    });
    return;
  }
  if (const QString eksik = EksikVeritabaniDosyasi(b_.ayarlar); !eksik.isEmpty()) {
    QTimer::singleShot(0, this, [this, eksik] {
      b_.dialogs.MesajGoster(VeritabaniYokMesaji.arg(eksik), Dikkat);
      done(QDialog::Rejected);
    });
    return;
  }
  resmiGoster();
  const QString klasor = b_.ayarlar.AyarKlasoru();
  // A fixed code from a re-login replaces the saved one and locks the box.
  edtKullaniciKodu_->setText(
      b_.sabitKod.isEmpty() ? IniOku(klasor, AyarDosyasi, Giris, QStringLiteral("bayi_kodu"), QString()) : b_.sabitKod);
  edtKullaniciKodu_->setReadOnly(!b_.sabitKod.isEmpty());
  chkLocal_->setChecked(
      IniMantiksal(IniOku(klasor, AyarDosyasi, Giris, QStringLiteral("local"), QStringLiteral("False")), false));
  const bool hatirla =
      IniMantiksal(IniOku(klasor, AyarDosyasi, Giris, QStringLiteral("PassChk"), QStringLiteral("False")), false);
  // The credential store is asked only when PassChk was saved as true, and only for the code now
  // in the box.
  const std::optional<QString> sifre = hatirla ? SifreyiOku(edtKullaniciKodu_->text()) : std::nullopt;
  // Ticked with no password to fill in, the box would promise what does not happen here
  // (no credential store, or nothing kept for this user code).
  chkSifre_->setChecked(sifre.has_value());
  edtKullaniciSifre_->setText(sifre.value_or(QString()));
  (edtKullaniciKodu_->text().isEmpty() ? edtKullaniciKodu_ : edtKullaniciSifre_)->setFocus();
}

void TfrmGirisEkrani::resmiGoster() {
  QString yol;
  // With the setting off, yol stays empty, the pixmap is null and the built-in picture is loaded.
  if (b_.ayarlar.FGirisResmi)
    yol = GirisResmiIndir(b_.ayarlar.FCompanyWeb, ProgramKlasoru());
  QPixmap resim(yol);
  if (resim.isNull())
    resim.load(YerlesikGirisResmi);
  imgResim_->setPixmap(resim);
}

void TfrmGirisEkrani::keyPressEvent(QKeyEvent *olay) {
  // Enter in the user code moves on to the password; in the password it logs in.
  if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && focusWidget() != edtKullaniciSifre_ &&
      qobject_cast<QLineEdit *>(focusWidget())) {
    // Enter in any line edit other than the password box moves on. Other keys, and Enter in the
    // password box, reach QDialog, which presses the default "Giriş".
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(olay);
}

void TfrmGirisEkrani::done(int sonuc) {
  // Guards against a nested done, for example a second click while the wait window's processEvents
  // runs during the login check.
  if (kontrolSuruyor_)
    return;
  kontrolSuruyor_ = true;
  // The scope guard resets the flag on every return and on an exception.
  const auto bitince = qScopeGuard([this] { kontrolSuruyor_ = false; });
  if (!kapatmaKontrolu(sonuc == QDialog::Accepted))
    return;
  hatirlananlariYaz();
  QDialog::done(sonuc);
  // girisYapildi is set only by a successful login in kapatmaKontrolu, so a cancel or a failure
  // that cannot be retried ends the program here.
  if (!b_.bayraklar.girisYapildi)
    b_.programiBitir();
}

bool TfrmGirisEkrani::kapatmaKontrolu(bool girisIle) {
  b_.bekleme.Goster();
  const auto bitince = qScopeGuard([this] { b_.bekleme.Gizle(); });
  // The Local choice reaches the settings before the cancel path returns, so it also applies when
  // the window is cancelled.
  b_.ayarlar.setLocalConnection(chkLocal_->isChecked());
  if (!girisIle)
    return true;
  // When the update wizard ran, the window closes without trying the login.
  if (b_.guncellemeVarsaCalistir && b_.guncellemeVarsaCalistir())
    return true;

  const QString kod = edtKullaniciKodu_->text();
  const QString sifre = edtKullaniciSifre_->text();
  const int sonuc = b_.giris.KullaniciGirisTest(kod, sifre, fGirisSekli);
  if (sonuc == GirisBasarili) {
    b_.kullanici.KullaniciKodu = kod;
    IniYaz(b_.ayarlar.AyarKlasoru(), AyarDosyasi, Giris, QStringLiteral("bayi_kodu"), kod);
    b_.bayraklar.girisYapildi = true;
    // Only a customer workstation (mode 1) makes the typed code the current customer.
    if (fGirisSekli == 1)
      b_.musteriYukle(kod);
    // Logging in with the initial password marks the password change as forced.
    if (sifre == IlkSifre)
      b_.bayraklar.sifreDegisimiZorunlu = true;
    return true;
  }
  const QString mesaj = GirisSonucMesaji(sonuc);
  if (!mesaj.isEmpty())
    b_.dialogs.MesajGoster(mesaj, Dikkat);
  // A retryable result keeps the window open: a wrong password focuses the password box, any other
  // retryable result the code box. Any other result closes the window without a login.
  if (GirisTekrarDenenebilir(sonuc)) {
    (sonuc == SifreYanlis ? edtKullaniciSifre_ : edtKullaniciKodu_)->setFocus();
    return false;
  }
  return true;
}

void TfrmGirisEkrani::hatirlananlariYaz() {
  const QString klasor = b_.ayarlar.AyarKlasoru();
  const QString kod = edtKullaniciKodu_->text();
  // The password itself never goes into the settings file: it is kept in the operating
  // system's credential store, and only when the user asked for it. Where no store
  // answers, the user hears it once and the box is left unticked for the next start.
  if (chkSifre_->isChecked() && !kod.isEmpty() && !SifreyiSakla(kod, edtKullaniciSifre_->text())) {
    chkSifre_->setChecked(false);
    b_.dialogs.MesajGoster(SifreHatirlanamazMesaji, Dikkat);
  }
  IniYaz(klasor, AyarDosyasi, Giris, QStringLiteral("local"), IniMantiksalYaz(chkLocal_->isChecked()));
  IniYaz(klasor, AyarDosyasi, Giris, QStringLiteral("PassChk"), IniMantiksalYaz(chkSifre_->isChecked()));
  // The Pass key is written empty on every close, so no password text stays in the file.
  IniYaz(klasor, AyarDosyasi, Giris, QStringLiteral("Pass"), QString());
  // An unticked box removes whatever the store keeps for this code.
  if (!chkSifre_->isChecked() && !kod.isEmpty())
    SifreyiSil(kod);
}
