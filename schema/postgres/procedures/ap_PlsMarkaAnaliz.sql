-- PARAMS: PLASIYERKODU text, STARTMONTH integer, ENDMONTH integer
-- "Marka Satış Analizi" of the salesman and sales-support pages: the salesman's sales
-- (outgoing stock movements written under his code, at their net prices) brand by brand,
-- in the months STARTMONTH to ENDMONTH of the current year; a NULL salesman means all.
SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
FROM TBLSTHAR h JOIN tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
WHERE h.STHAR_GCKOD = 'C' AND (:PLASIYERKODU IS NULL OR h.PLASIYER_KODU = :PLASIYERKODU)
  AND date_trunc('year', h.STHAR_TARIH) = date_trunc('year', getdate())
  AND EXTRACT(MONTH FROM h.STHAR_TARIH) BETWEEN COALESCE(:STARTMONTH, 1) AND COALESCE(:ENDMONTH, 12)
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
