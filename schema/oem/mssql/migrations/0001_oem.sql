-- The OEM cross-reference catalogue, a database of its own: the vehicle makers' part
-- numbers with their names and prices.
-- PROCEDURES: SP_OEMARAC, SP_OEMLISTE

-- oem is the vehicle make; oem_arama the number as the search compares it: upper case,
-- without blanks, dots or dashes, byte by byte.
CREATE TABLE dbo.tb_oem (
  oem_id int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_oem PRIMARY KEY,
  oem nvarchar(100) NOT NULL,
  oem_kodu nvarchar(100) NOT NULL,
  oem_arama nvarchar(100) COLLATE Latin1_General_100_BIN2 NOT NULL,
  oem_adi nvarchar(200) NOT NULL CONSTRAINT df_oem_oem_adi DEFAULT (N''),
  oem_fiat float NOT NULL CONSTRAINT df_oem_oem_fiat DEFAULT (0),
  OEM_BIRIM nvarchar(20) NOT NULL CONSTRAINT df_oem_oem_birim DEFAULT (N'ADET'),
  OEM_TARIH date NULL,
  CONSTRAINT ux_oem_kodu UNIQUE (oem, oem_kodu)
);
CREATE INDEX ix_oem_arama ON dbo.tb_oem (oem_arama);
GO
