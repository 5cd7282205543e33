-- PARAMS: CARIKOD
-- "Marka Satış Analizi" of the stock page: what the customer bought in the current year,
-- brand by brand (outgoing stock movements to him at their net prices), the largest first.
SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
FROM TBLSTHAR h JOIN tb_stoksabit s ON s.stok_kodu = h.STOK_KODU
WHERE h.STHAR_GCKOD = 'C' AND h.STHAR_CARIKOD = :CARIKOD
  AND strftime('%Y', h.STHAR_TARIH) = strftime('%Y', GETDATE())
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
