-- The finance page: the customer's statement, invoices' extra fields, waiting cheques and
-- notes, card-payment receipts, the distributor's bank accounts, the customers' tax
-- details for the monthly BA/BS figures and their region and payment term for the region
-- aging list.
-- PROCEDURES: ap_CariHareket, ap_OncekiSeneCariHareket, ap_BolgeYaslandirmaListesi, ap_CekSenet, ap_BankaMakbuz, ap_BABS, ap_BankaBilgileri

-- The ERP's extra fields of an invoice: ACIK1 the parcel count, ACIK2 the carrier. FKOD is
-- the document kind (FTIRSIP) as text, as the ERP keeps it.
EXEC dbo.b2b_ErpBekle N'TBLFATUEK', N'INCKEYNO, SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2';
GO

-- The sales region the customer belongs to, as its name; the payment term in days.
ALTER TABLE dbo.tb_carisabit ADD
  vergi_dairesi nvarchar(100) NOT NULL CONSTRAINT df_carisabit_vergi_dairesi DEFAULT (N''),
  vergi_no nvarchar(50) NOT NULL CONSTRAINT df_carisabit_vergi_no DEFAULT (N''),
  bolge nvarchar(100) NOT NULL CONSTRAINT df_carisabit_bolge DEFAULT (N''),
  vade_gunu int NOT NULL CONSTRAINT df_carisabit_vade_gunu DEFAULT (0);
GO

-- Cheques and notes the customer has given that are not cashed yet ("B" waiting) or are
-- done with ("T" cashed, "I" returned).
CREATE TABLE dbo.tb_ceksenet (
  inc_key_no int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_ceksenet PRIMARY KEY,
  cari_kod nvarchar(50) NOT NULL,
  evrak_tipi nvarchar(50) NOT NULL,
  evrak_no nvarchar(50) NOT NULL CONSTRAINT df_ceksenet_evrak_no DEFAULT (N''),
  vade_tarih date NOT NULL,
  asil_borclu nvarchar(200) NOT NULL CONSTRAINT df_ceksenet_asil_borclu DEFAULT (N''),
  tutar float NOT NULL CONSTRAINT df_ceksenet_tutar DEFAULT (0),
  evrak_bilgi nvarchar(400) NOT NULL CONSTRAINT df_ceksenet_evrak_bilgi DEFAULT (N''),
  serino nvarchar(50) NOT NULL CONSTRAINT df_ceksenet_serino DEFAULT (N''),
  durum nvarchar(1) NOT NULL CONSTRAINT df_ceksenet_durum DEFAULT (N'B')
);
CREATE INDEX ix_ceksenet_cari ON dbo.tb_ceksenet (cari_kod, durum, vade_tarih);

-- Card payments made on the virtual POS; the card number is kept masked.
CREATE TABLE dbo.tb_posmakbuz (
  inc_key_no int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_posmakbuz PRIMARY KEY,
  cari_kod nvarchar(50) NOT NULL,
  islem_tarihi datetime NOT NULL,
  banka_adi nvarchar(100) NOT NULL CONSTRAINT df_posmakbuz_banka_adi DEFAULT (N''),
  taksit_sayisi int NOT NULL CONSTRAINT df_posmakbuz_taksit_sayisi DEFAULT (1),
  kart_uzerindeki_isim nvarchar(200) NOT NULL CONSTRAINT df_posmakbuz_kart_uzerindeki_isim DEFAULT (N''),
  kart_no nvarchar(30) NOT NULL CONSTRAINT df_posmakbuz_kart_no DEFAULT (N''),
  onay_kodu nvarchar(50) NOT NULL CONSTRAINT df_posmakbuz_onay_kodu DEFAULT (N''),
  islem_no nvarchar(50) NOT NULL CONSTRAINT df_posmakbuz_islem_no DEFAULT (N''),
  tutar float NOT NULL CONSTRAINT df_posmakbuz_tutar DEFAULT (0),
  komisyonlu_tutar float NOT NULL CONSTRAINT df_posmakbuz_komisyonlu_tutar DEFAULT (0),
  ip_adres nvarchar(50) NOT NULL CONSTRAINT df_posmakbuz_ip_adres DEFAULT (N'')
);
CREATE INDEX ix_posmakbuz_cari ON dbo.tb_posmakbuz (cari_kod, islem_tarihi);

-- The distributor's bank accounts customers pay into, in the order they are listed.
CREATE TABLE dbo.tb_bankahesap (
  inc_key_no int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_bankahesap PRIMARY KEY,
  sira int NOT NULL CONSTRAINT df_bankahesap_sira DEFAULT (0),
  banka_adi nvarchar(100) NOT NULL,
  subesi nvarchar(100) NOT NULL CONSTRAINT df_bankahesap_subesi DEFAULT (N''),
  hesap_no nvarchar(50) NOT NULL CONSTRAINT df_bankahesap_hesap_no DEFAULT (N''),
  iban_no nvarchar(50) NOT NULL CONSTRAINT df_bankahesap_iban_no DEFAULT (N''),
  aciklama nvarchar(400) NOT NULL CONSTRAINT df_bankahesap_aciklama DEFAULT (N'')
);
GO
