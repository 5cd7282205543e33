-- One money rule for every amount (the program's Para module), here in exact decimal
-- arithmetic so that the server and the program agree to the last digit: the basket prices
-- its lines with af_SatirTutari and af_KdvTutari, and the order lists take the ERP order
-- header's general discounts into the amounts still to be delivered, so that they show what
-- the order was approved at.
-- PROCEDURES: ap_Sepet, ap_SiparisKaydet, ap_SiparisDetay, ap_SiparisAnalizDetay, ap_MSiparisBak
-- PROCEDURES: ap_PlsSiparisBakiye, ap_SevkeHazirStok, ap_SevkEdilemeyenStok

-- The ERP's order header keeps the order's general discounts, rate (GEN_ISKnO) and amount
-- (GEN_ISKnT), as its delivery notes and invoices do: they are the ERP's own columns, which
-- the ERP reads when it makes the documents that follow the order (docs/erp-siniri.md).
EXEC dbo.b2b_ErpBekle N'TBLSIPAMAS', N'GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T';
GO

-- af_Ondalik(deger): a float as the rule reads it, the decimal it shows to 15 significant
-- digits, to 8 places, rounded half away from zero. A float converted straight to decimal
-- would carry its binary tail (139.57 is 139.569999...) into the rounding; the lossless
-- text (style 3, 17 digits) is cut to 15 digits instead, as the program and the server
-- engine do. NULL stays NULL, and so through the functions below any NULL argument gives
-- NULL.
CREATE OR ALTER FUNCTION dbo.af_Ondalik (@deger float)
RETURNS decimal(38, 8)
WITH SCHEMABINDING
AS
BEGIN
  IF @deger IS NULL
    RETURN NULL;
  IF @deger = 0
    RETURN 0;
  DECLARE @metin varchar(40) = CONVERT(varchar(40), ABS(@deger), 3);
  DECLARE @e int = CHARINDEX('E', UPPER(@metin));
  -- The digits and the power of ten they are to be multiplied by.
  DECLARE @us int = CASE WHEN @e > 0 THEN CAST(SUBSTRING(@metin, @e + 1, 10) AS int) ELSE 0 END;
  DECLARE @rakamlar varchar(40) = CASE WHEN @e > 0 THEN LEFT(@metin, @e - 1) ELSE @metin END;
  DECLARE @nokta int = CHARINDEX('.', @rakamlar);
  IF @nokta > 0
    SELECT @us = @us - (LEN(@rakamlar) - @nokta), @rakamlar = STUFF(@rakamlar, @nokta, 1, '');
  SET @rakamlar = SUBSTRING(@rakamlar, PATINDEX('%[^0]%', @rakamlar), 40);
  DECLARE @sayi decimal(38, 0) = CAST(@rakamlar AS decimal(38, 0));
  -- 15 significant digits.
  IF LEN(@rakamlar) > 15
    SELECT @sayi = ROUND(@sayi, 15 - LEN(@rakamlar)) / POWER(CAST(10 AS decimal(38, 0)), LEN(@rakamlar) - 15),
           @us = @us + LEN(@rakamlar) - 15;
  -- In hundred-millionths: shifted left, or rounded away below the eighth place.
  DECLARE @birim decimal(38, 0) =
    CASE WHEN @us >= -8 THEN @sayi * POWER(CAST(10 AS decimal(38, 0)), @us + 8)
         WHEN @us < -8 - 17 THEN 0
         ELSE ROUND(@sayi, @us + 8) / POWER(CAST(10 AS decimal(38, 0)), -8 - @us) END;
  DECLARE @sonuc decimal(38, 8) = CAST(CAST(@birim AS decimal(28, 0)) * CAST(0.00000001 AS decimal(9, 8)) AS decimal(38, 8));
  RETURN CASE WHEN @deger < 0 THEN -@sonuc ELSE @sonuc END;
END;
GO

-- af_Iskontolu(tutar, oran): an amount after one discount, × (100 − rate) × 0.01, kept to 8
-- places (half away from zero). Every operand is cast to a width whose product has at most
-- 38 digits, so that SQL Server keeps every place of it (a wider product would be cut to 6
-- places): an amount up to 10^11, a rate of 8 places.
CREATE OR ALTER FUNCTION dbo.af_Iskontolu (@tutar decimal(19, 8), @oran float)
RETURNS decimal(19, 8)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @carpan decimal(18, 10) = (100 - CAST(dbo.af_Ondalik(@oran) AS decimal(18, 8))) * CAST(0.01 AS decimal(3, 2));
  RETURN ROUND(@tutar * @carpan, 8);
END;
GO

-- af_SatirTutari(miktar, fiyat, isk1 .. isk6, genel1 .. genel3): quantity × price (a price up
-- to 10^10), then each discount in turn, kept to 8 places after every step, and the result
-- rounded once to the kuruş; with every discount 0 the line's gross amount.
CREATE OR ALTER FUNCTION dbo.af_SatirTutari (@miktar float, @fiyat float, @isk1 float, @isk2 float, @isk3 float,
                                             @isk4 float, @isk5 float, @isk6 float, @genel1 float, @genel2 float,
                                             @genel3 float)
RETURNS decimal(38, 2)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @tutar decimal(19, 8) =
    ROUND(CAST(dbo.af_Ondalik(@miktar) AS decimal(19, 8)) * CAST(dbo.af_Ondalik(@fiyat) AS decimal(18, 8)), 8);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk1);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk2);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk3);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk4);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk5);
  SET @tutar = dbo.af_Iskontolu(@tutar, @isk6);
  SET @tutar = dbo.af_Iskontolu(@tutar, @genel1);
  SET @tutar = dbo.af_Iskontolu(@tutar, @genel2);
  SET @tutar = dbo.af_Iskontolu(@tutar, @genel3);
  RETURN CAST(ROUND(@tutar, 2) AS decimal(38, 2));
END;
GO

-- af_KdvTutari(net, kdv_orani): the VAT of a line's amount (taken to the kuruş, as the
-- program takes it) at its rate, rounded half away from zero to the kuruş.
CREATE OR ALTER FUNCTION dbo.af_KdvTutari (@net float, @oran float)
RETURNS decimal(38, 2)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @kurus decimal(19, 2) = ROUND(dbo.af_Ondalik(@net), 2);
  DECLARE @carpan decimal(18, 10) = CAST(dbo.af_Ondalik(@oran) AS decimal(18, 8)) * CAST(0.01 AS decimal(3, 2));
  RETURN CAST(ROUND(@kurus * @carpan, 2) AS decimal(38, 2));
END;
GO

-- Basket lines priced for their customer: the price and the six discounts of VW_SATIS,
-- the pocket discount compounded into the fourth (ISK4), as the order keeps it. A line
-- whose part or customer has no price row (a part taken out of the catalogue) still
-- shows, at no price, so that it can be seen and removed.
CREATE OR ALTER VIEW dbo.VW_SEPETFIYAT (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                        cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay, kayit_zamani, STOK_ADI,
                                        uretici_kodu, marka, stok_durum, olcu_br1, STOK_BAKIYE, katalog_fiat,
                                        doviz_tipi, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, KDV_ORANI,
                                        NETMALIYET, ISK4)
AS
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani, v.STOK_ADI, l.uretici_kodu, l.MARKA, l.stok_durum,
       l.olcu_br1, l.stok_bakiye, l.liste_fiat, l.doviz_tipi, v.LISTE_FIAT, v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4,
       v.ORAN5, v.ORAN6, v.KDV_ORANI,
       v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100)
         * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - b.cep_isk / 100),
       CASE WHEN b.cep_isk = 0 THEN v.ORAN4 ELSE 100 - (100 - v.ORAN4) * (100 - b.cep_isk) / 100 END
FROM dbo.tb_sepet AS b
INNER JOIN dbo.VW_SATIS AS v ON v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu
INNER JOIN dbo.VW_LISTE AS l ON l.stok_kodu = b.stok_kodu
UNION ALL
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani, COALESCE(l.stok_adi, N''),
       COALESCE(l.uretici_kodu, N''), COALESCE(l.MARKA, N''), COALESCE(l.stok_durum, N'5YOK'),
       COALESCE(l.olcu_br1, N''), COALESCE(l.stok_bakiye, 0), 0, COALESCE(l.doviz_tipi, 0), 0, 0, 0, 0, 0, 0, 0,
       COALESCE(l.KDV_ORANI, 0), 0, CASE WHEN b.cep_isk = 0 THEN 0 ELSE 100 - 100 * (100 - b.cep_isk) / 100 END
FROM dbo.tb_sepet AS b
LEFT JOIN dbo.VW_LISTE AS l ON l.stok_kodu = b.stok_kodu
WHERE NOT EXISTS (SELECT 1 FROM dbo.VW_SATIS AS v WHERE v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu);
GO

-- The amounts of each line by the money rule, each exactly its kuruş: gross, net after the
-- discounts (there are no general discounts in a basket), the VAT of that net at the line's
-- rate, and the two added. sepet_kayit names who put the line into the basket: its writer,
-- or for a line written without one (moved in from the watch list) the user whose basket
-- it is.
CREATE OR ALTER VIEW dbo.VW_SEPET (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                   cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay, kayit_zamani, STOK_ADI, uretici_kodu,
                                   marka, stok_durum, olcu_br1, STOK_BAKIYE, katalog_fiat, doviz_tipi, Liste_fiat,
                                   ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, KDV_ORANI, NETMALIYET, ISK4, sepet_kayit,
                                   KDVNETMALIYET, BRUTTOPLAM, NETTOPLAM, KDVTUTARI, KDVLINETTOPLAM)
AS
SELECT t.inckeyno, t.cari_kodu, t.stok_kodu, t.miktar, t.plasiyermi, t.plasiyer_kodu, t.terminal_no, t.cep_isk,
       t.kayit_id, t.sp_not, t.ACILSEVK, t.sp_onay, t.kayit_zamani, t.STOK_ADI, t.uretici_kodu, t.marka, t.stok_durum,
       t.olcu_br1, t.STOK_BAKIYE, t.katalog_fiat, t.doviz_tipi, t.Liste_fiat, t.ORAN1, t.ORAN2, t.ORAN3, t.ORAN4,
       t.ORAN5, t.ORAN6, t.KDV_ORANI, t.NETMALIYET, t.ISK4, t.sepet_kayit, t.KDVNETMALIYET, t.BRUTTOPLAM, t.NETTOPLAM,
       t.KDVTUTARI, t.NETTOPLAM + t.KDVTUTARI
FROM (SELECT f.*,
             CASE WHEN f.kayit_id <> N'' THEN f.kayit_id WHEN f.plasiyermi = N'E' THEN f.plasiyer_kodu
                  ELSE f.cari_kodu END AS sepet_kayit,
             f.NETMALIYET * (1 + f.KDV_ORANI / 100) AS KDVNETMALIYET,
             dbo.af_SatirTutari(f.miktar, f.Liste_fiat, 0, 0, 0, 0, 0, 0, 0, 0, 0) AS BRUTTOPLAM,
             n.NETTOPLAM AS NETTOPLAM,
             dbo.af_KdvTutari(n.NETTOPLAM, f.KDV_ORANI) AS KDVTUTARI
      FROM dbo.VW_SEPETFIYAT AS f
      CROSS APPLY (SELECT dbo.af_SatirTutari(f.miktar, f.Liste_fiat, f.ORAN1, f.ORAN2, f.ORAN3, f.ISK4, f.ORAN5,
                                             f.ORAN6, 0, 0, 0) AS NETTOPLAM) AS n) AS t;
GO
