-- The OEM cross-reference catalogue, a database of its own: the vehicle makers' part
-- numbers with their names and prices.
-- PROCEDURES: SP_OEMARAC, SP_OEMLISTE

-- oem is the vehicle make; oem_arama the number as the search compares it: upper case,
-- without blanks, dots or dashes.
CREATE TABLE tb_oem (
  oem_id    INTEGER PRIMARY KEY,
  oem       TEXT NOT NULL,
  oem_kodu  TEXT NOT NULL,
  oem_arama TEXT NOT NULL,
  oem_adi   TEXT NOT NULL DEFAULT '',
  oem_fiat  REAL NOT NULL DEFAULT 0,
  OEM_BIRIM TEXT NOT NULL DEFAULT 'ADET',
  OEM_TARIH TEXT,
  UNIQUE (oem, oem_kodu)
);
CREATE INDEX ix_oem_arama ON tb_oem (oem_arama);
