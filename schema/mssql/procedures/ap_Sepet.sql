-- The basket page: the lines of one user's basket (customer, writer kind, salesman code
-- and terminal), or with TUMU every line of the customer whoever wrote it, priced for the
-- customer. The totals cover the ticked lines only, so that a grand total of 0 tells the
-- page that nothing is ticked; there are no general discounts: the total discount is the
-- lines' discounts. Each line's amounts are the money rule's (VW_SEPET), so the totals are
-- sums of kuruş; ISK4 is the fourth discount with the pocket discount in it, as the order
-- will keep it. The totals are the procedure's output values, given as its final
-- one-row result set (as the procedures of the other engines give them).
CREATE OR ALTER PROCEDURE dbo.ap_Sepet
  @CARIKOD nvarchar(50),
  @PLASIYERMI nvarchar(1),
  @PLASIYERKODU nvarchar(50),
  @TERMINALNO int,
  @TUMU int
AS
BEGIN
  SET NOCOUNT ON;
  -- The lines are read once, so that the totals are those of the lines shown.
  SELECT inckeyno, stok_kodu, STOK_ADI, sp_onay, sp_not, sepet_kayit, uretici_kodu, kayit_zamani, marka, miktar,
         stok_durum, olcu_br1, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, cep_isk, NETMALIYET,
         KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM, STOK_BAKIYE, KDV_ORANI, ACILSEVK, kayit_id, plasiyermi,
         plasiyer_kodu, terminal_no, ISK4, BRUTTOPLAM, KDVTUTARI
  INTO #sepet
  FROM dbo.VW_SEPET
  WHERE cari_kodu = @CARIKOD
    AND (COALESCE(@TUMU, 0) <> 0
         OR (plasiyermi = COALESCE(@PLASIYERMI, N'') AND plasiyer_kodu = COALESCE(@PLASIYERKODU, N'')
             AND terminal_no = @TERMINALNO));

  SELECT inckeyno, stok_kodu, STOK_ADI, sp_onay, sp_not, sepet_kayit, uretici_kodu, kayit_zamani, marka, miktar,
         stok_durum, olcu_br1, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, cep_isk, NETMALIYET,
         KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM, STOK_BAKIYE, KDV_ORANI, ACILSEVK, kayit_id, plasiyermi,
         plasiyer_kodu, terminal_no, ISK4
  FROM #sepet
  ORDER BY inckeyno;

  -- OUTPUT
  SELECT COALESCE(SUM(BRUTTOPLAM), 0) AS BRUTTUTAR,
         COALESCE(SUM(BRUTTOPLAM - NETTOPLAM), 0) AS SATIRISK,
         COALESCE(SUM(BRUTTOPLAM - NETTOPLAM), 0) AS TOPLAMISK,
         COALESCE(SUM(KDVTUTARI), 0) AS KDV
  FROM #sepet
  WHERE COALESCE(sp_onay, 0) <> 0;
END;
