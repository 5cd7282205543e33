-- A table of typed values for the binding round trip, and the stock movement procedure.
-- PROCEDURES: ap_Hareket
CREATE TABLE tb_deger (
  metin  TEXT,
  tamsayi INTEGER,
  ondalik REAL,
  evet   INTEGER,
  zaman  TEXT,
  gun    TEXT
);
