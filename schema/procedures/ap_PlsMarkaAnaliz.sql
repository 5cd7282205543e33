-- PARAMS: PLASIYERKODU, STARTMONTH, ENDMONTH
-- "Marka Satış Analizi" of the salesman and sales-support pages: the salesman's sales
-- (outgoing stock movements written under his code, at their net prices) brand by brand,
-- in the months STARTMONTH to ENDMONTH of the current year; a NULL salesman means all.
SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
FROM TBLSTHAR h JOIN tb_stoksabit s ON s.stok_kodu = h.STOK_KODU
WHERE h.STHAR_GCKOD = 'C' AND (:PLASIYERKODU IS NULL OR h.PLASIYER_KODU = :PLASIYERKODU)
  AND strftime('%Y', h.STHAR_TARIH) = strftime('%Y', GETDATE())
  AND CAST(strftime('%m', h.STHAR_TARIH) AS INTEGER) BETWEEN IFNULL(:STARTMONTH, 1) AND IFNULL(:ENDMONTH, 12)
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
