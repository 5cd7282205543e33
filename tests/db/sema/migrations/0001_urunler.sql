-- Products and their stock movements: enough for statements, procedures and upgrades.
-- PROCEDURES: ap_UrunBul
CREATE TABLE tb_urun (
  kod   TEXT PRIMARY KEY,
  ad    TEXT NOT NULL,
  fiyat REAL,
  adet  INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tb_hareket (
  id       INTEGER PRIMARY KEY,
  kod      TEXT NOT NULL REFERENCES tb_urun(kod),
  miktar   INTEGER NOT NULL CHECK (miktar > 0),
  aciklama TEXT
);
