-- PARAMS: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU
-- The basket page: the lines of one user's basket (customer, writer kind, salesman code
-- and terminal), or with TUMU every line of the customer whoever wrote it, priced for the
-- customer. The totals cover the ticked lines only, so that a grand total of 0 tells the
-- page that nothing is ticked. There are no general discounts: the total discount is the
-- lines' discounts. Each line's amounts are the money rule's (VW_SEPET), so the totals are
-- sums of kuruş; ISK4 is the fourth discount with the pocket discount in it, as the order
-- will keep it.
SELECT inckeyno, stok_kodu, STOK_ADI, sp_onay, sp_not, sepet_kayit, uretici_kodu, kayit_zamani, marka, miktar,
       stok_durum, olcu_br1, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, cep_isk, NETMALIYET,
       KDVNETMALIYET, NETTOPLAM, KDVLINETTOPLAM, STOK_BAKIYE, KDV_ORANI, ACILSEVK, kayit_id, plasiyermi,
       plasiyer_kodu, terminal_no, ISK4
FROM VW_SEPET
WHERE cari_kodu = :CARIKOD
  AND (IFNULL(:TUMU, 0) <> 0
       OR (plasiyermi = IFNULL(:PLASIYERMI, '') AND plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
           AND terminal_no = :TERMINALNO))
ORDER BY inckeyno;

-- OUTPUT
SELECT IFNULL(SUM(BRUTTOPLAM), 0.0) AS BRUTTUTAR,
       IFNULL(SUM(BRUTTOPLAM - NETTOPLAM), 0.0) AS SATIRISK,
       IFNULL(SUM(BRUTTOPLAM - NETTOPLAM), 0.0) AS TOPLAMISK,
       IFNULL(SUM(KDVTUTARI), 0.0) AS KDV
FROM VW_SEPET
WHERE cari_kodu = :CARIKOD
  AND IFNULL(sp_onay, 0) <> 0
  AND (IFNULL(:TUMU, 0) <> 0
       OR (plasiyermi = IFNULL(:PLASIYERMI, '') AND plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
           AND terminal_no = :TERMINALNO));
